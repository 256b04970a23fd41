/*
 * Checks the chain from a pad type and a control to a picture on the screen. The first test stays
 * with files: SpriteName gives a name, the folder must hold an SVG of that name, and the SVG must
 * rasterise to something visible. The fixture then installs the rasterised drawings into a running
 * engine, where the screen manager hands them out and pad icons choose among them by the connected
 * pad.
 */
#include "screens/control_pictures.hpp"

#include "screens_fixture.hpp"

#include "engine/assets/svg_rasterizer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "input/hm_game_pad_icon.hpp"
#include "input/pad_prompts.hpp"
#include "lib/enum_traits.hpp"
#include "screens/ui_icon_bridge.hpp"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace sprigel {
namespace {

const std::filesystem::path kControls =
    ControlPictures::FolderIn(std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets");

// Opened as binary so the text arrives unchanged. A file that can't be opened yields an empty
// string, which is why the caller checks that it exists first.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Pixels that are more than faintly drawn.
int InkedPixels(const engine::Image& image) {
  // The shift leaves the pixel's top byte, its opacity; 0x81 counts and 0x80 does not.
  int inked = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) inked += (image.At(x, y) >> 24) > 0x80 ? 1 : 0;
  return inked;
}

TEST(ControlPictures, EveryControlOfEveryPadAndTheKeyboardHasADrawingThatRasterises) {
  std::set<std::string> used;
  for (ControlType kind : {ControlType::Keyboard, ControlType::GamePad, ControlType::Xbox,
                           ControlType::Playstation, ControlType::Switch}) {
    // Holds the names of one pad type, so two controls sharing a picture make it smaller than the
    // number of controls. The set outside the loop collects the names of all five types, where
    // sharing is allowed, and serves the folder check at the end.
    std::set<std::string> ofKind;
    for (Controls control : EnumTraits<Controls>::values) {
      SCOPED_TRACE(std::string(ToString(kind)) + " " + std::string(ToString(control)));
      const std::string name = ControlPictures::SpriteName(kind, control);
      ASSERT_FALSE(name.empty());
      ofKind.insert(name);
      used.insert(name);
      const auto file = kControls / (name + ".svg");
      ASSERT_TRUE(std::filesystem::exists(file)) << file;
      std::string error;
      const auto image = engine::SvgRasterizer::Rasterize(ReadAll(file), 1.0, &error);
      ASSERT_TRUE(image.has_value()) << error;
      EXPECT_GE(image->width(), 48);
      EXPECT_GE(image->height(), 48);
      // More than a quarter of the area must be inked: at 48 by 48, more than 576 of 2304 pixels.
      // A drawing that parses but comes out nearly blank fails here.
      EXPECT_GT(InkedPixels(*image), image->width() * image->height() / 4);
    }
    EXPECT_EQ(ofKind.size(), EnumTraits<Controls>::values.size()) << "two controls share a picture";
  }
  // The plain pad draws as the letter pad; phones show no pad pictures.
  EXPECT_EQ(ControlPictures::SpriteName(ControlType::GamePad, Controls::Walk),
            ControlPictures::SpriteName(ControlType::Xbox, Controls::Walk));
  EXPECT_EQ(ControlPictures::SpriteName(ControlType::Mobile, Controls::Walk), "");
  EXPECT_EQ(ControlPictures::SpriteName(ControlType::None, Controls::Walk), "");
  // No drawing in the folder is left without a control.
  for (const auto& entry : std::filesystem::directory_iterator(kControls)) {
    // The same check in reverse: a drawing whose name no pair of type and control produces is
    // reported.
    if (entry.path().extension() == ".svg") {
      EXPECT_TRUE(used.count(entry.path().stem().string())) << entry.path();
    }
  }
}

// The drawings rasterised into the engine's control pictures once the screen manager is up.
struct ControlPicturesRun : testing::ScreensRun {
  // The base comes first because Install needs the engine with its screen manager already up.
  void SetUp() override {
    ScreensRun::SetUp();
    engine::SpriteLibrary::Options options;
    options.artFolder = kControls;
    options.threads = 2;
    ControlPictures::Install(engine, options);
  }
  // The image lookup is set on PadPrompts itself and not on the fixture, so it is emptied here to
  // keep it from reaching into an engine that is gone.
  ~ControlPicturesRun() override { PadPrompts::SetImageLookup({}); }

  // An icon of `control` on the interface, as a screen's template makes it.
  engine::GameObject& Icon(Controls control) {
    engine::GameObject& go = engine.CreateGameObject("icon", &canvas.transform());
    engine::ui::EnsureRectTransform(go);
    // Kept inactive until its control is set, so the icon never goes live with another control.
    go.SetActive(false);
    go.AddComponent<engine::ui::Image>();
    go.AddComponent<UiIconBridge>();
    go.AddComponent<HMGamePadIcon>().control = control;
    go.SetActive(true);
    return go;
  }
  static std::string Shown(engine::GameObject& icon) {
    const auto& sprite = icon.GetComponent<engine::ui::Image>()->sprite();
    // A hidden icon and an icon without a sprite both read as "none".
    return icon.activeSelf() && sprite ? sprite->name : "none";
  }
};

TEST_F(ControlPicturesRun, TheScreenManagerHandsOutTheDrawingsAndAPlainPadGetsTheXboxOnes) {
  // The manager's own table is empty, so the pictures below can only come from the installed
  // service.
  ASSERT_TRUE(main->_controlImages.empty());
  ASSERT_EQ(engine.service<ControlPictures>()->images().size(),
            ControlPictures::kKinds.size() * EnumTraits<Controls>::values.size());
  const engine::Sprite* plain = main->GetControlImages(ControlType::GamePad, Controls::Walk);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->name, "control_xbox_walk");
  // The pointers are equal: the plain pad shares the Xbox sprite and has no copy of its own.
  EXPECT_EQ(plain, main->GetControlImages(ControlType::Xbox, Controls::Walk));
  EXPECT_EQ(main->GetControlImages(ControlType::Playstation, Controls::Hats)->name,
            "control_playstation_hats");
  EXPECT_EQ(main->GetControlImages(ControlType::Mobile, Controls::Walk), nullptr);
}

TEST_F(ControlPicturesRun, PadIconsShowThePictureOfThePadInUse) {
  engine::GameObject& hats = Icon(Controls::Hats);
  engine::GameObject& walk = Icon(Controls::Walk);
  Frame();
  EXPECT_EQ(Shown(hats), "none");  // no pad
  Frame({engine::PadDeviceEvent{1, true, engine::PadType::PlayStation, "DualSense"}});
  EXPECT_EQ(Shown(hats), "control_playstation_hats");
  // One pad leaves and another arrives within a single frame; the icons must end up on the new
  // one, whose unknown type falls back to the Xbox pictures.
  Frame({engine::PadDeviceEvent{1, false, engine::PadType::Other, {}},
         engine::PadDeviceEvent{2, true, engine::PadType::Other, "Arcade stick"}});
  EXPECT_EQ(Shown(walk), "control_xbox_walk");
  EXPECT_EQ(Shown(hats), "control_xbox_hats");
}

}  // namespace
}  // namespace sprigel
