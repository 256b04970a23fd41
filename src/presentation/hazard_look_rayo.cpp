/*
 * Builds the cloud, bolt and flash of a lightning strike and ties their animator to the
 * RayoController on the same object. The link runs both ways: the controller's trigger event
 * starts the ray clip, and the clip's events call back into the controller when the bolt touches
 * the floor and when it ends. OnDestroy undoes the controller's side of that link.
 */
#include "presentation/hazard_look_rayo.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "presentation/hazard_look_animator_data.hpp"
#include "presentation/hazard_looks.hpp"
#include "presentation/look_parts.hpp"
#include "simulation/stage/hazards/rayo_controller.hpp"

#include <array>

namespace sprigel::presentation {

void RayoLook::Awake() {
  _rayo = gameObject().GetComponent<RayoController>();
  if (_rayo == nullptr) return;
  auto& e = engine();
  engine::Transform* bolt = nullptr;
  for (engine::Transform* child : transform().children()) {
    if (child->gameObject().name() == "Bolt") bolt = child;
  }
  // Without a "Bolt" child the method stops before SetLookDriven, so the controller is not handed
  // over to a look that has no animator to report back.
  if (bolt == nullptr) return;
  ShowArt(AddPart(e, *bolt, "cloud", "rayo_nube", {3.0f, 1.2f}, {0.35f, 0.36f, 0.42f, 1},
                  {0, kCloudHeight + 0.4f, 0}, kOrder));
  AddPart(e, *bolt, "flash", "", {1.4f, 0.5f}, {1, 0.97f, 0.7f, 1}, {0, 0.1f, 0}, kOrder + 2);
  // The bolt hangs from the cloud: scaling it in y lets it grow down to the floor.
  auto& boltObject = e.CreateGameObject("bolt", bolt);
  boltObject.transform().SetLocalPosition({0, kCloudHeight, 0});
  auto& line = boltObject.AddComponent<engine::LineRenderer>();
  line.SetUseWorldSpace(false);
  // The points hang down from the object's origin, and the last one is a full cloud height below
  // it. With the object at y 8 the tip lands at y 0 when the scale is 1; at scale 0.5 it would
  // reach only y 4. This needs local space, since world-space points would ignore the scale.
  const std::array<engine::Vec2, 7> zigzag = {engine::Vec2{0, 0},
                                              engine::Vec2{-0.35f, -1.6f},
                                              engine::Vec2{0.25f, -3.1f},
                                              engine::Vec2{-0.3f, -4.6f},
                                              engine::Vec2{0.3f, -6.0f},
                                              engine::Vec2{-0.15f, -7.1f},
                                              engine::Vec2{0, -kCloudHeight}};
  line.SetPositions(zigzag);
  line.SetStartWidth(0.22f);
  line.SetEndWidth(0.1f);
  line.SetColor({1, 0.95f, 0.45f, 1});
  line.SetSortingOrder(kOrder + 1);
  _animator = &gameObject().AddComponent<engine::Animator>(RayoAnimatorController());
  _rayo->SetLookDriven(true);
  _animator->AddEventListener("OnLightningTouchesFloor",
                              [this](const engine::AnimationEvent&) { _rayo->OnLightningTouchesFloor(); });
  _animator->AddEventListener("OnLightningEnd",
                              [this](const engine::AnimationEvent&) { _rayo->OnLightningEnd(); });
  // The animator steps after the controller in the frame the bolt is fired, so the clip keeps the
  // times of the rules.
  _listener =
      _rayo->OnTriggerRay.AddListener([this] { _animator->SetTrigger(RayoController::HashTriggerRay); });
}

// The listener captures this component, so it has to leave the controller's event before the
// component goes.
void RayoLook::OnDestroy() {
  if (_rayo != nullptr) _rayo->OnTriggerRay.RemoveListener(_listener);
}

}  // namespace sprigel::presentation
