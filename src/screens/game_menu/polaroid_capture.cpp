/*
 * Takes a square snapshot of the screen, records it in the life and writes it to the snapshot
 * folder, and clears that folder of files the life no longer lists. SavePolaroid waits for a drawn
 * frame, reads and resizes the pixels, then goes through asynchronous folder and file calls. The
 * file name stored as a record's `url` is the only link between record and file, and
 * DeleteUnusedPolaroids decides by it. Both functions report the end through a callback, also when
 * there was nothing to do.
 */
#include "screens/game_menu/polaroid_capture.hpp"

#include "data/life_data.hpp"
#include "data/polaroid_data.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "port/porting.hpp"
#include "port/save_icon_controller.hpp"
#include "screens/main_screens.hpp"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace sprigel {

namespace {

// A snapshot is named by the second it was taken in; one taken in the same second as another of the
// life takes the next free second, so neither file is written over.
std::string FreePolaroidName(const LifeData& life, std::int64_t unixSeconds) {
  auto taken = [&life](const std::string& name) {
    return std::any_of(life.polaroids.begin(), life.polaroids.end(),
                       [&name](const PolaroidData& p) { return p.url == name; });
  };
  // If 100.jpg and 101.jpg are both in the life, a snapshot taken at second 100 becomes 102.jpg.
  // Only the life's records are searched, not the folder.
  std::string name = std::to_string(unixSeconds) + ".jpg";
  while (taken(name)) name = std::to_string(++unixSeconds) + ".jpg";
  return name;
}

constexpr std::uint32_t kCardPaper = 0xFFFFF8E7;

// `a` and `b` mixed channel by channel, `w` 256ths of the way to `b`: two channels at a time in
// 16-bit lanes, so a snapshot's million pixels resize within a few milliseconds.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
  constexpr std::uint32_t kLanes = 0x00FF00FF;
  constexpr std::uint32_t kHalf = 0x00800080;
  const std::uint32_t v = 256 - w;
  // A lane reaches at most 255 * 256 + 128 = 65408, which fits in 16 bits, so no channel carries
  // into its neighbour. The half makes the shift round: 0 and 200 at weight 64 give (12800 + 128)
  // >> 8 = 50.
  const std::uint32_t low = (((a & kLanes) * v + (b & kLanes) * w + kHalf) >> 8) & kLanes;
  // These two channels were shifted down before the multiplication, and the factor of 256 lifts
  // them back into place, so they need the mask but no shift.
  const std::uint32_t high = (((a >> 8) & kLanes) * v + ((b >> 8) & kLanes) * w + kHalf) & ~kLanes;
  return low | high;
}

// The weight of a fraction in 256ths.
std::uint32_t Weight(float t) {
  // A fraction of 0.5 gives 128. The full 256 is allowed and makes Mix return exactly `b`, since
  // the weight of `a` is then 0.
  return static_cast<std::uint32_t>(std::clamp(static_cast<int>(t * 256.0f + 0.5f), 0, 256));
}

// The square of the screen from the card's left edge, as high as the screen; the paper colour
// where nothing was drawn (no renderer).
engine::Image ReadSquare(engine::EngineContext& engine, const engine::ui::RectTransform& card) {
  engine::Renderer* renderer = engine.renderer();
  if (renderer == nullptr) return engine::Image(kPolaroidSide, kPolaroidSide, kCardPaper);
  const engine::IntSize size = renderer->targetSize();
  const int side = std::max(1, size.height);
  // Keeps the square inside the picture: at 1920 by 1080 the left edge can be at most 840. On a
  // screen narrower than it is high, it is 0.
  const int x0 = std::clamp(static_cast<int>(card.GetWorldCorners()[0].x), 0, std::max(0, size.width - side));
  // A narrow screen gives an area less wide than high, which the later Resize stretches to a
  // square.
  const engine::IntRect area{x0, 0, std::min(side, size.width), side};
  return renderer->ReadPixels(&area);
}
}  // namespace

// Samples bilinearly: the source columns and rows are worked out once per axis, then each target
// pixel blends the four source pixels around its sample point. An empty source gives a plain
// paper-coloured image of the target size.
engine::Image Resize(const engine::Image& source, int targetX, int targetY) {
  engine::Image out(targetX, targetY, kCardPaper);
  if (source.empty()) return out;
  // Where each column and row samples the source, between two of its pixels.
  struct Sample {
    int from = 0;
    int to = 0;
    std::uint32_t weight = 0;
  };
  auto samples = [](int target, int size) {
    std::vector<Sample> at(static_cast<std::size_t>(target));
    const float step = static_cast<float>(size) / static_cast<float>(target);
    for (int i = 0; i < target; ++i) {
      // Maps pixel centres onto pixel centres. Halving 1000 to 500 has a step of 2, so target
      // pixel 0 samples at 0.5, midway between source pixels 0 and 1. When enlarging, the first
      // result can be negative and is held at 0.
      const float f = std::max(0.0f, (static_cast<float>(i) + 0.5f) * step - 0.5f);
      const int from = std::min(static_cast<int>(f), size - 1);
      // At the far edge both neighbours become the last pixel, so the blend repeats it instead of
      // reading past the end.
      at[static_cast<std::size_t>(i)] = {from, std::min(from + 1, size - 1),
                                         Weight(f - static_cast<float>(from))};
    }
    return at;
  };
  const std::vector<Sample> columns = samples(targetX, source.width());
  const std::vector<Sample> rows = samples(targetY, source.height());
  for (int y = 0; y < targetY; ++y) {
    const Sample& row = rows[static_cast<std::size_t>(y)];
    for (int x = 0; x < targetX; ++x) {
      const Sample& column = columns[static_cast<std::size_t>(x)];
      // Blends along x in the upper and lower source row first; the two results are then blended
      // along y.
      const std::uint32_t top =
          Mix(source.At(column.from, row.from), source.At(column.to, row.from), column.weight);
      const std::uint32_t bottom =
          Mix(source.At(column.from, row.to), source.At(column.to, row.to), column.weight);
      out.Set(x, y, Mix(top, bottom, row.weight));
    }
  }
  out.MarkChanged();
  return out;
}

// The work happens after this returns. `engine` and `lifeData` are used then and must still exist,
// while the card is held by a handle and may be gone.
void SavePolaroid(engine::EngineContext& engine, engine::ui::RectTransform& rtPolaroidToCapture,
                  LifeData& lifeData, RelationshipType relationshipType, std::int64_t unixSeconds,
                  std::function<void()> onComplete) {
  // Every copy of `finish` shares this one function, so whichever path ends first uses it up and
  // `onComplete` runs at most once.
  auto done = std::make_shared<std::function<void()>>(std::move(onComplete));
  auto finish = [done] {
    if (*done) {
      // Moved out and cleared before the call, so a callback that leads back to `finish` finds
      // nothing left to run.
      auto call = std::move(*done);
      *done = nullptr;
      call();
    }
  };
  engine::Handle<engine::ui::RectTransform> card(
      const_cast<engine::ui::RectTransform*>(&rtPolaroidToCapture));
  LifeData* life = &lifeData;
  // The frame the card shows in has been drawn by the next one.
  engine.RequestDraw();
  // Unscaled time lets the snapshot go ahead while game time is stopped.
  engine.scheduler().Invoke(
      0.0f,
      [&engine, card, life, relationshipType, unixSeconds, finish] {
        try {
          const engine::ui::RectTransform* rect = card.get();
          // Without the card there is no left edge to cut from: nothing is recorded, but the
          // caller is still told that the work is over.
          if (rect == nullptr) {
            finish();
            return;
          }
          const engine::Image square = ReadSquare(engine, *rect);
          const engine::Image scaled = Resize(square, kPolaroidSide, kPolaroidSide);
          std::vector<std::uint8_t> png = scaled.EncodePng();
          const std::string name = FreePolaroidName(*life, unixSeconds);
          PolaroidData polaroid;
          polaroid.relationshipType = relationshipType;
          polaroid.gameMode = life->gameMode;
          polaroid.time = life->timeYears;
          polaroid.url = name;
          // The record joins the life before the file is written, so a second snapshot in the same
          // second already sees the name as taken, and a clean-up started meanwhile keeps the
          // file.
          life->polaroids.push_back(polaroid);
          Porting* porting = Porting::Instance();
          if (porting == nullptr || png.empty()) {
            finish();
            return;
          }
          const std::string path = (std::filesystem::path(kPolaroidFolder) / name).string();
          // The file is written from the folder's callback because the folder has to come first.
          // The folder's result isn't looked at, so the write is tried either way. The lambda is
          // mutable so that the encoded bytes can be moved on rather than copied.
          porting->CreateDirectory(kPolaroidFolder, nullptr,
                                   [porting, path, png = std::move(png), finish](const TaskResult&) mutable {
                                     porting->SaveFile(
                                         path, std::move(png), [] { SaveIconController::ShowIcon(); },
                                         [finish](const TaskResult&) {
                                           SaveIconController::HideIcon();
                                           finish();
                                         });
                                   });
        } catch (const std::exception& e) {
          Main::Log(std::string("[Main] SavePolaroid ") + e.what());
          finish();
        }
      },
      engine::TimeMode::Unscaled);
}

// A null `life` keeps no names, so every file listed in the folder is deleted.
void DeleteUnusedPolaroids(const LifeData* life, std::function<void()> onComplete) {
  Main::Log("[Main] DeleteUnusedPolaroids 1");
  Porting* porting = Porting::Instance();
  if (porting == nullptr) {
    if (onComplete) onComplete();
    return;
  }
  // The names are copied now, so the callbacks don't depend on the life still existing when the
  // listing arrives.
  std::vector<std::string> kept;
  if (life != nullptr) {
    for (const PolaroidData& p : life->polaroids) kept.push_back(p.url);
  }
  porting->GetFilesInDirectory(
      kPolaroidFolder, [] { SaveIconController::ShowIcon(); },
      [porting, kept, onComplete](const std::optional<std::vector<std::string>>& files) {
        Main::Log("[Main] DeleteUnusedPolaroids GetFilesInDirectory");
        SaveIconController::HideIcon();
        // No result and an empty folder end the same way, with nothing to delete.
        if (!files || files->empty()) {
          Main::Log("[Main] DeleteUnusedPolaroids No files found");
          if (onComplete) onComplete();
          return;
        }
        Main::Log("[Main] DeleteUnusedPolaroids GetFilesInDirectory res!=null -> " +
                  std::to_string(files->size()));
        std::vector<std::string> names;
        for (const std::string& file : *files) {
          Main::Log("File: " + file);
          // Only the last part of the path is compared, because the records hold bare file names.
          // The same bare names go to DeleteFiles along with the folder.
          const std::string name = std::filesystem::path(file).filename().string();
          if (std::find(kept.begin(), kept.end(), name) != kept.end()) {
            Main::Log("Removing from list -> " + name);
          } else {
            names.push_back(name);
          }
        }
        if (names.empty()) {
          Main::Log("[Main] DeleteUnusedPolaroids No files to delete");
          if (onComplete) onComplete();
          return;
        }
        Main::Log("Calling DeleteFiles");
        // The icon was hidden when the listing came back, so the deletion shows it again and hides
        // it in its own callback, before `onComplete`.
        porting->DeleteFiles(
            kPolaroidFolder, std::move(names), [] { SaveIconController::ShowIcon(); },
            [onComplete](const TaskResult&) {
              SaveIconController::HideIcon();
              if (onComplete) onComplete();
            });
      });
}

}  // namespace sprigel
