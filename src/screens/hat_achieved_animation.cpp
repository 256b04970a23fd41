/*
 * Builds a short-lived object that shows a hat sprite growing and climbing amid a burst of
 * particles, then removes it. Create makes the hierarchy, fills the two handles, starts both
 * effects and schedules EndAnimation for the moment the climb finishes. EndAnimation hides the hat
 * but delays the destruction, so that particles still in the air can fade. Callbacks that run
 * later go through handles, since the object may be destroyed before they fire.
 */
#include "screens/hat_achieved_animation.hpp"

#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"

#include <string>

namespace sprigel {

namespace {
constexpr float kRise = 1.1f;  // world units the hat climbs
constexpr float kHatScale = 1.6f;
}  // namespace

HatAchievedAnimation& HatAchievedAnimation::Create(engine::Transform& parent, Hats hat) {
  engine::EngineContext& engine = parent.gameObject().engine();
  engine::GameObject& root = engine.CreateGameObject("HatAchievedAnimation", &parent);
  root.transform().SetLocalPosition({0.0f, 2.2f, 0.0f});

  std::shared_ptr<engine::Sprite> sprite;
  auto* library = engine.service<engine::SpriteLibrary>();
  const std::string name = "gorro" + std::to_string(static_cast<int>(hat));
  // The sprite stays null for NO_HAT, without a library or when the name is unknown; the renderer
  // is created all the same, so sprHat is set either way. Hat number 3 looks for "gorro3".
  if (hat != Hats::NO_HAT && library != nullptr && library->Has(name)) sprite = library->GetSprite(name);
  engine::GameObject& hatObject = engine.CreateGameObject("sprHat", &root.transform());
  auto& renderer = hatObject.AddComponent<engine::SpriteRenderer>(std::move(sprite));
  renderer.SetSortingLayerName("Foreground");
  renderer.SetSortingOrder(50);

  engine::GameObject& confetti = engine.CreateGameObject("particleSystem", &root.transform());
  auto& particles = confetti.AddComponent<engine::ParticleSystem>();
  particles.SetSortingLayerName("Foreground");
  // One below the hat's 50 in the same layer, so the confetti is drawn behind the hat.
  particles.SetSortingOrder(49);
  engine::ParticleMainModule& main = particles.main();
  main.duration = 1.0f;
  main.looping = false;
  main.playOnAwake = false;
  main.startLifetime = {0.9f, 1.6f};
  main.startSpeed = {2.5f, 5.0f};
  main.startSize = {0.08f, 0.16f};
  main.angularVelocity = {-360.0f, 360.0f};
  main.startColorMin = engine::Color::FromRgb(0xF2C14E);
  main.startColorMax = engine::Color::FromRgb(0xE2574C);
  main.gravityModifier = 0.6f;
  main.maxParticles = 120;
  // With no steady rate, particles come from the two bursts alone: 60 at the start and 30 a
  // quarter of a second later, 90 in all and under the limit of 120.
  particles.emission().rateOverTime = 0.0f;
  particles.emission().bursts = {{0.0f, 60, 1, 0.01f}, {0.25f, 30, 1, 0.01f}};
  particles.shape().shapeType = engine::ParticleShapeType::Cone;
  particles.shape().angle = 40.0f;
  particles.shape().radius = 0.3f;
  particles.colorOverLifetime().enabled = true;
  particles.colorOverLifetime().color =
      engine::ColorGradient::Fade(engine::Color::White(), engine::Color::FromRgb(0xFFFFFF, 0.0f));

  auto& animation = root.AddComponent<HatAchievedAnimation>();
  // Both handles must be set before the two Play calls, which do nothing when theirs is empty.
  animation.sprHat = &renderer;
  animation.particleSystem = &particles;
  animation.PlayParticles();
  animation.PlayTweens();
  engine::Handle<HatAchievedAnimation> self(&animation);
  if (engine::TweenManager* tweens = engine::Tweens(engine)) {
    tweens->DelayedCall(kShowSeconds, [self] {
      if (HatAchievedAnimation* me = self.get()) me->EndAnimation();
    });
  }
  return animation;
}

void HatAchievedAnimation::PlayParticles() {
  if (engine::ParticleSystem* particles = particleSystem.get()) particles->Play();
}

void HatAchievedAnimation::PlayTweens() {
  engine::SpriteRenderer* renderer = sprHat.get();
  engine::TweenManager* tweens = engine::Tweens(engine());
  if (renderer == nullptr || tweens == nullptr) return;
  engine::Transform& hat = renderer->transform();
  // Starts from zero so that the first tween makes the hat grow; OutBack carries the scale a
  // little past 1.6 before it settles there.
  hat.SetLocalScale({0.0f, 0.0f, 1.0f});
  engine::Handle<engine::SpriteRenderer> target(renderer);
  auto get = [target] {
    engine::SpriteRenderer* r = target.get();
    return r != nullptr ? r->transform().localScale() : engine::Vec3{};
  };
  auto setScale = [target](engine::Vec3 v) {
    if (engine::SpriteRenderer* r = target.get()) r->transform().SetLocalScale(v);
  };
  tweens->To(get, setScale, {kHatScale, kHatScale, 1.0f}, 0.45f)
      .SetEase(engine::Ease::OutBack)
      .SetLink(*this);
  auto getY = [target] {
    engine::SpriteRenderer* r = target.get();
    return r != nullptr ? r->transform().localPosition().y : 0.0f;
  };
  auto setY = [target](float y) {
    if (engine::SpriteRenderer* r = target.get()) r->transform().SetLocalPosition({0.0f, y, 0.0f});
  };
  // The climb lasts kShowSeconds, the same as the delay before EndAnimation, so the hat reaches
  // 1.1 just as it is hidden. setY rewrites the whole position, which holds x and z at 0.
  tweens->To(getY, setY, kRise, kShowSeconds).SetEase(engine::Ease::OutQuad).SetLink(*this);
}

void HatAchievedAnimation::EndAnimation() {
  // A second call, such as the timer firing after an earlier direct call, must not schedule
  // another destruction.
  if (_ended) return;
  _ended = true;
  if (engine::ParticleSystem* particles = particleSystem.get()) particles->Stop();
  if (engine::SpriteRenderer* renderer = sprHat.get()) renderer->gameObject().SetActive(false);
  // A piece of confetti lives 1.6 s at most, which fits within the 2 s delay, so the last ones
  // fade out before the object goes.
  engine().Destroy(gameObject(), kDestroyDelay);
}

void HatAchievedAnimation::OnDestroy() {
  if (engine::ParticleSystem* particles = particleSystem.get())
    particles->Stop(engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

}  // namespace sprigel
