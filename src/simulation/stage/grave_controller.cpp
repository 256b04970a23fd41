/*
 * Runs a grave from the moment it is placed: the stone's rise, the floating ghost and the counting
 * of that ghost. Init binds the grave to the dead character's record and creates the ghost as a
 * child, so the ghost's float is relative to the grave. Each frame then advances the rise, stores
 * the grave's position in the record and, until the ghost has been counted, tests whether it
 * counts now. Init must come before the first Update, which uses the record without a null check.
 */
#include "simulation/stage/grave_controller.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "simulation/death_rules.hpp"
#include "simulation/stage/game_controller.hpp"

#include <cmath>
#include <numbers>

namespace sprigel {

void GhostCharacterManager::Init(const CharacterData& data, int order) {
  _data = &data;
  _order = order;
  gameObject().SetName(data.name);
  Hide();
}

void GhostCharacterManager::Show() {
  _shown = true;
  _floatTime = 0;
  gameObject().SetActive(true);
}

void GhostCharacterManager::Hide() {
  _shown = false;
  _floatTime = 0;
  transform().SetLocalPosition({0, 0, 0});
  gameObject().SetActive(false);
}

float GhostCharacterManager::FloatOffset() const {
  // Up in one second and down in the next, easing in and out each way.
  const float phase = std::fmod(_floatTime, 2 * kFloatHalfPeriod) / kFloatHalfPeriod;
  // Past 1 the phase is mirrored, so the way down retraces the way up. At 0.5 s and at 1.5 s t is
  // 0.5 and the offset 0.125; at 1 s it peaks at 0.25.
  const float t = phase <= 1 ? phase : 2 - phase;
  return kFloatHeight * -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2;
}

void GhostCharacterManager::Update() {
  if (!_shown) return;
  _floatTime += time().deltaTime();
  transform().SetLocalPosition({0, FloatOffset(), 0});
}

float GraveController::CharacterTimingsRise() {
  return CharacterTimings::kGraveRise;
}

void GraveController::Init(GameController& controller, CharacterData& data, bool animate,
                           const GraveOrderCounter::Orders& orders) {
  _controller = &controller;
  _data = &data;
  _inscription = MakeInscription(data);
  _orders = orders;
  gameObject().SetName(_inscription.objectName);
  auto& ghostObject = engine().CreateGameObject("Ghost_" + data.name, &transform());
  _ghost = &ghostObject.AddComponent<GhostCharacterManager>();
  _ghost->Init(data, orders.ghost);
  // Starting at the full rise time makes StoneY 0 and Rising false from the first frame.
  _riseTime = animate ? 0 : CharacterTimings::kGraveRise;
  if (controller.Context().PlayerHat() == Hats::HAT_18_GhosturnipGlasses) ShowGhost();
}

// At t 0 eased is 0, giving -1.5; at t 1 it is 1, giving 0. Halfway, eased is about 1.088, so the
// stone stands about 0.13 above its resting place before sinking back.
float GraveController::StoneY() const {
  const float t = std::min(_riseTime / CharacterTimings::kGraveRise, 1.0f);
  // Back-out: overshoots a little before settling.
  constexpr float s = 1.70158f;
  const float u = t - 1;
  const float eased = u * u * ((s + 1) * u + s) + 1;
  return kRiseFrom * (1 - eased);
}

void GraveController::ShowGhost() {
  if (_ghost != nullptr) _ghost->Show();
}

void GraveController::HideGhost() {
  if (_ghost != nullptr) _ghost->Hide();
}

void GraveController::Update() {
  if (_riseTime < CharacterTimings::kGraveRise) _riseTime += time().deltaTime();
  const engine::Vec3 local = transform().localPosition();
  // Stays ahead of the early return below, so the record keeps following the grave after its ghost
  // has been counted.
  _data->posX = local.x;
  _data->posY = local.y;
  if (_ghost == nullptr || _data->ghostCounted) return;
  LifeContext& ctx = _controller->Context();
  if (TryCountGhost(*_data, _ghost->transform().position().x, _controller->Left(), _controller->Right(),
                    ctx.PlayerHat(), ctx.counters)) {
    _controller->CheckObjectives(false);
  }
}

}  // namespace sprigel
