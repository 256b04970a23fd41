// Localised texts on the interface: a fixed step of twenty best-fit titles left as they are (and
// what measuring one of them costs without the kept answer), shrinking a changed long title, a
// screen of a hundred keyed texts reloading after a language change, and rasterising the control
// pictures.

#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "lib/textos.hpp"
#include "screens/bitmap_font_best_fit.hpp"
#include "screens/control_pictures.hpp"
#include "screens/hm_screen.hpp"
#include "screens/localizable_text.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace sprigel;
using namespace sprigel::engine;

// Declaration order matters here: loop and root are both initialised from engine, so engine has to
// stay the first member.
struct Interface {
  EngineContext engine;
  EngineLoop loop{engine};
  GameObject& root = engine.CreateGameObject("Canvas");
  Interface() {
    root.AddComponent<ui::Canvas>();
    ui::EnsureRectTransform(root);
  }
  // A null font at size 20 is taken to mean that no fonts could be had; the text benchmarks then
  // skip with an error instead of timing empty work.
  bool HasFonts() { return ui::UiSystem::Of(engine).Fonts(20) != nullptr; }
  // With wrapping off, a long title stays on one line in the 420 by 90 box, so fitting it means
  // lowering the font size rather than breaking the line.
  ui::Text& Field(const std::string& name, const std::string& text) {
    GameObject& go = engine.CreateGameObject(name, &root.transform());
    ui::EnsureRectTransform(go).SetSizeDelta({420.0f, 90.0f});
    auto& field = go.AddComponent<ui::Text>(text);
    field.SetWrap(false);
    return field;
  }
};

const char* kTitle = "The turnip's fourth spring among friends";

void BM_BestFitStepUnchanged(benchmark::State& state) {
  Interface ui;
  if (!ui.HasFonts()) return state.SkipWithError("no fonts");
  std::vector<BitmapFontBestFit*> fits;
  for (int i = 0; i < 20; ++i) {
    ui::Text& field = ui.Field("title" + std::to_string(i), kTitle);
    fits.push_back(&field.gameObject().AddComponent<BitmapFontBestFit>());
  }
  // One untimed pass settles every field first, so the timed calls below meet texts that have not
  // changed since their last fit.
  for (auto* fit : fits) fit->Refresh();
  for (auto _ : state) {
    for (auto* fit : fits) benchmark::DoNotOptimize(fit->Refresh());
  }
}
BENCHMARK(BM_BestFitStepUnchanged);

// What every fixed step would cost per field if the fit were measured anew.
void BM_BestFitMeasureOnce(benchmark::State& state) {
  Interface ui;
  if (!ui.HasFonts()) return state.SkipWithError("no fonts");
  ui::Text& field = ui.Field("title", kTitle);
  field.SetFontSize(24);
  for (auto _ : state) benchmark::DoNotOptimize(field.preferredWidth());
}
BENCHMARK(BM_BestFitMeasureOnce);

void BM_BestFitShrinkChangedTitle(benchmark::State& state) {
  Interface ui;
  if (!ui.HasFonts()) return state.SkipWithError("no fonts");
  ui::Text& field = ui.Field("title", kTitle);
  auto& fit = field.gameObject().AddComponent<BitmapFontBestFit>();
  fit.FontSize = 60;
  int round = 0;
  for (auto _ : state) {
    // The ending alternates (round 1 gives "!", round 2 gives "?"), so the text differs from the
    // previous iteration's and an earlier fit cannot answer for it.
    field.SetText(std::string(kTitle) + (++round % 2 ? "!" : "?"));
    benchmark::DoNotOptimize(fit.Refresh());
  }
  state.counters["size"] = field.fontSize();
}
BENCHMARK(BM_BestFitShrinkChangedTitle);

// Each field gets its key only as the name of its game object, and all hundred hang under the root
// that carries the HMScreen, whose ResetTexts is the one call timed.
void BM_ResetTextsOfAScreen(benchmark::State& state) {
  Interface ui;
  std::string en = "<textos>", es = "<textos>";
  HMScreen& screen = ui.root.AddComponent<HMScreen>();
  for (int i = 0; i < 100; ++i) {
    const std::string key = "txtLine" + std::to_string(i);
    en += "<texto key=\"" + key + "\">Line " + std::to_string(i) + "</texto>";
    es += "<texto key=\"" + key + "\">Línea " + std::to_string(i) + "</texto>";
    ui.Field(key, "").gameObject().AddComponent<LocalizableText>();
  }
  en += "</textos>";
  es += "</textos>";
  int round = 0;
  for (auto _ : state) {
    // Parsing the table stays outside the timing. Odd rounds load Spanish and even rounds English,
    // so each reload follows a real change of language.
    state.PauseTiming();
    const bool spanish = ++round % 2 == 1;
    Textos::initFromText(spanish ? "es" : "en", spanish ? es : en);
    state.ResumeTiming();
    screen.ResetTexts();
  }
  // The texts live in static state, so they are cleared here to keep this table from reaching
  // benchmarks run later in the process.
  Textos::Reset();
}
BENCHMARK(BM_ResetTextsOfAScreen);

void BM_ControlPicturesRasterise(benchmark::State& state) {
  SpriteLibrary::Options options;
  // bench/screens/ sits two folders below the sources.
  options.artFolder = ControlPictures::FolderIn(
      std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets");
  options.scale = 1.0;
  options.threads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // A new engine for each iteration keeps pictures installed by the previous one from being
    // reused; building the engine is therefore part of the measured time.
    EngineContext engine;
    benchmark::DoNotOptimize(ControlPictures::Install(engine, options).images().size());
  }
}
BENCHMARK(BM_ControlPicturesRasterise)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
