/*
 * Turns the attached pads, the platform and the last input into a ControlType. GamePadPresent and
 * FirstGamePadStyle scan the pads, both skipping the fingerprint sensor, and their results suit
 * the first two arguments of ControlTypeFor. The presence flag is needed beside the style because
 * None stands both for no pad and for a pad of no known style.
 */
#include "input/control_type.hpp"

#include "engine/input/input.hpp"

#include <string_view>

namespace sprigel {

// Decided at compile time. Builds for other Apple systems, such as macOS, count as Desktop, and
// the console values are not returned from here.
RuntimePlatform DetectPlatform() {
#if defined(__ANDROID__)
  return RuntimePlatform::Android;
#elif defined(__APPLE__) && defined(__IPHONEOS__)
  return RuntimePlatform::IPhone;
#else
  return RuntimePlatform::Desktop;
#endif
}

bool IsPhone(RuntimePlatform platform) {
  return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhone;
}

GamePadStyle StyleOf(engine::PadType type) {
  switch (type) {
    case engine::PadType::Xbox:
      return GamePadStyle::Xbox;
    case engine::PadType::PlayStation:
      return GamePadStyle::PlayStation;
    case engine::PadType::Switch:
      return GamePadStyle::NintendoSwitch;
    case engine::PadType::Other:
      return GamePadStyle::None;
  }
  return GamePadStyle::None;
}

namespace {
bool RealPad(const engine::PadState& pad) {
  return std::string_view(pad.name) != kFingerprintPadName;
}
}  // namespace

bool GamePadPresent(const engine::Input& input) {
  for (const auto& [id, pad] : input.pads()) {
    if (RealPad(pad)) return true;
  }
  return false;
}

GamePadStyle FirstGamePadStyle(const engine::Input& input) {
  for (const auto& [id, pad] : input.pads()) {
    if (RealPad(pad)) return StyleOf(pad.type);
  }
  return GamePadStyle::None;
}

ControlType ControlTypeFor(bool padPresent, GamePadStyle style, RuntimePlatform platform,
                           DeviceClass lastInput) {
  // Without a pad the style is ignored; with one, the platform and the last input are: a phone
  // with an Xbox pad gives Xbox.
  if (!padPresent) {
    if (platform == RuntimePlatform::Desktop && lastInput != DeviceClass::Touchscreen)
      return ControlType::Keyboard;
    return ControlType::Mobile;
  }
  switch (style) {
    case GamePadStyle::Xbox:
      return ControlType::Xbox;
    case GamePadStyle::PlayStation:
      return ControlType::Playstation;
    case GamePadStyle::NintendoSwitch:
      return ControlType::Switch;
    case GamePadStyle::None:
    case GamePadStyle::Other:
      return ControlType::GamePad;
  }
  return ControlType::GamePad;
}

}  // namespace sprigel
