/*
 * Drives particle systems through fixed time steps and checks how many particles live, where they
 * are and which quads they become. Emitters start with zero speed, a fixed seed and, by default, a
 * long lifetime, so a test changes only the settings it is about. Emit adds particles at once,
 * Advance moves emission and particles on in time, and RenderFrame turns them into draw calls that
 * the renderer records. One test lets the engine loop do the stepping instead, to check which
 * clock is used.
 */
#include "engine/render/particle_system.hpp"

#include "engine/core/engine_loop.hpp"
#include "engine/render/render_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace sprigel::engine::testing {
namespace {

class ParticleSystemTest : public RenderFixture {
 protected:
  // A looping emitter that plays from creation; lifetimes long enough to outlast the tests.
  ParticleSystem& Add(float rate, float lifetime = 100.0f) {
    auto& ps = engine.CreateGameObject("particles").AddComponent<ParticleSystem>();
    ps.emission().rateOverTime = rate;
    ps.main().startLifetime = lifetime;
    ps.main().startSpeed = 0.0f;
    ps.SetRandomSeed(7);
    return ps;
  }
  // Takes a whole number of equal steps. The quotient is rounded because a float division such as
  // 0.5 / 0.01 may come out just under 50, and truncating it would lose a step.
  static void Run(ParticleSystem& ps, float seconds, float step) {
    const int steps = static_cast<int>(std::lround(seconds / step));
    for (int i = 0; i < steps; ++i) ps.Advance(step);
  }
};

TEST_F(ParticleSystemTest, EmissionCountsFollowTheRateWhateverTheStep) {
  struct Case {
    float rate, seconds, step;
    int expected;
  };
  const Case cases[] = {
      {10.0f, 1.0f, 1.0f / 60.0f, 10}, {10.0f, 2.0f, 1.0f / 60.0f, 20}, {10.0f, 2.0f, 0.5f, 20},
      {60.0f, 1.0f, 1.0f / 60.0f, 60}, {7.5f, 2.0f, 0.02f, 15},         {0.0f, 3.0f, 0.1f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "rate " << c.rate << " step " << c.step);
    auto& ps = Add(c.rate);
    ps.main().duration = 0.7f;  // several cycles: the rate carries over
    Run(ps, c.seconds, c.step);
    // One particle either way is allowed, as summed float steps can end just before or after the
    // moment the next one is due.
    EXPECT_NEAR(ps.particleCount(), c.expected, 1);
  }
}

TEST_F(ParticleSystemTest, BurstsFireOncePerCycleAndMaxParticlesCaps) {
  auto& ps = Add(0.0f);
  ps.main().duration = 1.0f;
  // Each entry reads time, count, cycles and interval: the second fires 5 particles at 0.5, 0.6
  // and 0.7. Up to 1.01 that makes 30 + 15, plus 30 more as the loop restarts at 1.0.
  ps.emission().bursts = {{0.0f, 30, 1, 0.0f}, {0.5f, 5, 3, 0.1f}};
  ps.Advance(0.01f);
  EXPECT_EQ(ps.particleCount(), 30);
  Run(ps, 0.5f, 0.01f);  // to 0.51: the second burst's first cycle
  EXPECT_EQ(ps.particleCount(), 35);
  Run(ps, 0.5f, 0.01f);  // past the loop: both bursts complete, the first again
  EXPECT_EQ(ps.particleCount(), 30 + 15 + 30);
  // One big step fires everything in between.
  auto& big = Add(0.0f);
  big.main().duration = 1.0f;
  big.emission().bursts = {{0.0f, 30, 1, 0.0f}, {0.5f, 5, 3, 0.1f}};
  big.Advance(1.01f);
  EXPECT_EQ(big.particleCount(), 75);

  auto& capped = Add(1000.0f);
  capped.main().maxParticles = 50;
  Run(capped, 1.0f, 0.1f);
  EXPECT_EQ(capped.particleCount(), 50);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifeAndAOneShotStops) {
  auto& ps = Add(0.0f, 0.5f);
  ps.main().looping = false;
  ps.main().duration = 0.2f;
  ps.emission().bursts = {{0.0f, 10, 1, 0.0f}};
  Run(ps, 0.48f, 0.02f);
  EXPECT_EQ(ps.particleCount(), 10);
  // Emission ended with the 0.2 second cycle, but the system counts as playing while its particles
  // live. They die at 0.5, between this check and the one at 0.52.
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_FALSE(ps.isEmitting());
  Run(ps, 0.04f, 0.02f);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_TRUE(ps.isStopped());
  // Playing again starts a new cycle.
  ps.Play();
  ps.Advance(0.01f);
  EXPECT_EQ(ps.particleCount(), 10);
}

TEST_F(ParticleSystemTest, GravityIsExactForAnyStep) {
  // One step of a whole second must land where sixty small ones do, at 2 - 4.905 = -2.905. Moving
  // by the velocity at the end of the step would give 2 - 9.81 = -7.81 for the big step.
  for (float step : {1.0f, 0.1f, 1.0f / 60.0f}) {
    auto& ps = Add(0.0f);
    ps.main().gravityModifier = 1.0f;
    ps.main().startSpeed = 2.0f;  // straight up along the cone's axis
    ps.shape().shapeType = ParticleShapeType::Point;
    ps.Emit(1);
    Run(ps, 1.0f, step);
    ASSERT_EQ(ps.particleCount(), 1);
    const auto& p = ps.particles()[0];
    EXPECT_NEAR(p.position.y, 2.0f - 0.5f * 9.81f, 1e-3f);
    EXPECT_NEAR(p.velocity.y, 2.0f - 9.81f, 1e-3f);
    EXPECT_NEAR(p.position.x, 0.0f, 1e-5f);
  }
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOnClearRemovesThem) {
  auto& ps = Add(10.0f);
  Run(ps, 1.0f, 0.1f);
  ASSERT_EQ(ps.particleCount(), 10);
  // An explicit stop ends playing at once, even with ten particles alive, unlike a one-shot that
  // runs out.
  ps.Stop();
  EXPECT_FALSE(ps.isPlaying());
  Run(ps, 1.0f, 0.1f);
  EXPECT_EQ(ps.particleCount(), 10);
  ps.Play();
  Run(ps, 0.5f, 0.1f);
  EXPECT_EQ(ps.particleCount(), 15);
  ps.Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_TRUE(ps.isStopped());
  ps.Play();
  Run(ps, 0.5f, 0.1f);
  ps.Clear();
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_TRUE(ps.isPlaying());
  // Paused systems neither emit nor move.
  Run(ps, 0.3f, 0.1f);
  ps.Pause();
  Run(ps, 1.0f, 0.1f);
  EXPECT_EQ(ps.particleCount(), 3);
  ps.Play();
  Run(ps, 0.1f, 0.1f);
  EXPECT_EQ(ps.particleCount(), 4);
}

TEST_F(ParticleSystemTest, SimulationSpeedScalesTimeAndSeedsRepeat) {
  auto& slow = Add(20.0f, 3.0f);
  auto& fast = Add(20.0f, 3.0f);
  for (ParticleSystem* ps : {&slow, &fast}) {
    ps->main().startSpeed = FloatRange(1.0f, 4.0f);
    ps->main().gravityModifier = 0.3f;
  }
  // fast takes 50 steps worth 0.04 s each and slow 100 of 0.02 s, so both reach 2 s and 40
  // particles. Births come every 0.05 s and can fall inside a step; positions agree to 1e-3 only
  // if a newborn particle moves for just the rest of that step.
  fast.main().simulationSpeed = 2.0f;
  Run(slow, 2.0f, 0.02f);
  Run(fast, 1.0f, 0.02f);
  ASSERT_EQ(slow.particleCount(), 40);
  ASSERT_EQ(fast.particleCount(), 40);
  for (int i = 0; i < 40; ++i) {
    EXPECT_NEAR(slow.particles()[static_cast<std::size_t>(i)].position.x,
                fast.particles()[static_cast<std::size_t>(i)].position.x, 1e-3f);
    EXPECT_NEAR(slow.particles()[static_cast<std::size_t>(i)].position.y,
                fast.particles()[static_cast<std::size_t>(i)].position.y, 1e-3f);
  }
  // Another seed draws other particles.
  auto& other = Add(20.0f, 3.0f);
  other.main().startSpeed = FloatRange(1.0f, 4.0f);
  other.main().gravityModifier = 0.3f;
  other.SetRandomSeed(8);
  Run(other, 2.0f, 0.02f);
  EXPECT_NE(other.particles()[0].position.y, slow.particles()[0].position.y);
}

TEST_F(ParticleSystemTest, LocalParticlesMoveWithTheEmitterWorldOnesStay) {
  auto& local = Add(0.0f);
  auto& world = Add(0.0f);
  world.main().simulationSpace = ParticleSystemSimulationSpace::World;
  for (ParticleSystem* ps : {&local, &world}) {
    ps->shape().shapeType = ParticleShapeType::Point;
    ps->transform().SetPosition({1.0f, 0.0f, 0.0f});
    ps->Emit(1);
    // Moving the emitter after the emission tells the two spaces apart. Speed is zero, so a lone
    // particle's bounds are centred on where its space puts it.
    ps->transform().SetPosition({4.0f, 0.0f, 0.0f});
    ps->Advance(0.1f);
  }
  EXPECT_NEAR(local.worldBounds().center().x, 4.0f, 1e-4f);
  EXPECT_NEAR(world.worldBounds().center().x, 1.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, ShapesEmitInsideThemselves) {
  struct Case {
    ParticleShapeType type;
    float maxX, maxY;
  };
  const Case cases[] = {{ParticleShapeType::Circle, 2.0f, 2.0f},
                        {ParticleShapeType::Box, 3.0f, 0.5f},
                        {ParticleShapeType::Cone, 2.0f, 0.0f},
                        {ParticleShapeType::Point, 0.0f, 0.0f}};
  for (const Case& c : cases) {
    auto& ps = Add(0.0f);
    ps.shape().shapeType = c.type;
    ps.shape().radius = 2.0f;
    ps.shape().boxSize = {6.0f, 1.0f};
    // No Advance follows, so the positions are the emission points themselves.
    ps.Emit(200);
    for (const auto& p : ps.particles()) {
      EXPECT_LE(std::fabs(p.position.x), c.maxX + 1e-5f);
      EXPECT_LE(std::fabs(p.position.y), c.maxY + 1e-5f);
      // The corner (2, 2) would pass both limits above, so the circle needs a distance check as
      // well.
      if (c.type == ParticleShapeType::Circle) {
        EXPECT_LE(p.position.magnitude(), 2.0f + 1e-5f);
      }
    }
  }
}

TEST_F(ParticleSystemTest, FramesAdvanceOnScaledTimeUnlessAskedOtherwise) {
  auto& scaled = Add(10.0f);
  auto& unscaled = Add(10.0f);
  unscaled.main().useUnscaledTime = true;
  engine.time().SetTimeScale(0.0f);
  EngineLoop loop(engine);
  for (int i = 0; i < 30; ++i) loop.Step(1.0 / 60.0, false);
  EXPECT_EQ(scaled.particleCount(), 0);
  // Thirty steps of 1/60 s are 0.5 s of unscaled time, which at 10 per second gives 5 particles.
  EXPECT_EQ(unscaled.particleCount(), 5);
}

TEST_F(ParticleSystemTest, ColourAndSizeOverLifeReachTheQuads) {
  auto& ps = Add(0.0f, 1.0f);
  ps.shape().shapeType = ParticleShapeType::Point;
  ps.main().startSize = 2.0f;
  ps.main().startColorMin = ps.main().startColorMax = Color::Red();
  ps.colorOverLifetime().enabled = true;
  ps.colorOverLifetime().color = ColorGradient::Fade(Color::White(), Color::White().WithAlpha(0.0f));
  ps.sizeOverLifetime().enabled = true;
  ps.sizeOverLifetime().start = 1.0f;
  ps.sizeOverLifetime().end = 0.0f;
  ps.Emit(1);
  // A quarter of the one-second life leaves both the alpha and the size factor at 0.75. The
  // expected values also rely on RenderFrame not moving the particles on in time.
  ps.Advance(0.25f);
  RenderFrame();
  ASSERT_EQ(renderer.calls.size(), 1u);
  const auto& v = renderer.calls[0].vertices;
  ASSERT_EQ(v.size(), 4u);
  EXPECT_TRUE(NearColor(v[0].color, {1.0f, 0.0f, 0.0f, 0.75f}, 1e-4f));
  // 2 units x 0.75 = 1.5 units = 15 pixels.
  EXPECT_NEAR(v[1].position.x - v[0].position.x, 15.0f, 1e-3f);
  // Pixel rows count downwards, so vertex 3 lies above vertex 0.
  EXPECT_NEAR(v[0].position.y - v[3].position.y, 15.0f, 1e-3f);
}

TEST_F(ParticleSystemTest, StretchedParticlesLieAlongTheirVelocity) {
  auto& ps = Add(0.0f);
  ps.shape().shapeType = ParticleShapeType::Point;
  ps.shape().direction = {0.0f, -1.0f};  // rain
  ps.main().startSpeed = 10.0f;
  ps.main().startSize = 0.1f;
  ps.rendererModule().renderMode = ParticleRenderMode::Stretch;
  ps.rendererModule().lengthScale = 1.0f;
  // The length is size times lengthScale plus speed times velocityScale: 0.1 * 1 + 10 * 0.1 = 1.1
  // units, or 11 pixels at 10 pixels per unit.
  ps.rendererModule().velocityScale = 0.1f;
  ps.Emit(1);
  RenderFrame();
  ASSERT_EQ(renderer.calls.size(), 1u);
  const auto& v = renderer.calls[0].vertices;
  // 0.1 wide and 0.1 + 1.0 long: 1 x 11 pixels.
  EXPECT_NEAR(std::fabs(v[0].position.x - v[1].position.x), 1.0f, 1e-3f);
  EXPECT_NEAR(std::fabs(v[0].position.y - v[3].position.y), 11.0f, 1e-3f);
}

}  // namespace
}  // namespace sprigel::engine::testing
