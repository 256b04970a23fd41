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
#include <cmath>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

namespace sprigel {

namespace {

// A snapshot is named by the second it was taken in; one taken in the same second as another of the
// life takes the next free second, so neither file is written over.
std::string FreePolaroidName(const LifeData& life, std::int64_t unixSeconds) {
  auto taken = [&life](const std::string& name) {
    return std::any_of(life.polaroids.begin(), life.polaroids.end(),
                       [&name](const PolaroidData& p) { return p.url == name; });
  };
  std::string name = std::to_string(unixSeconds) + ".jpg";
  while (taken(name)) name = std::to_string(++unixSeconds) + ".jpg";
  return name;
}

constexpr std::uint32_t kCardPaper = 0xFFFFF8E7;

std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, float t) {
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const float x = static_cast<float>((a >> shift) & 0xFF);
    const float y = static_cast<float>((b >> shift) & 0xFF);
    out |= static_cast<std::uint32_t>(std::lround(x + (y - x) * t)) << shift;
  }
  return out;
}

// The square of the screen from the card's left edge, as high as the screen; the paper colour
// where nothing was drawn (no renderer).
engine::Image ReadSquare(engine::EngineContext& engine, const engine::ui::RectTransform& card) {
  engine::Renderer* renderer = engine.renderer();
  if (renderer == nullptr) return engine::Image(kPolaroidSide, kPolaroidSide, kCardPaper);
  const engine::IntSize size = renderer->targetSize();
  const int side = std::max(1, size.height);
  const int x0 = std::clamp(static_cast<int>(card.GetWorldCorners()[0].x), 0, std::max(0, size.width - side));
  const engine::IntRect area{x0, 0, std::min(side, size.width), side};
  return renderer->ReadPixels(&area);
}
}  // namespace

engine::Image Resize(const engine::Image& source, int targetX, int targetY) {
  engine::Image out(targetX, targetY, kCardPaper);
  if (source.empty()) return out;
  const float sx = static_cast<float>(source.width()) / static_cast<float>(targetX);
  const float sy = static_cast<float>(source.height()) / static_cast<float>(targetY);
  for (int y = 0; y < targetY; ++y) {
    const float fy = std::max(0.0f, (static_cast<float>(y) + 0.5f) * sy - 0.5f);
    const int y0 = std::min(static_cast<int>(fy), source.height() - 1);
    const int y1 = std::min(y0 + 1, source.height() - 1);
    const float ty = fy - static_cast<float>(y0);
    for (int x = 0; x < targetX; ++x) {
      const float fx = std::max(0.0f, (static_cast<float>(x) + 0.5f) * sx - 0.5f);
      const int x0 = std::min(static_cast<int>(fx), source.width() - 1);
      const int x1 = std::min(x0 + 1, source.width() - 1);
      const float tx = fx - static_cast<float>(x0);
      const std::uint32_t top = Lerp(source.At(x0, y0), source.At(x1, y0), tx);
      const std::uint32_t bottom = Lerp(source.At(x0, y1), source.At(x1, y1), tx);
      out.Set(x, y, Lerp(top, bottom, ty));
    }
  }
  out.MarkChanged();
  return out;
}

void SavePolaroid(engine::EngineContext& engine, engine::ui::RectTransform& rtPolaroidToCapture,
                  LifeData& lifeData, RelationshipType relationshipType, std::int64_t unixSeconds,
                  std::function<void()> onComplete) {
  auto done = std::make_shared<std::function<void()>>(std::move(onComplete));
  auto finish = [done] {
    if (*done) {
      auto call = std::move(*done);
      *done = nullptr;
      call();
    }
  };
  engine::Handle<engine::ui::RectTransform> card(
      const_cast<engine::ui::RectTransform*>(&rtPolaroidToCapture));
  LifeData* life = &lifeData;
  // The frame the card shows in has been drawn by the next one.
  engine.scheduler().Invoke(
      0.0f,
      [&engine, card, life, relationshipType, unixSeconds, finish] {
        try {
          const engine::ui::RectTransform* rect = card.get();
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
          life->polaroids.push_back(polaroid);
          Porting* porting = Porting::Instance();
          if (porting == nullptr || png.empty()) {
            finish();
            return;
          }
          const std::string path = (std::filesystem::path(kPolaroidFolder) / name).string();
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

void DeleteUnusedPolaroids(const LifeData* life, std::function<void()> onComplete) {
  Main::Log("[Main] DeleteUnusedPolaroids 1");
  Porting* porting = Porting::Instance();
  if (porting == nullptr) {
    if (onComplete) onComplete();
    return;
  }
  std::vector<std::string> kept;
  if (life != nullptr) {
    for (const PolaroidData& p : life->polaroids) kept.push_back(p.url);
  }
  porting->GetFilesInDirectory(
      kPolaroidFolder, [] { SaveIconController::ShowIcon(); },
      [porting, kept, onComplete](const std::optional<std::vector<std::string>>& files) {
        Main::Log("[Main] DeleteUnusedPolaroids GetFilesInDirectory");
        SaveIconController::HideIcon();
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
        porting->DeleteFiles(
            kPolaroidFolder, std::move(names), [] { SaveIconController::ShowIcon(); },
            [onComplete](const TaskResult&) {
              SaveIconController::HideIcon();
              if (onComplete) onComplete();
            });
      });
}

}  // namespace sprigel
