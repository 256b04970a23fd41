/*
 * Builds the mole's dirt mound and attack figure and ties their animator to the mole's rules. The
 * attack figure's trigger event starts the attack clip, and that clip's events call the figure
 * back at the swallow and at the end. Each frame the mound is shown or hidden with the
 * controller's dirt particles.
 */
#include "presentation/hazard_look_topota.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "presentation/hazard_look_animator_data.hpp"
#include "presentation/hazard_looks.hpp"
#include "presentation/look_parts.hpp"
#include "simulation/stage/hazards/topota_animation_controller.hpp"
#include "simulation/stage/hazards/topota_controller.hpp"

namespace sprigel::presentation {

void TopotaLook::Awake() {
  _topota = gameObject().GetComponent<TopotaController>();
  if (_topota == nullptr) return;
  auto& e = engine();
  _mound = &ShowArt(AddPart(e, _topota->TrParticles(), "mound", "topota_monticulo", {1.0f, 0.4f},
                            {0.45f, 0.3f, 0.18f, 1}, {0, 0.12f, 0}, kMoundOrder))
                .gameObject();
  TopotaAnimationController& figure = _topota->AttackFigure();
  // The body starts at y -1.2, the height where the attack clip also begins and ends, so the first
  // attack rises without a jump.
  auto& body = ShowArt(AddPart(e, figure.transform(), "body", "topota", {1.1f, 1.3f},
                               {0.33f, 0.27f, 0.25f, 1}, {0, -1.2f, 0}, kFigureOrder));
  // The mouth is a child of the body, so the body's height curve carries it along and the mouth
  // needs a curve only for its opening.
  AddPart(e, body.transform(), "mouth", "", {0.34f, 0.18f}, {0.35f, 0.05f, 0.08f, 1}, {0, 0.6f, 0},
          kFigureOrder + 1);
  _animator = &gameObject().AddComponent<engine::Animator>(TopotaAnimatorController());
  figure.SetLookDriven(true);
  _animator->AddEventListener("OnEat",
                              [this](const engine::AnimationEvent&) { _topota->AttackFigure().OnEat(); });
  _animator->AddEventListener(
      "OnEndAttack", [this](const engine::AnimationEvent&) { _topota->AttackFigure().OnEndAttack(); });
  // The animator steps after the chase in the frame of the attack, so the clip keeps the rules' times.
  _listener = figure.OnTriggerAttack.AddListener(
      [this] { _animator->SetTrigger(TopotaAnimationController::HashAttack); });
}

// The listener captures this component and must not outlive it in the figure's event.
void TopotaLook::OnDestroy() {
  if (_topota != nullptr) _topota->AttackFigure().OnTriggerAttack.RemoveListener(_listener);
}

void TopotaLook::LateUpdate() {
  if (_topota == nullptr) return;
  // The clips only change the mound's scale and never hide it, so its visibility is decided here.
  _mound->SetActive(_topota->ParticlesPlaying());
}

}  // namespace sprigel::presentation
