#pragma once

// Lets the pad prompts put a control picture on an interface image: the IconView of an object
// that carries an engine Image.

#include "engine/core/component.hpp"
#include "input/ui_views.hpp"

namespace sprigel::engine::ui {
class Image;
}  // namespace sprigel::engine::ui

namespace sprigel {

class UiIconBridge : public engine::Component, public IconView {
 public:
  // The image shows a copy of the sprite (its page is shared), or nothing.
  void SetSprite(const engine::Sprite* sprite) override;
  void SetNativeSize() override;

 private:
  engine::ui::Image* image() const;
};

}  // namespace sprigel
