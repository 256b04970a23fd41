#pragma once

// The small celebration over the turnip when it wins a hat: the hat's drawing pops up and rises
// in a burst of confetti, then the confetti stops, the hat goes and the object removes itself.

#include "data/enums.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace sprigel::engine {
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace sprigel::engine

namespace sprigel {

class HatAchievedAnimation : public engine::Component {
 public:
  static constexpr float kShowSeconds = 2.2f;
  static constexpr float kDestroyDelay = 2.0f;

  engine::Handle<engine::SpriteRenderer> sprHat;
  engine::Handle<engine::ParticleSystem> particleSystem;

  // Made under `parent` (the winner's object) with the hat's drawing (none: the confetti alone); it
  // plays at once and ends by itself after kShowSeconds.
  static HatAchievedAnimation& Create(engine::Transform& parent, Hats hat);

  void PlayParticles();
  void PlayTweens();
  // Stops the confetti, hides the hat and removes the whole object kDestroyDelay later.
  void EndAnimation();
  void OnDestroy() override;
  bool ended() const { return _ended; }

 private:
  bool _ended = false;
};

}  // namespace sprigel
