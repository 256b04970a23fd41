#pragma once

// The settings of a ParticleSystem, grouped as the system's modules: the main
// settings, emission, the emitter shape, colour and size over a particle's
// life, and how particles are drawn.

#include "engine/core/math.hpp"
#include "engine/render/sprite.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace sprigel::engine {

// A value drawn uniformly between two ends for each particle (equal ends: a constant).
struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;
  constexpr FloatRange() = default;
  constexpr FloatRange(float value) : min(value), max(value) {}  // NOLINT: a constant converts implicitly
  constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

// Colour keys over 0..1 (a particle's life), interpolated linearly; no keys is white.
struct ColorGradient {
  struct Key {
    float time = 0.0f;
    Color color;
  };
  std::vector<Key> keys;  // in increasing time

  Color Evaluate(float t) const;
  static ColorGradient Fade(Color from, Color to) { return {{{0.0f, from}, {1.0f, to}}}; }
};

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };
enum class ParticleShapeType { Point, Circle, Box, Cone };
enum class ParticleRenderMode { Billboard, Stretch };

struct ParticleMainModule {
  float duration = 5.0f;  // seconds of one emission cycle
  bool looping = true;
  bool playOnAwake = true;
  FloatRange startLifetime{5.0f};
  FloatRange startSpeed{5.0f};       // along the shape's direction
  FloatRange startSize{1.0f};        // world units
  FloatRange startRotation{0.0f};    // degrees
  FloatRange angularVelocity{0.0f};  // degrees per second
  // Each particle's colour is drawn between these two.
  Color startColorMin = Color::White();
  Color startColorMax = Color::White();
  // Added to the shape's velocity, each axis drawn between the two (simulation space).
  Vec2 startVelocityMin{};
  Vec2 startVelocityMax{};
  float gravityModifier = 0.0f;  // times 9.81 units/s² downwards in the world
  ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
  float simulationSpeed = 1.0f;
  bool useUnscaledTime = false;
  int maxParticles = 1000;
};

struct ParticleBurst {
  float time = 0.0f;  // into each cycle
  int count = 10;
  int cycles = 1;
  float interval = 0.01f;  // between cycles
};

struct ParticleEmissionModule {
  bool enabled = true;
  float rateOverTime = 10.0f;  // particles per second
  std::vector<ParticleBurst> bursts;
};

struct ParticleShapeModule {
  ParticleShapeType shapeType = ParticleShapeType::Cone;
  float radius = 1.0f;  // circle and cone
  float angle = 25.0f;  // cone: half the opening, degrees
  Vec2 boxSize{1.0f, 1.0f};
  Vec2 direction{0.0f, 1.0f};  // cone, box and point: the direction of emission (local)
  bool fromEdge = false;       // circle: emit from the rim only
};

struct ParticleColorOverLifetimeModule {
  bool enabled = false;
  ColorGradient color;  // multiplies the start colour
};

struct ParticleSizeOverLifetimeModule {
  bool enabled = false;
  float start = 1.0f;  // multipliers of the start size at birth and death
  float end = 1.0f;
};

struct ParticleRendererModule {
  std::shared_ptr<const Sprite> sprite;  // none: plain coloured squares
  ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
  float lengthScale = 2.0f;    // stretch: length in sizes
  float velocityScale = 0.0f;  // stretch: extra length per unit of speed
};

}  // namespace sprigel::engine
