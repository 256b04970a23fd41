#pragma once

// A group setting for an interface subtree: its alpha multiplies down the
// hierarchy, and a group that is not interactable or does not block the
// pointer makes every control below it so.

#include "engine/core/component.hpp"

namespace sprigel::engine {
class GameObject;
}

namespace sprigel::engine::ui {

class CanvasGroup final : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  // Stops the walk up: groups above this one no longer count.
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  // The product of the alphas of the enabled groups on `object` and above.
  static float EffectiveAlpha(const GameObject& object);
  // False when an enabled group on `object` or above is not interactable.
  static bool AllowsInteraction(const GameObject& object);
  // False when an enabled group on `object` or above lets the pointer through.
  static bool BlocksPointer(const GameObject& object);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace sprigel::engine::ui
