/*
 * Tests how scenes replace one another, at once or in the background. A scene is registered under
 * a name with a function that builds its objects and, optionally, one that reports how far its
 * preparation has come. LoadScene and LoadSceneAsync only make a request, and the change happens
 * while later frames run. Recorder logs show which objects woke, kept running or were destroyed.
 */
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/recording_component.hpp"

#include <gtest/gtest.h>

namespace sprigel::engine {
namespace {

using testing::Log;
using testing::Only;
using testing::Recorder;

struct Engine {
  EngineContext context;
  EngineLoop loop{context};
  SceneManager& scenes() { return context.scenes(); }
  void Frame() { loop.Step(1.0 / 60, false); }
};

TEST(SceneLoad, LoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsSurvivors) {
  Log log;  // outlives the engine, whose shutdown still writes to it
  Engine e;
  e.scenes().RegisterScene("Game", [&log](Scene&, EngineContext& engine) {
    engine.CreateGameObject("controller").AddComponent<Recorder>(log, "game");
  });
  GameObject& boot = e.context.CreateGameObject("boot");
  boot.AddComponent<Recorder>(log, "boot");
  GameObject& root = e.context.CreateGameObject("Main");
  GameObject& rootChild = e.context.CreateGameObject("Porting", &root.transform());
  // Called on the child, but the root moves too, so the root's handle outlives the load while the
  // boot object's does not.
  e.context.DontDestroyOnLoad(rootChild);  // takes its whole hierarchy along
  Handle<GameObject> bootHandle(boot);
  Handle<GameObject> rootHandle(root);
  e.Frame();

  e.scenes().LoadScene("Game");
  EXPECT_EQ(e.scenes().GetActiveScene().name(), "Untitled") << "nothing changes before the end of the frame";
  e.Frame();
  EXPECT_EQ(e.scenes().GetActiveScene().name(), "Game");
  EXPECT_FALSE(bootHandle.alive());
  ASSERT_TRUE(rootHandle.alive());
  EXPECT_EQ(&rootHandle->scene(), &e.scenes().dontDestroyOnLoadScene());
  EXPECT_NE(e.scenes().Find("Porting"), nullptr);
  // The new scene's objects wake in the frame that switches scenes but do not start in it.
  EXPECT_EQ(Only(log, "game."), (Log{"game.Awake", "game.OnEnable"}));
  EXPECT_EQ(Only(log, "boot.OnDestroy").size(), 1u);
  e.scenes().LoadScene("Nowhere");  // unknown: logged and ignored
  e.Frame();
  EXPECT_EQ(e.scenes().GetActiveScene().name(), "Game");
}

TEST(SceneLoad, AsyncLoadReportsProgressAndWaitsForActivation) {
  Log log;  // outlives the engine, whose shutdown still writes to it
  Engine e;
  int prepareCalls = 0;
  // The last argument is the preparation step, called once a frame. It returns 0.25, 0.5, 0.75 and
  // 1, and the reported progress is 0.9 times that, so the first frame shows 0.225.
  e.scenes().RegisterScene(
      "Game",
      [&log](Scene& scene, EngineContext& engine) {
        EXPECT_FALSE(scene.isLoaded());
        engine.CreateGameObject("controller").AddComponent<Recorder>(log, "game");
      },
      [&prepareCalls] { return static_cast<float>(++prepareCalls) / 4.0f; });
  e.context.CreateGameObject("loader").AddComponent<Recorder>(log, "loader");

  auto op = e.scenes().LoadSceneAsync("Game");
  ASSERT_NE(op, nullptr);
  // Must be set before the frames run, or the scene would be activated as soon as it was ready.
  op->SetAllowSceneActivation(false);
  bool completed = false;
  op->OnCompleted([&] { completed = true; });

  std::vector<float> progress;
  for (int i = 0; i < 8; ++i) {
    e.Frame();
    progress.push_back(op->progress());
  }
  // Prepared over four frames (built on the fourth), then waiting at 0.9.
  const std::vector<float> expected{0.225f, 0.45f, 0.675f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f};
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(progress[i], expected[i], 1e-6) << "frame " << i;
  EXPECT_FALSE(op->isDone());
  EXPECT_FALSE(completed);
  EXPECT_EQ(Only(log, "game.").size(), 0u) << "objects of a scene not yet activated do not wake";
  EXPECT_EQ(Only(log, "loader.Update").size(), 8u) << "the loading scene keeps running";
  // The controller has been built by now, but a search by name does not see it until its scene is
  // activated.
  EXPECT_EQ(e.scenes().Find("controller"), nullptr);

  op->SetAllowSceneActivation(true);
  // One frame is enough to activate the scene, complete the operation, run the callback and
  // destroy the old scene's objects.
  e.Frame();
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(e.scenes().GetActiveScene().name(), "Game");
  EXPECT_EQ(Only(log, "game."), (Log{"game.Awake", "game.OnEnable"}));
  EXPECT_EQ(Only(log, "loader.OnDestroy").size(), 1u);
  // An unknown name gives no operation, so callers have to check for null.
  EXPECT_EQ(e.scenes().LoadSceneAsync("Nowhere"), nullptr);
}

}  // namespace
}  // namespace sprigel::engine
