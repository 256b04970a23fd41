#pragma once

// A particle emitter: particles are born at a rate and in bursts from the
// emitter's shape, move with their velocity under gravity, change colour and
// size over their life and die when their lifetime is up. Time is passed in
// (Update advances by the frame's time, Advance by any step) and draws come
// from a seeded generator, so runs repeat exactly.

#include "engine/render/particle_modules.hpp"
#include "engine/render/renderer_component.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace sprigel::engine {

class ParticleSystem : public RendererComponent {
 public:
  struct Particle {
    Vec2 position;  // in simulation space (local to the emitter, or world)
    Vec2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    float rotation = 0.0f;
    float angularVelocity = 0.0f;
    Color color;
  };

  enum class State { Stopped, Playing, Paused };

  ParticleMainModule& main() { return main_; }
  const ParticleMainModule& main() const { return main_; }
  ParticleEmissionModule& emission() { return emission_; }
  ParticleShapeModule& shape() { return shape_; }
  ParticleColorOverLifetimeModule& colorOverLifetime() { return colorOverLifetime_; }
  ParticleSizeOverLifetimeModule& sizeOverLifetime() { return sizeOverLifetime_; }
  ParticleRendererModule& rendererModule() { return renderer_; }

  // Starts emitting from the beginning of a cycle (resumes when paused; nothing while playing).
  void Play();
  // Ends emission; particles in the air live on unless cleared.
  void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Pause();
  // Removes every particle at once.
  void Clear() { particles_.clear(); }
  // Emits `count` particles now, playing or not.
  void Emit(int count);

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isEmitting() const { return state_ == State::Playing && emitting_; }
  // Stopped with no particle left.
  bool isStopped() const { return state_ == State::Stopped && particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  std::span<const Particle> particles() const { return particles_; }
  // Seconds into the current cycle.
  float time() const { return cycleTime_; }

  std::uint32_t randomSeed() const { return seed_; }
  // Restarts the generator; every Play from a stop restarts it too.
  void SetRandomSeed(std::uint32_t seed);

  // Advances the simulation by `deltaTime` seconds times the simulation speed.
  void Advance(float deltaTime);

  void Awake() override;
  void Update() override;
  void Draw(DrawContext& context) override;
  Rect worldBounds() const override;

 private:
  float Random01();
  float Range(FloatRange r) { return r.min + (r.max - r.min) * Random01(); }
  Vec2 Gravity() const;
  void Integrate(Particle& p, float dt, Vec2 gravity) const;
  // One particle born `age` seconds ago.
  void Spawn(float age, Vec2 gravity);
  void EmitOver(float dt, Vec2 gravity);
  void UpdateBounds();
  // The particle cap under the engine's quality.
  int Cap() const;

  ParticleMainModule main_;
  ParticleEmissionModule emission_;
  ParticleShapeModule shape_;
  ParticleColorOverLifetimeModule colorOverLifetime_;
  ParticleSizeOverLifetimeModule sizeOverLifetime_;
  ParticleRendererModule renderer_;

  std::vector<Particle> particles_;
  State state_ = State::Stopped;
  bool emitting_ = false;
  float cycleTime_ = 0.0f;
  float rateAccumulator_ = 0.0f;
  float qualityScale_ = 1.0f;  // the engine's quality, read each update
  std::uint32_t seed_ = 1;
  std::uint64_t rng_ = 0;
  Rect simBounds_{};
};

}  // namespace sprigel::engine
