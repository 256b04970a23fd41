// The quality levels by name and what each costs: the particles an emitter makes, the art's
// highest pixel scale and the occlusion culler, applied as soon as a level is set.

#include "engine/core/quality_settings.hpp"

#include "engine/assets/art_rescaler.hpp"
#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_world.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace sprigel::engine {
namespace {

namespace fs = std::filesystem;

// One row of expected results for a level. The two counts are what is left of 100 particles, so
// they read as percentages: Medium keeps 65 of a burst of 100.
struct LevelCase {
  QualityLevel level;
  const char* name;
  int burst;     // of a burst of 100
  int rate;      // of 50 a second, over two seconds
  double scale;  // of the art at twice the reference size
};

constexpr LevelCase kLevels[] = {
    {QualityLevel::Low, "low", 35, 35, 0.75},
    {QualityLevel::Medium, "medium", 65, 65, 1.5},
    {QualityLevel::High, "high", 100, 100, 2.0},
};

TEST(QualitySettings, NamesReadBackAndUnknownOnesAreRefused) {
  for (const LevelCase& c : kLevels) {
    EXPECT_EQ(QualitySettings::Name(c.level), c.name);
    EXPECT_EQ(QualitySettings::FromName(c.name), c.level);
  }
  // A name that matches no level gives an empty optional, not a fallback level.
  EXPECT_FALSE(QualitySettings::FromName("ultra").has_value());
  EXPECT_FALSE(QualitySettings::FromName("").has_value());
}

TEST(QualitySettings, EachLevelChangesTheParticlesMadeAndTheArtsPixelScale) {
  const fs::path art = fs::temp_directory_path() / fmt::format("sprigel-quality-{}", ::getpid());
  fs::create_directories(art);
  // The unnamed stream closes at the end of this statement, so the file is complete before a
  // library reads the folder.
  std::ofstream(art / "box.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
      <rect width="40" height="20" fill="#FF0000"/></svg>)";
  for (const LevelCase& c : kLevels) {
    SCOPED_TRACE(c.name);
    // A new engine for each level, so no particles or services carry over from the level before.
    EngineContext engine;
    EngineLoop loop(engine);
    SpriteLibrary::Options options;
    options.artFolder = art;
    options.threads = 1;
    auto& library = SpriteLibrary::Install(engine, options);
    auto& rescaler = engine.SetService(std::make_unique<ArtRescaler>(ArtRescaler::Options{0.0, false}));
    rescaler.Add(library, options);
    QualitySettings::Of(engine).SetLevel(c.level);

    auto& bursts = engine.CreateGameObject("bursts").AddComponent<ParticleSystem>();
    // Particles outlive the two simulated seconds, so the count at the end is the number made.
    bursts.main().startLifetime = 100.0f;
    bursts.main().maxParticles = 100;
    bursts.emission().rateOverTime = 0.0f;
    bursts.emission().bursts = {{0.0f, 100, 1, 0.0f}};
    auto& stream = engine.CreateGameObject("stream").AddComponent<ParticleSystem>();
    stream.main().startLifetime = 100.0f;
    stream.main().duration = 10.0f;
    stream.emission().rateOverTime = 50.0f;
    // 100 steps of 0.02 s make two seconds: 50 a second gives 100 particles at High and about 35
    // at Low.
    for (int frame = 0; frame < 100; ++frame) loop.Step(0.02, false);

    EXPECT_EQ(bursts.particleCount(), c.burst);
    EXPECT_NEAR(stream.particleCount(), c.rate, 2);
    // Culling is expected on at all three levels, which is why the table has no column for it.
    EXPECT_TRUE(engine.renderWorld().occlusionCulling());
    // At twice the reference size High reaches the full 2.0, while Low stays at 0.75 and Medium at
    // 1.5. The library must report the same scale as the rescaler.
    rescaler.Update({3840, 2160}, 10.0);
    EXPECT_EQ(rescaler.scale(), c.scale);
    EXPECT_EQ(library.scale(), c.scale);
  }
  fs::remove_all(art);
}

}  // namespace
}  // namespace sprigel::engine
