/*
 * Works out how the groups on and above an object combine, using one upward walk shared by three
 * queries. The alpha query multiplies every group it reaches, while the two yes/no queries stop at
 * the first refusal and answer true when no group is found.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"

#include <algorithm>

namespace sprigel::engine::ui {

namespace {

// Visits the enabled groups from `object` up, stopping after one that ignores its parents;
// `visit` returns false to stop early.
template <typename F>
void ForGroups(const GameObject& object, F&& visit) {
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    bool stop = false;
    const RectTransform* rt = t->gameObject().GetComponent<RectTransform>();
    std::vector<CanvasGroup*> found;
    // Without a RectTransform there is no parts list to borrow, so the groups are looked up on the
    // object itself.
    if (rt == nullptr) found = t->gameObject().GetComponents<CanvasGroup>();
    const std::vector<CanvasGroup*>& groups = rt != nullptr ? rt->parts().groups : found;
    for (CanvasGroup* g : groups) {
      if (!g->enabled() || g->pendingDestroy()) continue;
      if (!visit(*g)) return;
      // Only marks the stop, so the object's remaining groups still count before the walk ends.
      stop = stop || g->ignoreParentGroups();
    }
    if (stop) return;
  }
}

}  // namespace

void CanvasGroup::SetAlpha(float a) {
  alpha_ = std::clamp(a, 0.0f, 1.0f);
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float a = 1.0f;
  ForGroups(object, [&](const CanvasGroup& g) {
    // Nested alphas of 0.5 and 0.5 give 0.25.
    a *= g.alpha();
    return true;
  });
  return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool ok = true;
  ForGroups(object, [&](const CanvasGroup& g) {
    ok = g.interactable();
    return ok;
  });
  return ok;
}

bool CanvasGroup::BlocksPointer(const GameObject& object) {
  bool ok = true;
  ForGroups(object, [&](const CanvasGroup& g) {
    ok = g.blocksRaycasts();
    return ok;
  });
  return ok;
}

}  // namespace sprigel::engine::ui
