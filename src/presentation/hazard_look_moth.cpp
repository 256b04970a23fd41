/*
 * Draws one moth as a wings part and a body part, and keeps both in step with the MothController
 * on the same object. Awake builds the parts and the animator, then LateUpdate passes on the
 * flying flag and follows the sorting order. Without a controller, nothing is built and LateUpdate
 * does nothing.
 */
#include "presentation/hazard_look_moth.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "presentation/hazard_look_animator_data.hpp"
#include "presentation/hazard_looks.hpp"
#include "presentation/look_parts.hpp"
#include "simulation/stage/hazards/moth_controller.hpp"

namespace sprigel::presentation {

void MothLook::Awake() {
  _moth = gameObject().GetComponent<MothController>();
  if (_moth == nullptr) return;
  auto& e = engine();
  _wings = &ShowArt(AddPart(e, transform(), "wings", "polilla", {0.42f, 0.22f}, {0.78f, 0.72f, 0.6f, 1},
                            {0, 0, 0}, _moth->SpriteOrder()));
  _body = &AddPart(e, transform(), "body", "", {0.08f, 0.2f}, {0.42f, 0.35f, 0.28f, 1}, {0, 0, 0},
                   _moth->SpriteOrder() + 1);
  _animator = &gameObject().AddComponent<engine::Animator>(MothAnimatorController());
  _order = _moth->SpriteOrder();
}

void MothLook::LateUpdate() {
  if (_moth == nullptr) return;
  static const int kFly = engine::Animator::StringToHash("fly");
  _animator->SetBool(kFly, _moth->Fly());
  const int order = _moth->SpriteOrder();
  // Both parts move together when the order changes, the body staying one above the wings: a new
  // order of 40 gives 40 and 41.
  if (order == _order) return;
  _order = order;
  _wings->SetSortingOrder(order);
  _body->SetSortingOrder(order + 1);
}

}  // namespace sprigel::presentation
