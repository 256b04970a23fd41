#pragma once

// The game-over card over a booked life, headless: the interface of ScreensRun on a 1920 × 1080
// screen, a port layer on a fresh save folder stepped each frame, polaroid files of plain colours,
// a capture that saves the death polaroid as a file, and a videos folder of its own; a seeded life
// lived headless to read on the card; and a drawn screen for shots of it.

#include "screens_fixture.hpp"

#include "data/life_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/platform/headless/headless_platform.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "lib/textos.hpp"
#include "port/port_test_support.hpp"
#include "port/porting.hpp"
#include "screens/life_recap.hpp"
#include "screens/overlay_game_over.hpp"
#include "screens/overlay_waiting.hpp"
#include "screens/videos_folder.hpp"
#include "stage_harness/headless_life.hpp"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace sprigel::testing {

// The port's per-frame step, waiting for its worker as a frame's time would.
class PortPump : public engine::Component {
 public:
  void Update() override {
    if (Porting* porting = Porting::Instance()) Frame(porting->currentPorting());
  }
};

inline void WritePolaroid(const std::filesystem::path& saves, const std::string& name, std::uint32_t rgb) {
  std::filesystem::create_directories(saves / "polaroids");
  engine::Image(64, 64, 0xFF000000 | rgb).SavePng((saves / "polaroids" / name).string());
}

// Saves a yellow death polaroid, as the HUD's capture would save the card's square of the screen.
class FilePolaroidCapture : public PolaroidCapture {
 public:
  explicit FilePolaroidCapture(std::filesystem::path saves) : saves_(std::move(saves)) {}
  void Capture(engine::ui::RectTransform& /*rect*/, LifeData& life, RelationshipType relation,
               std::function<void()> onSaved) override {
    ++captures;
    WritePolaroid(saves_, "death.jpg", kDeathColour);
    PolaroidData shot;
    shot.gameMode = life.gameMode;
    shot.relationshipType = relation;
    shot.time = life.timeYears;
    shot.url = "death.jpg";
    life.polaroids.push_back(shot);
    onSaved();
  }
  static constexpr std::uint32_t kDeathColour = 0xFFD800;
  int captures = 0;

 private:
  std::filesystem::path saves_;
};

struct GameOverRun : ScreensRun {
  TempFolder saves;
  TempFolder videos;
  std::unique_ptr<Porting> porting;
  LifeData life;
  FilePolaroidCapture capture{saves.path()};
  std::string answer = "<none>";
  std::vector<std::string> openedUrls;

  void SetUp() override {
    ScreensRun::SetUp();
    engine::ui::UiSystem::Of(engine).SetFallbackScreenSize({1920.0f, 1080.0f});
    OverlayWaiting::RegisterTemplate(engine.resources());
    OverlayGameOver::RegisterTemplate(engine.resources());
    PortFolders folders;
    folders.saveDirOverride = saves.path().string();
    porting = Porting::Create(std::make_unique<StandalonePort>("sprigel", folders), "StandalonePort");
    ASSERT_NE(porting, nullptr);
    engine.CreateGameObject("Porting").AddComponent<PortPump>();
    Textos::SetResourceRoot(std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets");
    Textos::init("en", "Texts/texts-en");
    life.zevovaData = std::make_unique<ZevovaData>();
    life.zevovaData->name = "Pip";
    life.zevovaData->ageYears = 59.9f;
    life.zevovaData->strengthsAndWeaknesses = StrengthsAndWeaknesses::Confident;
    life.playTime = 700;
    life.timeYears = 59.9f;
  }
  void TearDown() override {
    ScreensRun::TearDown();
    Textos::Reset();
  }

  void AddPolaroid(const std::string& url, RelationshipType relation, float time, std::uint32_t rgb) {
    if (rgb != 0) WritePolaroid(saves.path(), url, rgb);
    PolaroidData shot;
    shot.relationshipType = relation;
    shot.time = time;
    shot.url = url;
    life.polaroids.push_back(shot);
  }

  GameOverRequest Request(GameOverCard card = {}) {
    GameOverRequest request;
    request.card = std::move(card);
    request.life = &life;
    request.capture = &capture;
    request.date = "2027-01-03";
    request.videosFolder = videos.path() / "Videos";
    request.openUrl = [this](const std::string& url) { openedUrls.push_back(url); };
    return request;
  }

  // Opens the card and runs until its buttons are enabled (or `seconds` pass).
  OverlayGameOver* Open(GameOverRequest request, float seconds = 5.0f) {
    ShowGameOver(*main, std::move(request), [this](const std::string& a) { answer = a; });
    for (float t = 0; t < seconds; t += 0.02f) {
      Frame();
      if (OverlayGameOver* card = Card(); card != nullptr && card->ButtonsEnabled()) return card;
    }
    return Card();
  }
  OverlayGameOver* Card() const {
    for (HMScreen* overlay : main->overlays()) {
      if (auto* card = dynamic_cast<OverlayGameOver*>(overlay)) return card;
    }
    return nullptr;
  }
  HMScreen* Top() const { return main->overlays().empty() ? nullptr : main->overlays().back(); }
  LifeRecap* Recap() const { return Card() == nullptr ? nullptr : Card()->_lifeRecap.get(); }

  // Screen points of a control's centre (origin bottom-left, y up).
  static engine::Vec2 CentreOf(engine::GameObject& object) {
    const auto corners = engine::ui::EnsureRectTransform(object).GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  void Click(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    const engine::Vec2 at = CentreOf(*object);
    Frame({engine::MouseMoveEvent{at}, engine::MouseButtonEvent{1, true, at}});
    Frame({engine::MouseButtonEvent{1, false, at}});
  }
  void Click(HMScreen* screen, const std::string& button) { Click(Child(screen, button)); }
  void Key(int scancode) {
    Frame({engine::KeyEvent{scancode, true}});
    Frame({engine::KeyEvent{scancode, false}});
  }
  // Frames, with real time for a worker, until `done` or `seconds` of real time.
  template <typename Done>
  bool RunUntil(Done done, float seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  static std::string TextOf(const engine::Handle<engine::ui::Text>& text) {
    return text.get() == nullptr ? std::string("<none>") : text->text();
  }
  // `life` becomes the record of a whole seeded life, lived headless with interactions.
  void LiveSeededLife(GameMode mode, int mission, std::uint64_t seed) {
    HeadlessLifeOptions options;
    options.mode = mode;
    options.mission = mission;
    options.seed = seed;
    options.interactions = true;
    options.inspect = [this](const LifeData& lived, const GameData&) { life = LifeData(lived.ToJson()); };
    RunHeadlessLife(options);
  }
};

// The card drawn on a headless 1920 × 1080 screen over a sky-blue stage; each shot also goes to
// $SPRIGEL_SHOTS_DIR when that is set.
struct GameOverShotRun : GameOverRun {
  engine::HeadlessPlatform platform{engine::HeadlessOptions{{1920, 1080}, {1920, 1080}, 1.0 / 60}};

  void SetUp() override {
    GameOverRun::SetUp();
    engine.SetRenderer(&platform.renderer());
    engine::GameObject& camera = engine.CreateGameObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>().SetBackgroundColor(engine::Color::FromRgb(0x8CC8E8));
  }
  void TearDown() override {
    engine.SetRenderer(nullptr);
    GameOverRun::TearDown();
  }
  engine::Image Shoot(const std::string& name) {
    loop.Run(platform, 1);
    engine::Image shot = platform.Capture();
    if (const char* dir = std::getenv("SPRIGEL_SHOTS_DIR")) {
      std::filesystem::create_directories(dir);
      shot.SavePng((std::filesystem::path(dir) / (name + ".png")).string());
    }
    return shot;
  }
};

}  // namespace sprigel::testing
