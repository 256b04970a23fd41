/*
 * Passes icon changes on to the Image of the same game object, looked up afresh on each call;
 * without one, both setters do nothing.
 */
#include "screens/ui_icon_bridge.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"

#include <memory>

namespace sprigel {

engine::ui::Image* UiIconBridge::image() const {
  return gameObject().GetComponent<engine::ui::Image>();
}

void UiIconBridge::SetSprite(const engine::Sprite* sprite) {
  engine::ui::Image* img = image();
  if (img == nullptr) return;
  // A null sprite clears the picture.
  img->SetSprite(sprite != nullptr ? std::make_shared<const engine::Sprite>(*sprite) : nullptr);
}

void UiIconBridge::SetNativeSize() {
  if (engine::ui::Image* img = image()) img->SetNativeSize();
}

}  // namespace sprigel
