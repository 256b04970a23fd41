// CharacterLook on the stage: the body's shade by how far back the character stands, the sorting
// layer (the floor's while unborn), the lean with the ground while walking, the dust of a run, an
// enemy's circle and the sparkles of a birth.

#include "data/zevova_data.hpp"
#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "presentation/character_look.hpp"
#include "presentation/landscape_look.hpp"
#include "presentation/look_parts.hpp"
#include "presentation/scenery/scenario_controller.hpp"
#include "presentation/scenery/sprite_blend.hpp"
#include "simulation/movement_rules.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sprigel::presentation {

namespace {
constexpr const char* kCharacterLayer = "Character";
constexpr const char* kFloorLayer = "Floor";
// The dust a run raises: particles a second at full speed.
constexpr float kDustPerSpeed = 10.0f / 5.0f;
constexpr float kSlowestWalk = 0.5f;

// A part without a sprite, or with the plain "quad", has no drawing of its own, so Paint keeps its
// base tint instead of white.
bool IsStandIn(const engine::SpriteRenderer& part) {
  return !part.sprite() || part.sprite()->name == "quad";
}

// Alpha is left alone, so darkening never makes a part see-through.
engine::Color Scaled(engine::Color c, float k) {
  return {c.r * k, c.g * k, c.b * k, c.a};
}
}  // namespace

// Order 1100 and above gives full brightness, 990 gives 0.9, and 825 or less stays at the floor of
// 0.75.
float CharacterLook::TintForOrder(int order) {
  return std::clamp(static_cast<float>(order) / kTintOrder, kDarkestTint, 1.0f);
}

// Makes the dust, the enemy's circle and the selection points, all idle or hidden. It reads the
// character's sprite order and kind, so `_character` must be set before.
void CharacterLook::BuildStageEffects() {
  auto& e = engine();
  auto* library = e.service<engine::SpriteLibrary>();
  auto& dust = e.CreateGameObject("dust", &transform());
  dust.transform().SetLocalPosition({-0.15f, 0.05f, 0});
  _dust = &dust.AddComponent<engine::ParticleSystem>();
  auto& main = _dust->main();
  main.playOnAwake = false;
  main.looping = true;
  // Simulated in the world, so puffs stay where they were raised instead of travelling with the
  // runner.
  main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
  main.startLifetime = {0.4f, 0.7f};
  main.startSpeed = {0.3f, 0.8f};
  main.startSize = {0.12f, 0.24f};
  main.startRotation = {0, 360};
  main.startColorMin = {0.85f, 0.78f, 0.66f, 0.8f};
  main.startColorMax = {0.95f, 0.9f, 0.8f, 0.9f};
  main.maxParticles = 40;
  // Nothing is emitted until FollowRunDust sets a rate from the speed.
  _dust->emission().rateOverTime = 0;
  _dust->shape().shapeType = engine::ParticleShapeType::Cone;
  _dust->shape().direction = {-0.8f, 0.6f};
  _dust->shape().angle = 30;
  _dust->shape().radius = 0.1f;
  _dust->colorOverLifetime().enabled = true;
  _dust->colorOverLifetime().color = engine::ColorGradient::Fade({1, 1, 1, 1}, {1, 1, 1, 0});
  _dust->sizeOverLifetime().enabled = true;
  _dust->sizeOverLifetime().end = 1.8f;
  // Without the library or this drawing the dust keeps the renderer's default sprite.
  if (library != nullptr && library->Has("polvo"))
    _dust->rendererModule().sprite = library->GetSprite("polvo");
  _dust->Stop(engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  // Off until a run raises dust: a still system costs nothing.
  _dust->SetEnabled(false);
  _dust->SetSortingOrder(_character->SpriteOrder() + kLimbs);
  // A pet has no circle; its pointer stays null, and the methods that use the circle test for
  // that.
  if (!_character->IsPet()) {
    _enemyCircle = &AddPart(e, transform(), "enemyCircle", "circulo_enemigo", {1.2f, 0.36f},
                            {0.85f, 0.2f, 0.15f, 0.6f}, {0, 0.02f, 0}, _character->SpriteOrder() + kLimbs);
    Dress(*_enemyCircle, {0, 0.02f, 0});
    _enemyCircle->gameObject().SetActive(false);
  }
  _points = &AddPart(e, transform(), "points", "puntos_seleccion", {1.5f, 0.45f}, {1, 0.95f, 0.6f, 0.9f},
                     {0, 0.02f, 0}, _character->SpriteOrder() + kLimbs);
  Dress(*_points, {0, 0.02f, 0});
  DisablePoints();
}

// The null test lets this be called before the stage effects are built; it then does nothing.
void CharacterLook::EnablePoints() {
  if (_points != nullptr) _points->gameObject().SetActive(true);
}

void CharacterLook::DisablePoints() {
  if (_points != nullptr) _points->gameObject().SetActive(false);
}

// Records the darkness it used, which Darken compares with to decide on the next repaint. Whoever
// changes the tint or swaps a drawing must clear `_painted` for the colours to follow.
void CharacterLook::Paint() {
  _painted = true;
  _shownDarkness = _darkness;
  const float lit = 1 - _darkness;
  for (int i = 0; i < kParts; ++i) {
    engine::SpriteRenderer* part = _parts[i];
    if (part == nullptr) continue;
    const engine::Color base = IsStandIn(*part) ? _baseColors[i] : engine::Color::White();
    // Only the body takes the depth tint; the death's darkness covers all the parts. With a tint
    // of 0.9 and a darkness of 0.5 the body is scaled by 0.45 and the face by 0.5.
    const engine::Color color = Scaled(base, lit * (i == kBodyPart ? _tint : 1.0f));
    SpriteBlend* blend = i == kBodyPart ? _bodyBlend.get() : i == kFacePart ? _faceBlend.get() : nullptr;
    if (blend != nullptr) {
      // A cross-fading part is coloured through its blend, as it has a second renderer for the
      // destination age.
      blend->SetColorOrder(color);
    } else {
      // Keeps the part's present alpha, so a repaint does not disturb a fade set elsewhere.
      part->SetColor({color.r, color.g, color.b, part->color().a});
    }
  }
}

void CharacterLook::FollowLayer() {
  const GameController& c = _character->Controller();
  // Only the unborn and a child being born leave the characters' layer.
  if (_layerSet && !_onTopFloor && _character->Data().born && !c.CreatingSon()) return;
  // Pets never go to the floor's layer, born or not.
  bool onFloor = !_character->IsPet() && !_character->Data().born;
  if (!onFloor && !_character->IsPet()) {
    // A newborn child stays down there until its snapshot is closed.
    const ChildBirth::Phase phase = c.Birth().CurrentPhase();
    onFloor = c.SonBeingBorn() == _character &&
              (phase == ChildBirth::Phase::Birth || phase == ChildBirth::Phase::Snapshot);
  }
  // `_layerSet` forces the first choice through; without it a character that starts off the floor
  // would match the initial false and never be given a layer.
  if (onFloor == _onTopFloor && _layerSet) return;
  if (onFloor) {
    SetOrderOnTopFloor();
  } else {
    SetOrderNormal();
  }
}

// Reaches the renderers that exist at the time of the call; one added later keeps its own layer
// until the next change.
void CharacterLook::SetOrderOnTopFloor() {
  _onTopFloor = true;
  _layerSet = true;
  for (auto* renderer : gameObject().GetComponentsInChildren<engine::RendererComponent>(true))
    renderer->SetSortingLayerName(kFloorLayer);
}

void CharacterLook::SetOrderNormal() {
  _onTopFloor = false;
  _layerSet = true;
  for (auto* renderer : gameObject().GetComponentsInChildren<engine::RendererComponent>(true))
    renderer->SetSortingLayerName(kCharacterLayer);
}

// Eases the lean toward the slope while walking and toward upright while standing. The unborn and
// the dead keep the lean they have.
void CharacterLook::TiltWithGround() {
  if (!_character->Data().born || _character->Data().died) return;
  float target = 0;
  if (_character->Speed() > 0) {
    // Off the floor the lean is left as it is.
    if (!_character->OnFloor()) return;
    // The angle between the world's right and the ground's normal, less a right angle.
    const engine::Vec2 n = _character->FloorNormal();
    // Flat ground has the normal (0, 1), which is 90 degrees and gives 0; a normal at 120 degrees,
    // ground rising to the right, gives a lean of 30.
    target = std::atan2(n.y, n.x) * 180 / std::numbers::pi_v<float> - 90;
  }
  // A share of the remaining gap, about 0.083 at 60 frames a second. The cap matters for frames
  // longer than 0.2 seconds, which would otherwise overshoot.
  const float step = std::min(kTiltRate * time().deltaTime(), 1.0f);
  const float tilt = _tilt + (target - _tilt) * step;
  if (tilt == _tilt) return;
  // Easing only creeps up on zero, so a tiny remainder is snapped to it; after that the equality
  // test above stops further turning.
  _tilt = std::abs(tilt) < 1e-4f && target == 0 ? 0 : tilt;
  transform().SetLocalRotationZ(_tilt);
}

bool CharacterLook::RaisesDust() const {
  const float speed = _character->Speed();
  // No walking cap is below half a unit a second: slower, nobody raises dust.
  if (speed <= kSlowestWalk) return false;
  const CharacterData& data = _character->Data();
  // The player test comes first because it also guards the cast: a pet's record is not a
  // ZevovaData.
  const bool headband =
      _character->IsPlayer() && static_cast<const ZevovaData&>(data).hat == Hats::HAT_17_SportsHeadband;
  return speed > SpeedCapsForAge(data.ageYears, headband).maxSpeedWalk && data.Age() != Age::Baby &&
         !data.died;
}

// Goes through three stages: emitting while running, then stopped with the last puffs still
// fading, then disabled once none are left. Disabling straight away would cut those puffs off.
void CharacterLook::FollowRunDust() {
  if (RaisesDust()) {
    // Two particles a second for each unit of speed, so a run at 4 raises 8.
    _dust->emission().rateOverTime = _character->Speed() * kDustPerSpeed;
    if (!_dust->enabled()) _dust->SetEnabled(true);
    if (!_dust->isPlaying()) _dust->Play();
  } else if (_dust->isPlaying()) {
    _dust->Stop();
  } else if (_dust->enabled() && _dust->particleCount() == 0) {
    _dust->SetEnabled(false);
  }
}

void CharacterLook::FollowEnemyCircle() {
  // Only turnips have the circle, so this test also keeps pets away from the cast below.
  if (_enemyCircle == nullptr) return;
  const auto& turnip = static_cast<const ZevovaManager&>(*_character);
  const bool shown = turnip.EnemyMarkShown() && !turnip.Data().died;
  if (shown != _enemyCircle->gameObject().activeSelf()) _enemyCircle->gameObject().SetActive(shown);
}

bool CharacterLook::EnemyCircleShown() const {
  return _enemyCircle != nullptr && _enemyCircle->gameObject().activeSelf();
}

// The request stays open in `_sparklesWanted` when there is no landscape yet or no block contains
// the feet, so placing can be tried again. The first block that contains them is used and
// remembered for the birth.
void CharacterLook::PlaceBirthSparkles() {
  _sparklesWanted = true;
  auto* landscape = _character->Controller().gameObject().GetComponent<LandscapeLook>();
  if (landscape == nullptr) return;
  const engine::Vec3 feet = transform().position();
  for (ScenarioController* block : landscape->Blocks()) {
    if (block == nullptr || !block->CheckPositionInside(feet)) continue;
    block->AddParticlesBorn(feet);
    _bornBlock = engine::Handle<ScenarioController>(block);
    _sparklesWanted = false;
    return;
  }
}

// Drops a request that is still open, so sparkles that were never placed are not placed after the
// birth. Without a remembered block nothing plays.
void CharacterLook::PlayBirthSparkles() {
  _sparklesWanted = false;
  ScenarioController* block = _bornBlock.get();
  if (block == nullptr) return;
  if (engine::ParticleSystem* sparkles = block->ParticleSystemBorn()) sparkles->Play();
}

}  // namespace sprigel::presentation
