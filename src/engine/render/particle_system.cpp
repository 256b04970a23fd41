/*
 * Moves a pool of particles through time and feeds it with new ones. Update reads the quality
 * scale and hands the frame's time to Advance, which ages and drops the old particles before
 * EmitOver walks the step cycle by cycle and calls Spawn for the births due in it. Spawn is told
 * how old a particle is at the end of the step, so a long frame spreads its births out instead of
 * bunching them. The random draws share one generator state, so their order and number decide how
 * later particles turn out.
 */
#include "engine/render/particle_system.hpp"

#include "engine/core/quality_settings.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel::engine {

namespace {
constexpr float kGravity = 9.81f;
// A cycle shorter than this is taken as this long (a zero cycle would never end).
constexpr float kMinDuration = 0.01f;
constexpr int kMaxCyclesPerStep = 1000;

Vec2 Rotate(Vec2 v, float degrees) {
  const float r = degrees * kDeg2Rad;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

// Holds the end colours outside the keys and blends the two keys around t inside them. With keys
// at 0.2 and 0.6, t = 0.3 gives (0.3 - 0.2) / 0.4, a quarter of the way. The scan takes the first
// key at or after t, so it relies on increasing times.
Color ColorGradient::Evaluate(float t) const {
  if (keys.empty()) return Color::White();
  if (t <= keys.front().time) return keys.front().color;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      const float span = b.time - a.time;
      return Color::Lerp(a.color, b.color, span > 0.0f ? (t - a.time) / span : 1.0f);
    }
  }
  return keys.back().color;
}

void ParticleSystem::SetRandomSeed(std::uint32_t seed) {
  seed_ = seed;
  // splitmix64 of the seed: nearby seeds give unrelated streams.
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  rng_ = z ^ (z >> 31);
}

float ParticleSystem::Random01() {
  // PCG32 (XSH RR); 24 bits make an exact float in [0, 1).
  const std::uint64_t old = rng_;
  rng_ = old * 6364136223846793005ull + 1442695040888963407ull;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  // The mask makes the left shift 0 when rot is 0; shifting 32 bits by 32 would be undefined.
  const std::uint32_t out = (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  return static_cast<float>(out >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Play() {
  if (state_ == State::Playing) return;
  // Only a start from Stopped rewinds the cycle and reseeds. Resuming from Paused keeps the cycle
  // time, the rate's remainder and the generator as they were.
  if (state_ == State::Stopped) {
    cycleTime_ = 0.0f;
    rateAccumulator_ = 0.0f;
    emitting_ = true;
    SetRandomSeed(seed_);
  }
  state_ = State::Playing;
}

void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
  state_ = State::Stopped;
  emitting_ = false;
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) Clear();
}

void ParticleSystem::Pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

int ParticleSystem::Cap() const {
  // Rounded up, so a small positive scale still leaves room for a particle: 1 at a scale of 0.25
  // stays 1.
  return static_cast<int>(std::ceil(static_cast<float>(main_.maxParticles) * qualityScale_));
}

void ParticleSystem::Emit(int count) {
  const Vec2 g = Gravity();
  for (int i = 0; i < count; ++i) Spawn(0.0f, g);
  UpdateBounds();
}

void ParticleSystem::Awake() {
  // A negative limit would become a huge size in the cast.
  particles_.reserve(static_cast<std::size_t>(std::max(0, main_.maxParticles)));
  if (main_.playOnAwake) Play();
}

void ParticleSystem::Update() {
  qualityScale_ = ParticleScaleOf(engine());
  const Time& t = Component::time();
  Advance(main_.useUnscaledTime ? t.unscaledDeltaTime() : t.deltaTime());
}

Vec2 ParticleSystem::Gravity() const {
  const Vec2 world{0.0f, -kGravity * main_.gravityModifier};
  if (main_.simulationSpace == ParticleSystemSimulationSpace::World) return world;
  // Local particles are stored in the emitter's axes, so the pull is turned into them and still
  // points down in the world when the emitter is rotated.
  return transform().worldToLocalMatrix().ApplyVector(world);
}

void ParticleSystem::Integrate(Particle& p, float dt, Vec2 gravity) const {
  // Exact for constant acceleration, so big and small steps agree.
  p.position += p.velocity * dt + gravity * (0.5f * dt * dt);
  // Velocity changes after position, which needs the speed from the start of the step. From rest
  // at -9.81, one step of 1 s and two of 0.5 s both fall 4.905.
  p.velocity += gravity * dt;
  p.rotation += p.angularVelocity * dt;
  p.age += dt;
}

void ParticleSystem::Spawn(float age, Vec2 gravity) {
  // Over the cap nothing is drawn from the generator either.
  if (particleCount() >= Cap()) return;
  Vec2 pos{}, dir = shape_.direction.normalized();
  switch (shape_.shapeType) {
    case ParticleShapeType::Point:
      break;
    case ParticleShapeType::Circle: {
      const float a = Random01() * 2.0f * kPi;
      // The square root spreads particles evenly over the area: a draw of 0.25 gives half the
      // radius, and that inner disc holds a quarter of the area.
      const float r = shape_.fromEdge ? shape_.radius : shape_.radius * std::sqrt(Random01());
      dir = {std::cos(a), std::sin(a)};
      pos = dir * r;
      break;
    }
    case ParticleShapeType::Box:
      pos = {(Random01() - 0.5f) * shape_.boxSize.x, (Random01() - 0.5f) * shape_.boxSize.y};
      break;
    case ParticleShapeType::Cone: {
      // Across the base, leaning outwards as far as the particle sits from the axis.
      const float s = Random01() * 2.0f - 1.0f;
      pos = Vec2{-dir.y, dir.x} * (s * shape_.radius);
      dir = Rotate(dir, -s * shape_.angle);
      break;
    }
  }
  Particle p;
  const float speed = Range(main_.startSpeed);
  if (main_.simulationSpace == ParticleSystemSimulationSpace::World) {
    const Affine2& m = transform().localToWorldMatrix();
    pos = m.Apply(pos);
    // Normalised again so the emitter's scale does not change the start speed.
    dir = m.ApplyVector(dir).normalized();
  }
  p.position = pos;
  p.velocity =
      dir * speed +
      Vec2{main_.startVelocityMin.x + (main_.startVelocityMax.x - main_.startVelocityMin.x) * Random01(),
           main_.startVelocityMin.y + (main_.startVelocityMax.y - main_.startVelocityMin.y) * Random01()};
  p.lifetime = Range(main_.startLifetime);
  p.size = Range(main_.startSize);
  p.rotation = Range(main_.startRotation);
  p.angularVelocity = Range(main_.angularVelocity);
  p.color = Color::Lerp(main_.startColorMin, main_.startColorMax, Random01());
  if (age > 0.0f) Integrate(p, age, gravity);
  // A particle whose life already ended within the step is not stored.
  if (p.lifetime > 0.0f && p.age < p.lifetime) particles_.push_back(p);
}

void ParticleSystem::EmitOver(float dt, Vec2 gravity) {
  const float duration = std::max(main_.duration, kMinDuration);
  float remaining = dt;  // from the start of the segment to the end of the step
  // A step of many cycles at once replays at most this many of them.
  int cyclesLeft = kMaxCyclesPerStep;
  while (remaining > 0.0f && emitting_ && cyclesLeft > 0) {
    // Up to the end of the cycle, or the end of the step if sooner.
    const float toEnd = duration - cycleTime_;
    const bool wraps = remaining >= toEnd;
    const float seg = wraps ? toEnd : remaining;
    const float segEnd = wraps ? duration : cycleTime_ + remaining;
    if (emission_.enabled) {
      const float rate = std::max(0.0f, emission_.rateOverTime * qualityScale_);
      if (rate > 0.0f && seg > 0.0f) {
        const float before = rateAccumulator_;
        // The fraction of a particle left over carries into the next segment. At rate 10 with 0.5
        // left, a segment of 0.25 s reaches 3, so births fall at 0.05, 0.15 and 0.25 s into it.
        rateAccumulator_ += rate * seg;
        // The slack keeps float sums such as 50 x 0.02 x 20 from falling just short of a particle.
        const int due = static_cast<int>(std::floor(rateAccumulator_ + 1e-4f));
        rateAccumulator_ -= static_cast<float>(due);
        for (int j = 1; j <= due; ++j) {
          const float moment = std::clamp((static_cast<float>(j) - before) / rate, 0.0f, seg);
          Spawn(remaining - moment, gravity);
        }
      }
      for (const ParticleBurst& b : emission_.bursts) {
        for (int c = 0; c < std::max(1, b.cycles); ++c) {
          const float at = b.time + static_cast<float>(c) * b.interval;
          // The segment is half-open: a burst right on a step boundary fires once, in the later
          // step, and one at the cycle's full duration does not fire.
          if (at < cycleTime_ || at >= segEnd) continue;
          const int count = static_cast<int>(std::ceil(static_cast<float>(b.count) * qualityScale_));
          for (int k = 0; k < count; ++k) Spawn(remaining - (at - cycleTime_), gravity);
        }
      }
    }
    if (!wraps) {
      cycleTime_ = segEnd;
      break;
    }
    remaining -= toEnd;
    // When the count runs out, the rest of the step emits nothing. For the shortest cycle, 0.01 s,
    // that is after 10 s.
    --cyclesLeft;
    if (main_.looping) {
      cycleTime_ = 0.0f;
    } else {
      cycleTime_ = duration;
      emitting_ = false;
    }
  }
}

void ParticleSystem::Advance(float deltaTime) {
  if (state_ == State::Paused) return;
  const float dt = deltaTime * std::max(0.0f, main_.simulationSpeed);
  if (dt <= 0.0f) return;
  const Vec2 g = Gravity();
  for (Particle& p : particles_) Integrate(p, dt, g);
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (state_ == State::Playing) {
    // Emission comes after the ageing above: Spawn has already moved newborns by their own age,
    // and the places of the dead are free under the cap again.
    EmitOver(dt, g);
    // A finished single cycle stops once its last particle is gone.
    if (!emitting_ && particles_.empty()) state_ = State::Stopped;
  }
  UpdateBounds();
}

}  // namespace sprigel::engine
