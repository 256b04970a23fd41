#pragma once

// Which kind of controller the player uses, from the attached pads, the
// platform the game runs on and the device that gave the last input.

#include "data/enums.hpp"
#include "engine/input/input_event.hpp"
#include "input/input_binding.hpp"

namespace sprigel::engine {
class Input;
}

namespace sprigel {

// The style of a pad; None (0) when no style is known.
enum class GamePadStyle { None = 0, Xbox = 1, PlayStation = 2, NintendoSwitch = 3, Other = 4 };

enum class RuntimePlatform { Desktop, Android, IPhone, Switch, PS4, PS5, XboxOne, XboxSeries };

// The platform this build runs on.
RuntimePlatform DetectPlatform();
bool IsPhone(RuntimePlatform platform);

// A phone's fingerprint sensor reports itself as a pad under this name.
inline constexpr const char* kFingerprintPadName = "uinput-fpc";

GamePadStyle StyleOf(engine::PadType type);
// A real pad is attached (the fingerprint sensor does not count).
bool GamePadPresent(const engine::Input& input);
// The style of the first real pad in device order; None without one.
GamePadStyle FirstGamePadStyle(const engine::Input& input);

// Without a pad: Mobile, except on a desktop where the last input did not come
// from a touch screen (keyboard players see keyboard pictures). With a pad of
// no known style: GamePad. Otherwise the pad's family.
ControlType ControlTypeFor(bool padPresent, GamePadStyle style, RuntimePlatform platform,
                           DeviceClass lastInput);

}  // namespace sprigel
