/*
 * Turns SDL events into engine events and owns the open game controllers. Translate is the main
 * path: it maps pointer positions through WindowToViewport and returns nothing for events it has
 * no engine counterpart for. OpenPad opens controllers, either from the scan of attached devices
 * or from an added event. They stay in pads_ under their instance id until a removed event or the
 * destructor closes them.
 */
#include "engine/platform/sdl/sdl_input.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace sprigel::engine {

PadType PadTypeOf(SDL_GameControllerType type) {
  switch (type) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE:
      return PadType::Xbox;
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
      return PadType::PlayStation;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
      return PadType::Switch;
    default:
      return PadType::Other;
  }
}

Vec2 WindowToViewport(Vec2 p, IntSize windowSize, IntSize outputSize, IntRect viewport) {
  // A window with no width or height gets scale 1 instead of a division by zero.
  const float sx = windowSize.width > 0 ? static_cast<float>(outputSize.width) / windowSize.width : 1.0f;
  const float sy = windowSize.height > 0 ? static_cast<float>(outputSize.height) / windowSize.height : 1.0f;
  const float px = p.x * sx;
  const float py = p.y * sy;
  // SDL counts y down from the top, so y is measured up from the viewport's lower edge. With
  // window 800x600, output 1600x1200 and a 1600x900 viewport at (0, 150), point (400, 300) becomes
  // pixel (800, 600) and then (800, 1050 - 600) = (800, 450), the viewport's centre. Points
  // outside the viewport are not clamped, so they can come out negative or beyond its size.
  return {px - static_cast<float>(viewport.x), static_cast<float>(viewport.y + viewport.height) - py};
}

SdlInput::~SdlInput() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

std::optional<InputEvent> SdlInput::OpenPad(int deviceIndex) {
  if (SDL_IsGameController(deviceIndex) != SDL_TRUE) return std::nullopt;
  // A device index can shift as pads come and go, while the instance id stays with a pad as long
  // as it is connected. That makes it the key here and the pad id the engine sees.
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  // SDL also queues an added event for a pad present at startup, which OpenAttachedPads may have
  // opened already; this check keeps it from being announced twice.
  if (pads_.count(id) != 0) return std::nullopt;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (pad == nullptr) {
    spdlog::warn("[Input] Cannot open pad {}: {}", deviceIndex, SDL_GetError());
    return std::nullopt;
  }
  pads_[id] = pad;
  const char* name = SDL_GameControllerName(pad);
  const PadType type = PadTypeOf(SDL_GameControllerGetType(pad));
  spdlog::info("[Input] Pad added: {} ({})", name != nullptr ? name : "?", static_cast<int>(type));
  return PadDeviceEvent{static_cast<int>(id), true, type, name != nullptr ? name : ""};
}

void SdlInput::OpenAttachedPads(std::vector<InputEvent>& out) {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (auto e = OpenPad(i)) out.push_back(std::move(*e));
  }
}

std::optional<InputEvent> SdlInput::Translate(const SDL_Event& ev, IntSize windowSize, IntSize outputSize,
                                              IntRect viewport) {
  auto toView = [&](float x, float y) { return WindowToViewport({x, y}, windowSize, outputSize, viewport); };
  switch (ev.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return KeyEvent{static_cast<int>(ev.key.keysym.scancode), ev.type == SDL_KEYDOWN, ev.key.repeat != 0,
                      (ev.key.keysym.mod & KMOD_ALT) != 0};
    case SDL_MOUSEMOTION:
      return MouseMoveEvent{toView(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y))};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return MouseButtonEvent{ev.button.button, ev.type == SDL_MOUSEBUTTONDOWN,
                              toView(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y))};
    case SDL_MOUSEWHEEL: {
      // Undoes reversed scrolling: a flipped preciseY of -1 comes out as 1.
      const float flip = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      return MouseWheelEvent{{ev.wheel.preciseX * flip, ev.wheel.preciseY * flip}};
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are fractions of the window.
      const Vec2 p = toView(ev.tfinger.x * static_cast<float>(windowSize.width),
                            ev.tfinger.y * static_cast<float>(windowSize.height));
      const TouchPhase phase = ev.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : ev.type == SDL_FINGERUP ? TouchPhase::Ended
                                                         : TouchPhase::Moved;
      return TouchEvent{static_cast<std::int64_t>(ev.tfinger.fingerId), phase, p};
    }
    case SDL_TEXTINPUT:
      return TextInputEvent{ev.text.text};
    case SDL_TEXTEDITING:
      return TextEditingEvent{ev.edit.text, ev.edit.start};
    case SDL_CONTROLLERDEVICEADDED:
      // In an added event this field is a device index, in a removed one an instance id, so only
      // the latter can be looked up in pads_ directly.
      return OpenPad(ev.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = pads_.find(ev.cdevice.which);
      if (it == pads_.end()) return std::nullopt;
      SDL_GameControllerClose(it->second);
      pads_.erase(it);
      spdlog::info("[Input] Pad removed");
      return PadDeviceEvent{static_cast<int>(ev.cdevice.which), false, PadType::Other, {}};
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return PadButtonEvent{static_cast<int>(ev.cbutton.which), ev.cbutton.button,
                            ev.type == SDL_CONTROLLERBUTTONDOWN};
    case SDL_CONTROLLERAXISMOTION: {
      // SDL axes run from -32768 to 32767; without the clamp the lowest value would give about
      // -1.00003.
      const float v = std::clamp(static_cast<float>(ev.caxis.value) / 32767.0f, -1.0f, 1.0f);
      return PadAxisEvent{static_cast<int>(ev.caxis.which), ev.caxis.axis, v};
    }
    default:
      return std::nullopt;
  }
}

}  // namespace sprigel::engine
