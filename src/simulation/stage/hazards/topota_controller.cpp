/*
 * Runs the mole from its start to the swallowed player. The chase object holds x and speed, and
 * this component carries them to the scene, the sound and the HUD. StartTopota begins the chase,
 * UpdatePosition steps it each frame, and Scroll shifts it with the world. When the chase reports
 * an attack, DoAttack stops it and hands over to the attack figure, whose eat and end events lead
 * to the player's death and then to the death screen.
 */
#include "simulation/stage/hazards/topota_controller.hpp"

#include "data/enums.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics_2d.hpp"
#include "simulation/movement_rules.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/hazards/topota_animation_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <spdlog/spdlog.h>

namespace sprigel {

namespace {

// The probe begins 2 above the trail and is 10 long, so it reaches from 2 above to 8 below.
constexpr float kProbeAbove = 2;
constexpr float kProbeLength = 10;
}  // namespace

void TopotaController::Awake() {
  if (!Claim(*this)) {
    engine().Destroy(*this);
    return;
  }
  auto& e = engine();
  trParticles = &e.CreateGameObject("DirtTrail", &transform()).transform();
  auto& figure = e.CreateGameObject("AttackFigure", &transform());
  topotaAnimationController = &figure.AddComponent<TopotaAnimationController>();
  // Hidden until an attack; DoAttack switches it on.
  figure.SetActive(false);
  audioSource = &gameObject().AddComponent<engine::AudioSource>();
}

void TopotaController::OnDestroy() {
  Release();
}

// Needs Awake to have run, as the figure and the audio source made there are used without a check.
// It also clears what an earlier attack left: the figure is hidden and the attacking flag reset.
void TopotaController::StartTopota() {
  GameController& c = *_controller;
  gameObject().SetActive(true);
  topotaAnimationController->gameObject().SetActive(false);
  _attacking = false;
  _chase.Start(c.Left());
  // One unit under the screen's lower edge: a bottom of -5 puts the mole at -6. This height is
  // held for the whole chase.
  _y = c.Bottom() - 1;
  Place();
  _particlesPlaying = true;
  c.Sound().PlayLoop(SoundFx::TopotaLoop, *audioSource);
}

void TopotaController::Place() {
  transform().SetPosition({_chase.X(), _y, 0});
}

void TopotaController::UpdatePosition() {
  GameController& c = *_controller;
  ZevovaManager* player = c.Player();
  if (player == nullptr || !_chase.Following()) return;
  const ZevovaData& data = player->Zevova();
  // The chase is given the walking cap for the player's age and headband as well as the player's
  // actual speed.
  const SpeedCaps caps = SpeedCapsForAge(data.ageYears, data.hat == Hats::HAT_17_SportsHeadband);
  const MoleChase::Step step =
      _chase.Update(time().deltaTime(), caps.maxSpeedWalk, player->Speed(), c.Left(), slowMode);
  // The mole moves before the trail is fitted, because the trail is its child and the probe must
  // start from the new x.
  Place();
  if (step.attack) {
    DoAttack();
    // DoAttack has ended the chase and read the trail's height, so the warning and the trail step
    // are skipped.
    return;
  }
  if (step.warning) c.Hud().ShowWarning(WarningType::Topota);
  KeepTrailOnFloor();
}

// The mole itself runs below the screen, so its trail is lifted to the floor at the same x.
// Without a tagged floor under the probe the trail keeps its height.
void TopotaController::KeepTrailOnFloor() {
  const engine::Vec3 at = trParticles->position();
  const engine::RaycastHit2D hit =
      engine::Physics2D::Raycast(engine(), {at.x, at.y + kProbeAbove}, {0, -1}, kProbeLength,
                                 engine::LayerBit(GameController::kFloorLayer));
  if (hit && hit.collider->gameObject().CompareTag(GameController::kFloorTag)) {
    trParticles->SetPosition({at.x, hit.point.y, at.z});
  }
}

void TopotaController::Scroll(float amount) {
  _chase.Scroll(amount);
  Place();
}

void TopotaController::DoAttack() {
  spdlog::info("DoAttack");
  GameController& c = *_controller;
  // The burrowing loop plays on the same source, so it is stopped before the attack sound.
  audioSource->Stop();
  c.Sound().PlaySoundFx(SoundFx::TopotaAttack, audioSource);
  c.CancelInteraction();
  c.Flow().CancelCounterReaction(c.Hud());
  if (ZevovaManager* player = c.Player()) player->DisableControl();
  c.Hud().DisableButtons();
  c.Hud().HideUI();
  _chase.Stop();
  _particlesPlaying = false;
  _attacking = true;
  // The figure comes up out of the ground where the player stands.
  TopotaAnimationController& figure = *topotaAnimationController;
  figure.gameObject().SetActive(true);
  figure.transform().SetPosition({_chase.X(), trParticles->position().y, 0});
  // Listeners go on before the figure attacks, so that no moment raised by the attack can be
  // missed. Each one takes itself off when called, which keeps a later attack from being answered
  // twice.
  _eatKey = figure.OnEatCallback.AddListener([this] { OnEat(); });
  _endAttackKey = figure.OnEndAttackCallback.AddListener([this] { OnEndAttack(); });
  figure.DoAttack();
}

void TopotaController::OnEat() {
  topotaAnimationController->OnEatCallback.RemoveListener(_eatKey);
  GameController& c = *_controller;
  // Marked as it happens, so that the goals judged at the player's death already see it.
  c.Life().diedByTopota = true;
  if (ZevovaManager* player = c.Player()) player->DoDieByTopota();
}

void TopotaController::OnEndAttack() {
  topotaAnimationController->OnEndAttackCallback.RemoveListener(_endAttackKey);
  GameController& c = *_controller;
  topotaAnimationController->gameObject().SetActive(false);
  gameObject().SetActive(false);
  _attacking = false;
  c.Life().diedByTopota = true;
  // The HUD hears of the death here, once the figure has dived back, and not at the swallow.
  if (ZevovaManager* player = c.Player()) c.Hud().OnZevovaDied(player->Data());
  c.Storefront().UnlockAchievement(Achievements::L11_MoleFood);
}

void TopotaController::StopTopota() {
  _chase.Stop();
  _particlesPlaying = false;
  _attacking = false;
  audioSource->Stop();
  // The figure's scheduled moments may still come due after this; with the listeners gone they
  // change nothing.
  topotaAnimationController->OnEatCallback.RemoveAllListeners();
  topotaAnimationController->OnEndAttackCallback.RemoveAllListeners();
  topotaAnimationController->gameObject().SetActive(false);
  gameObject().SetActive(false);
}

}  // namespace sprigel
