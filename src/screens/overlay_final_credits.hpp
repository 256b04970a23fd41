#pragma once

// The credits roll after the last mission: the text panel climbs from below for a minute, then the
// overlay closes itself with the answer "END".

#include "screens/hm_screen.hpp"

namespace sprigel::engine {
class Resources;
}  // namespace sprigel::engine

namespace sprigel {

class OverlayFinalCredits : public HMScreen {
 public:
  static constexpr float kRollSeconds = 60.0f;
  static constexpr float kStartY = -1080.0f;

  engine::Handle<engine::GameObject> goBackground;
  engine::Handle<engine::GameObject> rtCredits;

  void Init(std::span<const std::any> parameters) override;
  void InitAnim() override;
  // Leaves at once.
  void EndAnim(std::function<void()> onComplete) override;

  // Registers its own layout under "Menus/OverlayFinalCredits".
  static void RegisterTemplate(engine::Resources& resources);

 private:
  float RollEndY() const;
};

}  // namespace sprigel
