/*
 * Turns the phases kept by the lightning cycle into things on stage: the bolt, the HUD warning and
 * the deaths. TryThowLightning places a strike and shows its warning, Update runs the cycle until
 * it says to fire, and FireRay starts the bolt's two moments, touching the floor and ending.
 * Scrolling shifts the strike and its warning in between. The cycle holds the strike's x, and both
 * moments check its phase before acting.
 */
#include "simulation/stage/hazards/rayo_controller.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics_2d.hpp"
#include "simulation/hazard_rules.hpp"
#include "simulation/life_journal.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <cmath>
#include <vector>

namespace sprigel {

namespace {

// The probe for the floor starts at y 2 and goes 10 down, so it reaches as far as y -8.
constexpr float kProbeFrom = 2;
constexpr float kProbeLength = 10;
}  // namespace

void RayoController::Awake() {
  if (!Claim(*this)) {
    // A second controller removes itself before making a bolt, which is why other methods test the
    // bolt for null.
    engine().Destroy(*this);
    return;
  }
  _bolt = &engine().CreateGameObject("Bolt", &transform());
  _bolt->SetActive(false);
}

void RayoController::OnDestroy() {
  Release();
}

bool RayoController::BoltShown() const {
  return _bolt != nullptr && _bolt->activeSelf();
}

ScreenEdges RayoController::Screen() const {
  const GameController& c = *_controller;
  return {c.Left(), c.Right(), c.Top(), c.Bottom()};
}

void RayoController::TryThowLightning() {
  GameController& c = *_controller;
  const ScreenEdges screen = Screen();
  const std::optional<float> x =
      _cycle.TryThowLightning(c.Life().gameMode == GameMode::Mission, screen, c.Rng());
  if (!x) return;
  // The bolt stands at y 0 unless the probe meets a collider with the floor's tag.
  float y = 0;
  const engine::RaycastHit2D hit = engine::Physics2D::Raycast(
      engine(), {*x, kProbeFrom}, {0, -1}, kProbeLength, engine::LayerBit(GameController::kFloorLayer));
  if (hit && hit.collider->gameObject().CompareTag(GameController::kFloorTag)) y = hit.point.y;
  _bolt->SetActive(true);
  transform().SetPosition({*x, y, 0});
  c.Hud().ShowWarning(WarningType::Lightning);
  c.Hud().UpdateWarningLightningPosition(LightningWarningX(*x, screen.left, screen.right));
}

void RayoController::Update() {
  const bool fire = _cycle.Update(time().deltaTime(), time().unscaledDeltaTime());
  if (fire) FireRay();
  if (!_cycle.LightningStarted() && BoltShown()) _bolt->SetActive(false);
}

void RayoController::FireRay() {
  ++_rays;
  OnTriggerRay.Invoke();
  // When a look drives the bolt no timers are set here, so the two moments have to be called from
  // outside.
  if (_lookDriven) return;
  const engine::Handle<engine::Tracked> self(this);
  const int ray = _rays;
  auto& scheduler = engine().scheduler();
  scheduler.Invoke(
      kTouchFloorTime,
      [this, ray] {
        // The number ties a timer to its own bolt: one left from bolt 1 does nothing once bolt 2
        // has fired and the count is 2.
        if (ray == _rays) OnLightningTouchesFloor();
      },
      engine::TimeMode::Scaled, self);
  scheduler.Invoke(
      kRayLength,
      [this, ray] {
        if (ray == _rays) OnLightningEnd();
      },
      engine::TimeMode::Scaled, self);
}

void RayoController::UpdatePosition(float amount) {
  const std::optional<float> warningX = _cycle.Scroll(amount, Screen());
  if (!warningX) return;
  const engine::Vec3 at = transform().position();
  // Only x follows the scroll; the height found by the floor probe is kept.
  transform().SetPosition({_cycle.X(), at.y, at.z});
  _controller->Hud().UpdateWarningLightningPosition(*warningX);
}

void RayoController::OnLightningTouchesFloor() {
  // Only a bolt that is coming down strikes (not one whose life was left meanwhile).
  if (_cycle.CurrentPhase() != LightningCycle::Phase::Striking) return;
  GameController& c = *_controller;
  ZevovaManager* player = c.Player();
  if (player == nullptr) return;
  const float strikeX = _cycle.X();
  if (StruckByLightning(player->PositionX(), strikeX)) {
    player->DoDie(true);
  } else if (!player->Data().died && std::abs(player->PositionX() - strikeX) < kCloseCall) {
    NoteInJournal(c.Life(), JournalKind::HazardSurvived, {}, ToInt(WarningType::Lightning));
  }
  // A death may take a character off the list: go over a copy.
  const std::vector<CharacterManager*> cast = c.ListZevovas();
  for (CharacterManager* character : cast) {
    const CharacterData& data = character->Data();
    // Characters not yet born are passed over, as are those already dead, so nobody dies twice.
    if (data.born && !data.died && StruckByLightning(character->PositionX(), strikeX)) character->DoDie(true);
  }
}

void RayoController::OnLightningEnd() {
  if (_cycle.CurrentPhase() == LightningCycle::Phase::Striking) _cycle.OnLightningEnd();
}

// Timers already set are not cancelled, but they act only in the striking phase, which the fresh
// cycle has left.
void RayoController::StopLightning() {
  _cycle = LightningCycle{};
  if (_bolt != nullptr) _bolt->SetActive(false);
}

}  // namespace sprigel
