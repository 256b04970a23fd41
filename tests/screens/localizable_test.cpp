/*
 * Checks how texts and images follow the chosen language, and how a bitmap font is sized to its
 * field. Textos holds the current table; loading another changes nothing on screen until
 * ResetTexts makes the LocalizableText components look their keys up again. LocalizableImg does
 * the same for pictures through ResetLang. The best-fit tests run apart from this, with a real
 * font, and let a frame pass for the size to settle.
 */
#include "screens_fixture.hpp"

#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "lib/textos.hpp"
#include "screens/bitmap_font_best_fit.hpp"
#include "screens/localizable_img.hpp"
#include "screens/localizable_text.hpp"

#include <algorithm>

namespace sprigel {
namespace {

constexpr const char* kEnglish =
    R"(<textos><texto key="txtOk">OK</texto><texto key="txtCancel">Cancel</texto></textos>)";
constexpr const char* kSpanish =
    R"(<textos><texto key="txtOk">Aceptar</texto><texto key="txtCancel">Cancelar</texto></textos>)";

// The text table and the list of missing keys already logged are shared by the whole program, so
// both are cleared around a test; otherwise a key logged by an earlier test would stay silent in
// the next and upset the counts.
struct LocalizedRun : testing::ScreensRun {
  void SetUp() override {
    ScreensRun::SetUp();
    LocalizableText::ForgetLoggedMissingKeys();
    Textos::initFromText("en", kEnglish);
  }
  void TearDown() override {
    Textos::Reset();
    LocalizableText::ForgetLoggedMissingKeys();
    ScreensRun::TearDown();
  }
  // A screen with a field keyed by its object's name, one with a key of its own and one whose key
  // the table lacks.
  void RegisterTextScreen() {
    // The template only describes the screen; it is built when the manager opens MainMenu, so
    // registering must come before OpenMainMenu.
    engine.resources().RegisterTemplate("Menus/MainMenu", [](engine::GameObject& root) {
      engine::ui::EnsureRectTransform(root).Stretch();
      root.AddComponent<HMScreen>();
      for (auto [object, key] :
           {std::pair{"txtOk", ""}, {"lblBack", "txtCancel"}, {"lblOdd", "txtNowhere"}}) {
        engine::GameObject& go = root.engine().CreateGameObject(object, &root.transform());
        engine::ui::EnsureRectTransform(go);
        go.AddComponent<engine::ui::Text>();
        go.AddComponent<LocalizableText>(key);
      }
    });
  }
  std::string Shown(const std::string& object) const {
    // Passing true takes in inactive fields as well. A missing object gives "<no field>", which
    // can't be mistaken for an empty text.
    for (auto* text : main->currentScreenObject()->GetComponentsInChildren<engine::ui::Text>(true)) {
      if (text->gameObject().name() == object) return text->text();
    }
    return "<no field>";
  }
  // Counts log lines that contain the piece, not how often it occurs within a line.
  long Logged(const std::string& piece) const {
    return std::count_if(logs.begin(), logs.end(),
                         [&](const std::string& line) { return line.find(piece) != std::string::npos; });
  }
};

TEST_F(LocalizedRun, TextsFollowTheLanguageWhenTheScreensReloadThem) {
  RegisterTextScreen();
  OpenMainMenu();
  EXPECT_EQ(Shown("txtOk"), "OK");
  EXPECT_EQ(Shown("lblBack"), "Cancel");
  Textos::initFromText("es", kSpanish);
  EXPECT_EQ(Shown("txtOk"), "OK");  // nothing changes until the screens are asked
  main->ResetTexts();
  EXPECT_EQ(Shown("txtOk"), "Aceptar");
  EXPECT_EQ(Shown("lblBack"), "Cancelar");
}

TEST_F(LocalizedRun, AMissingKeyShowsItselfAndIsLoggedOncePerLanguage) {
  RegisterTextScreen();
  OpenMainMenu();
  EXPECT_EQ(Shown("lblOdd"), "txtNowhere");
  main->ResetTexts();
  main->ResetTexts();
  // Opening the screen logs the key once, and the two further resets add nothing.
  EXPECT_EQ(Logged("txtNowhere"), 1);
  EXPECT_EQ(Logged("txtOk"), 0);
  Textos::initFromText("es", kSpanish);
  main->ResetTexts();
  // A new language starts the count afresh: one line for English and one for Spanish make two.
  EXPECT_EQ(Logged("txtNowhere"), 2);
  // With no table at all every field shows its key.
  Textos::Reset();
  main->ResetTexts();
  EXPECT_EQ(Shown("txtOk"), "txtOk");
  EXPECT_EQ(Shown("lblOdd"), "txtNowhere");
}

TEST_F(LocalizedRun, AnImageShowsThePictureOfItsLanguageAndKeepsItsPictureForOthers) {
  auto english = std::make_shared<engine::Sprite>();
  english->name = "logo_en";
  auto spanish = std::make_shared<engine::Sprite>();
  spanish->name = "logo_es";
  engine::GameObject& go = engine.CreateGameObject("imgLogo", &canvas.transform());
  engine::ui::EnsureRectTransform(go);
  engine::ui::Image& image = go.AddComponent<engine::ui::Image>(english);
  auto& localized = go.AddComponent<LocalizableImg>();
  // Spanish is listed twice on purpose: the first entry wins, and the call is logged. A language
  // without an entry, such as jp below, is logged too and leaves the picture as it was.
  localized.data = {{"en", english}, {"es", spanish}, {"es", english}};
  localized.ResetLang("es");
  EXPECT_EQ(image.sprite(), spanish);  // the first entry of the language
  localized.ResetLang("jp");
  EXPECT_EQ(image.sprite(), spanish);
  localized.ResetLang("en");
  EXPECT_EQ(image.sprite(), english);
  EXPECT_EQ(Logged("LocalizableImg.ResetLang: (imgLogo)es"), 1);
  EXPECT_EQ(Logged("LocalizableImg.ResetLang: (imgLogo)jp"), 1);
}

// Sets up one text field with a BitmapFontBestFit that may choose sizes from 10 to 40. Without a
// usable font nothing can be measured, so the tests are skipped.
struct BestFitRun : testing::ScreensRun {
  engine::ui::Text* field = nullptr;
  BitmapFontBestFit* fit = nullptr;

  void SetUp() override {
    ScreensRun::SetUp();
    if (engine::ui::UiSystem::Of(engine).Fonts(20) == nullptr)
      GTEST_SKIP() << "no font found through fontconfig";
    engine::GameObject& go = engine.CreateGameObject("txtTitle", &canvas.transform());
    // The fitter keeps 20 units free in each direction, so 320 by 120 leaves 300 by 100 for the
    // text, the limits FitsAt uses.
    engine::ui::EnsureRectTransform(go).SetSizeDelta({320.0f, 120.0f});
    field = &go.AddComponent<engine::ui::Text>();
    field->SetWrap(false);
    fit = &go.AddComponent<BitmapFontBestFit>();
    fit->FontSize = 40;
    fit->MinFontSize = 10;
  }
  // Measures the text at a trial size and puts the old size back, so asking doesn't disturb the
  // result under test. Which side counts depends on AdjustHeight.
  bool FitsAt(int size) {
    const int before = field->fontSize();
    field->SetFontSize(size);
    const bool fits =
        fit->AdjustHeight ? field->preferredHeight() <= 100.0f : field->preferredWidth() <= 300.0f;
    field->SetFontSize(before);
    return fits;
  }
};

TEST_F(BestFitRun, TheFontShrinksToTheLargestSizeThatFitsAndGrowsBackForAShortText) {
  struct Case {
    const char* text;
    bool adjustHeight;
    enum { Keeps, Largest, Smallest } expect;
  };
  const Case cases[] = {
      {"Turnip", false, Case::Keeps},
      {"A turnip walks through four seasons", false, Case::Largest},
      {"A turnip walks through four seasons and meets every friend it will ever have", false, Case::Smallest},
      {"A turnip walks through four seasons and meets friends, pets and rivals on the way", true,
       Case::Largest},
      {"Turnip", true, Case::Keeps},
  };
  // One field serves all cases in turn, so the last one also shows the font growing back to 40
  // after a long text had shrunk it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    fit->AdjustHeight = c.adjustHeight;
    // Wrapped text grows downwards and unwrapped text sideways, so wrapping is on exactly when the
    // height is fitted.
    field->SetWrap(c.adjustHeight);
    field->SetText(c.text);
    Frame();  // one fixed step
    const int size = field->fontSize();
    EXPECT_EQ(fit->lastAdjustedText, c.text);
    switch (c.expect) {
      case Case::Keeps:
        EXPECT_EQ(size, 40);
        break;
      case Case::Largest:
        EXPECT_LT(size, 40);
        EXPECT_GT(size, 10);
        EXPECT_TRUE(FitsAt(size));
        // Fitting here but not one size up marks the largest size: a result of 23 would mean that
        // 24 overflows.
        EXPECT_FALSE(FitsAt(size + 1));
        break;
      case Case::Smallest:
        EXPECT_EQ(size, 10);
        EXPECT_FALSE(FitsAt(size));  // still overflowing at the smallest size
        break;
    }
    // Nothing moves while the text and the room stay as they are.
    EXPECT_FALSE(fit->Refresh());
    EXPECT_EQ(field->fontSize(), size);
  }
}

TEST_F(BestFitRun, ANarrowerFieldShrinksTheFontAgain) {
  field->SetText("Four seasons");
  Frame();
  const int wide = field->fontSize();
  field->rectTransform().SetSizeDelta({180.0f, 120.0f});
  Frame();
  // The new width of 180 less the 20 kept free gives 160. The text is unchanged, so the width
  // alone must trigger the new fit.
  EXPECT_EQ(fit->lastWidth, 160.0f);
  EXPECT_LT(field->fontSize(), wide);
  EXPECT_LE(field->preferredWidth(), 160.0f);
}

}  // namespace
}  // namespace sprigel
