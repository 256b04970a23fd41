/*
 * Registers a builder for the game scene, which runs on each load and makes the camera, then the
 * screen manager, then the start-up component that drives them.
 */
#include "app/root/game_scene.hpp"

#include "app/root/screen_manager_objects.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "screens/main_screens.hpp"

#include <cstdint>
#include <string>

namespace sprigel {

namespace {

constexpr std::uint32_t kSky = 0x92C5FC;

void BuildGameScene(engine::EngineContext& engine, const MainStartupOptions& options) {
  engine::GameObject& cameraObject = engine.CreateGameObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
  camera.SetOrthographicSize(5.4f);
  camera.SetBackgroundColor(engine::Color::FromRgb(kSky));
  // MainStartup must share the object with Main, since it looks the screen manager up there; by
  // now the holders and loader are linked.
  BuildScreenManager(engine).gameObject().AddComponent<MainStartup>(options);
}

}  // namespace

void RegisterGameScene(engine::EngineContext& engine, MainStartupOptions options) {
  // The lambda owns the options and each build copies them, so a reload starts from the same
  // values.
  engine.scenes().RegisterScene(std::string(kGameScene),
                                [options = std::move(options)](engine::Scene&, engine::EngineContext& e) {
                                  BuildGameScene(e, options);
                                });
}

}  // namespace sprigel
