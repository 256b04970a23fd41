/*
 * Fills the intro and loading scenes with objects in code and registers both builders with the
 * engine's scene list. The intro names the loading scene as its successor. What the loading scene
 * opens next comes from a small route record kept as an engine service: LoadThroughLoader writes a
 * scene name there and then loads the loading scene, whose builder takes the name out and puts the
 * game scene back. A load that bypasses LoadThroughLoader therefore leads to the game scene.
 */
#include "app/root/boot_scenes.hpp"

#include "app/root/game_scene.hpp"
#include "app/root/loader_scene.hpp"
#include "app/root/logo_clip.hpp"
#include "app/root/video_intro.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/video/video_player.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace sprigel {

namespace {

constexpr std::uint32_t kPaper = 0xFFF8E7;  // the colour of every loader of the game
constexpr std::uint32_t kInk = 0x3B2A1E;
constexpr std::uint32_t kLeaf = 0x6DBF4B;

// The scene the next loading scene loads; the game scene unless told otherwise.
struct LoaderRoute {
  // This default serves the intro, which goes to the loading scene without writing a route.
  std::string next = std::string(kGameScene);
};

// The references stay usable after BootCanvas returns because the engine holds the objects; the
// struct owns neither.
struct BootStage {
  engine::GameObject& camera;
  engine::GameObject& canvas;
};

// Gives both scenes the same camera and canvas, differing just in the clear colour: black behind
// the clip, paper behind the bar.
BootStage BootCanvas(engine::EngineContext& engine, std::uint32_t clear) {
  engine::GameObject& cameraObject = engine.CreateGameObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
  camera.SetOrthographicSize(5.4f);
  camera.SetBackgroundColor(engine::Color::FromRgb(clear));
  engine::GameObject& canvas = engine.CreateGameObject("Canvas");
  canvas.AddComponent<engine::ui::Canvas>();
  engine::ui::EnsureRectTransform(canvas);
  return {cameraObject, canvas};
}

// Adds a flat colour stretched over its parent. It takes no pointer hits, so it cannot block what
// lies under it.
engine::GameObject& Panel(engine::GameObject& parent, const std::string& name, std::uint32_t rgb) {
  engine::GameObject& go = parent.engine().CreateGameObject(name, &parent.transform());
  engine::ui::EnsureRectTransform(go).Stretch();
  auto& image = go.AddComponent<engine::ui::Image>();
  image.SetColor(engine::Color::FromRgb(rgb));
  image.SetRaycastTarget(false);
  return go;
}

engine::ui::Image& Bar(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                       std::uint32_t rgb) {
  engine::GameObject& go = parent.engine().CreateGameObject(name, &parent.transform());
  auto& rect = engine::ui::EnsureRectTransform(go);
  rect.SetSizeDelta(size);
  // The same offset for each bar keeps border, back and fill stacked on one another.
  rect.SetAnchoredPosition({0.0f, -40.0f});
  auto& image = go.AddComponent<engine::ui::Image>();
  image.SetColor(engine::Color::FromRgb(rgb));
  image.SetRaycastTarget(false);
  return image;
}

void BuildIntro(engine::EngineContext& engine, const BootOptions& options) {
  engine::GameObject& canvas = BootCanvas(engine, 0x000000).canvas;
  engine::GameObject& back = Panel(canvas, "goBlackBack", 0x000000);

  // The clip fills the reference canvas (16:9), the player on the same object.
  engine::GameObject& video = engine.CreateGameObject("Video", &canvas.transform());
  engine::ui::EnsureRectTransform(video).SetSizeDelta({1920.0f, 1080.0f});
  // The player comes before the picture because the picture shows the texture the player supplies.
  auto& player = video.AddComponent<engine::VideoPlayer>();
  auto& picture = video.AddComponent<engine::ui::RawImage>();
  picture.SetTexture(player.targetTexture());
  picture.SetRaycastTarget(false);

  // This cover starts opaque, in the same paper colour the loading scene clears to, so passing
  // from one to the other need not change the background.
  engine::GameObject& loader = Panel(canvas, "loader", kPaper);
  loader.AddComponent<engine::ui::CanvasGroup>().SetAlpha(1.0f);

  // The pointers below are set once AddComponent has returned, so VideoIntro's constructor cannot
  // use them; what it needs at construction travels in Options.
  auto& intro = engine.CreateGameObject("VideoIntro")
                    .AddComponent<VideoIntro>(VideoIntro::Options{
                        options.assetsDir, std::string(kLoaderScene), options.showCursor});
  intro.vp = &player;
  intro.loader = &loader;
  intro.goBlackBack = &back;
  intro.videoHollowmere = MakeLogoClip(LogoArtFolderIn(options.assetsDir), options.artCacheDir);
}

void BuildLoader(engine::EngineContext& engine, const BootOptions& options) {
  // Either this builder or LoadThroughLoader may run first, so each creates the service when it is
  // absent.
  LoaderRoute& route = engine.service<LoaderRoute>() != nullptr
                           ? *engine.service<LoaderRoute>()
                           : engine.SetService(std::make_unique<LoaderRoute>());
  // Taking the name also resets the route. After a load of scene "X", a later direct load of the
  // loading scene goes to the game scene, not to "X" again.
  const std::string next = std::exchange(route.next, std::string(kGameScene));
  const BootStage stage = BootCanvas(engine, kPaper);
  engine::GameObject& canvas = stage.canvas;
  engine::GameObject& loader = engine.CreateGameObject("loader", &canvas.transform());
  engine::ui::EnsureRectTransform(loader).Stretch();
  // Starts invisible over the paper background; LoaderScene receives this object below.
  loader.AddComponent<engine::ui::CanvasGroup>().SetAlpha(0.0f);

  engine::GameObject& text = engine.CreateGameObject("txtLoading", &loader.transform());
  auto& textRect = engine::ui::EnsureRectTransform(text);
  textRect.SetSizeDelta({900.0f, 90.0f});
  textRect.SetAnchoredPosition({0.0f, 40.0f});
  auto& label = text.AddComponent<engine::ui::Text>();
  label.SetFontSize(56);
  label.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  label.SetColor(engine::Color::FromRgb(kInk));
  label.SetRaycastTarget(false);

  // The order is border, back, fill. The border is 824 by 52 and the back 812 by 40, which leaves
  // a rim of (824 - 812) / 2 = 6 units on each side.
  Bar(loader, "imgBarBorder", {824.0f, 52.0f}, kInk);
  Bar(loader, "imgBarBack", {812.0f, 40.0f}, 0xE9DDBF);
  // The fill has the back's full size and shows a part of itself instead of being resized: an
  // amount of 0.5 uncovers the left 406 of its 812 units. It begins at 0, an empty bar.
  auto& fill = Bar(loader, "barra", {812.0f, 40.0f}, kLeaf);
  fill.SetType(engine::ui::ImageType::Filled);
  fill.SetFillOrigin(engine::ui::FillOrigin::Left);
  fill.SetFillAmount(0.0f);

  auto& scene = engine.CreateGameObject("LoaderScene").AddComponent<LoaderScene>(next, options.showCursor);
  scene.loader = &loader;
  scene.barra = &fill;
  scene.txtLoading = &label;
  scene.goMainCamera = &stage.camera;
}

}  // namespace

// Each builder keeps its own copy of the options, since it runs when its scene loads, after this
// call has returned, and may run again for later loads.
void RegisterBootScenes(engine::EngineContext& engine, BootOptions options) {
  engine.scenes().RegisterScene(
      std::string(kIntroScene),
      [options](engine::Scene&, engine::EngineContext& e) { BuildIntro(e, options); });
  engine.scenes().RegisterScene(
      std::string(kLoaderScene),
      [options](engine::Scene&, engine::EngineContext& e) { BuildLoader(e, options); });
}

// The route is written before the load is asked for, so the builder finds it whenever it runs. The
// name is copied, so the caller's text need not outlive the call; if two calls come before the
// builder runs, the later name wins.
void LoadThroughLoader(engine::EngineContext& engine, std::string_view scene) {
  LoaderRoute* route = engine.service<LoaderRoute>();
  if (route == nullptr) route = &engine.SetService(std::make_unique<LoaderRoute>());
  route->next = std::string(scene);
  engine.scenes().LoadScene(kLoaderScene);
}

}  // namespace sprigel
