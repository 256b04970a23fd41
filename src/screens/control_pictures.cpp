/*
 * Builds the table that links a controller kind and a control to its sprite. Names are composed
 * from two fixed word lists, looked up in the sprite library, and the sprites found are stored as
 * plain pointers. Install loads the library and registers the whole as an engine service.
 */
#include "screens/control_pictures.hpp"

#include "engine/core/engine_context.hpp"
#include "lib/enum_traits.hpp"

#include <spdlog/spdlog.h>

#include <string_view>
#include <utility>

namespace sprigel {

namespace {
std::string_view KindName(ControlType type) {
  switch (type) {
    case ControlType::Keyboard:
      return "keyboard";
    // A plain pad shares the Xbox word, so both kinds lead to the same drawings.
    case ControlType::GamePad:
    case ControlType::Xbox:
      return "xbox";
    case ControlType::Playstation:
      return "playstation";
    case ControlType::Switch:
      return "switch";
    case ControlType::None:
    case ControlType::Mobile:
      break;
  }
  return {};
}

std::string_view ControlName(Controls control) {
  switch (control) {
    case Controls::SelectRight:
      return "select_right";
    case Controls::SelectLeft:
      return "select_left";
    case Controls::Walk:
      return "walk";
    case Controls::Action1:
      return "action1";
    case Controls::Action2:
      return "action2";
    case Controls::Action3:
      return "action3";
    case Controls::Pause:
      return "pause";
    case Controls::Hats:
      return "hats";
  }
  return {};
}
}  // namespace

std::string ControlPictures::SpriteName(ControlType type, Controls control) {
  const std::string_view kind = KindName(type);
  const std::string_view name = ControlName(control);
  // Either part missing empties the whole name, so no half-built name such as "control__walk" is
  // ever looked up.
  if (kind.empty() || name.empty()) return {};
  return "control_" + std::string(kind) + "_" + std::string(name);
}

std::vector<ControlImage> ControlPictures::Table(engine::SpriteLibrary& library) {
  std::vector<ControlImage> table;
  // GamePad is not among kKinds and gets no rows of its own; whoever searches the table for it has
  // to ask for Xbox.
  for (ControlType kind : kKinds) {
    for (Controls control : EnumTraits<Controls>::values) {
      const std::string name = SpriteName(kind, control);
      if (library.Has(name)) {
        // The entry holds a bare pointer, so the library must outlive the table.
        table.push_back({kind, control, library.GetSprite(name).get()});
      } else {
        // A missing drawing is logged and skipped, so the table can have gaps and its positions
        // must not be computed from kind and control.
        spdlog::warn("[ControlPictures] No drawing {}", name);
      }
    }
  }
  return table;
}

// Table reads *library_, which works because library_ is declared before images_ and so is
// initialised first; swapping the two members would dereference a null pointer.
ControlPictures::ControlPictures(std::unique_ptr<engine::SpriteLibrary> library)
    : library_(std::move(library)), images_(Table(*library_)) {}

ControlPictures& ControlPictures::Install(engine::EngineContext& engine,
                                          const engine::SpriteLibrary::Options& options) {
  return engine.SetService(std::make_unique<ControlPictures>(engine::SpriteLibrary::Load(options)));
}

}  // namespace sprigel
