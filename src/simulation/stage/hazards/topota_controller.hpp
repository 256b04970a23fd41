#pragma once

// The mole: once the player is born it burrows after the player from off the screen's lower left
// corner, moving with the world as it scrolls, and swallows the player the moment it passes the
// point where the player stands. One per scene, reached through Instance().

#include "engine/core/component.hpp"
#include "engine/core/single_instance.hpp"
#include "simulation/hazard_rules.hpp"
#include "simulation/stage/hazards/hazard_event.hpp"

namespace sprigel {

class GameController;
class TopotaAnimationController;

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

class TopotaController : public engine::Component, public engine::SingleInstance<TopotaController> {
 public:
  explicit TopotaController(GameController& controller) : _controller(&controller) {}

  using SingleInstance::Instance;

  void Awake() override;
  void OnDestroy() override;

  // The mole starts chasing the player.
  void StartTopota();
  // The chase step of a frame (the controller calls it while a life is played).
  void UpdatePosition();
  // The world scrolled left by `amount`.
  void Scroll(float amount);
  // The mole stops and hides; no event of its attack reaches anyone any more.
  void StopTopota();
  // The mole caught up: the player is swallowed.
  void DoAttack();

  bool Following() const { return _chase.Following(); }
  float X() const { return _chase.X(); }
  float Speed() const { return _chase.Speed(); }
  bool Attacking() const { return _attacking; }
  // The dirt trail's particles play while the mole burrows.
  bool ParticlesPlaying() const { return _particlesPlaying; }
  engine::Transform& TrParticles() const { return *trParticles; }
  TopotaAnimationController& AttackFigure() const { return *topotaAnimationController; }
  engine::AudioSource& Audio() const { return *audioSource; }
  // A scene setting: the mole burrows at a quarter of its speed.
  bool slowMode = false;

 private:
  void OnEat();
  void OnEndAttack();
  void Place();
  void KeepTrailOnFloor();

  GameController* _controller;
  engine::Transform* trParticles = nullptr;
  engine::AudioSource* audioSource = nullptr;
  TopotaAnimationController* topotaAnimationController = nullptr;
  MoleChase _chase;
  float _y = 0;
  bool _particlesPlaying = false;
  bool _attacking = false;
  HazardEvent::Key _eatKey = 0;
  HazardEvent::Key _endAttackKey = 0;
};

}  // namespace sprigel
