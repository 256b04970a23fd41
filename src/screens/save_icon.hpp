#pragma once

// The save icon on the interface canvas: a CanvasGroup whose alpha fades in while a file task runs.
// It owns the icon's controller, so the icon exists exactly while this component does.

#include "engine/core/component.hpp"
#include "port/save_icon_controller.hpp"

#include <memory>

namespace sprigel::engine::ui {
class CanvasGroup;
}  // namespace sprigel::engine::ui

namespace sprigel {

class SaveIcon : public engine::Component, public SaveIconFader {
 public:
  void Awake() override;
  void OnDestroy() override;

  void StopFades() override;
  void FadeAlpha(float to, float seconds) override;

 private:
  engine::ui::CanvasGroup* group() const;
  std::unique_ptr<SaveIconController> controller_;
};

}  // namespace sprigel
