/*
 * Composes the intro's logo from the time alone: LogoMomentAt turns seconds into positions, sizes
 * and opacities, DrawLogoFrame paints the parts back to front with them, and the clip's callback
 * joins the two on the target image. Nothing but the loaded pictures passes from one frame to the
 * next, so frames can be drawn in any order.
 */
#include "app/root/logo_clip.hpp"

#include "engine/assets/sprite_library.hpp"
#include "engine/render/picture_blit.hpp"
#include "lib/ease.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <optional>

namespace sprigel {

namespace {

// How far (0..1) a step running from `from` to `to` seconds is at `t`.
float Step(double t, double from, double to) {
  // Clamped at both ends, so a step holds 0 before it starts and 1 after it ends: from 0.75 to
  // 1.35, t = 1.05 gives 0.5. `from` and `to` must differ, as their difference is the divisor.
  return static_cast<float>(std::clamp((t - from) / (to - from), 0.0, 1.0));
}

enum class Part { Sky, Leaves, Bulb, Hat, Mound, Name, Shine };
// In the order of Part: Load fills entries_ by the index of the name and Draw reads it by the
// value of the enum, so a new part goes at the same place in both.
constexpr std::array<const char*, 7> kPartNames = {"logo_sky",   "logo_leaves", "logo_bulb", "logo_hat",
                                                   "logo_mound", "logo_name",   "logo_shine"};

// The logo's pictures, read once: each part's place on its page.
class LogoPictures {
 public:
  LogoPictures(std::filesystem::path artFolder, std::filesystem::path cacheFolder)
      : artFolder_(std::move(artFolder)), cacheFolder_(std::move(cacheFolder)) {}

  // False (logged once) when the pictures cannot be read.
  bool Ready() {
    if (!tried_) Load();
    return ready_;
  }

  // Draws `part` with its pivot at `at` (the logo's pixels), turned by `degrees` and grown by `scale`
  // about it.
  void Draw(engine::Image& target, Part part, engine::Vec2 at, float opacity = 1.0f, float degrees = 0.0f,
            float scale = 1.0f, engine::PixelBox clip = {}) const {
    const engine::AtlasEntry& entry = *entries_[static_cast<std::size_t>(part)];
    // The atlas measures pivotY from the bottom of the picture while the target's y runs down,
    // hence the flip: a pivotY of 0.25 on a picture 100 high lies 75 pixels below its top.
    const engine::Vec2 pivot{entry.pivotX * static_cast<float>(entry.width),
                             (1.0f - entry.pivotY) * static_cast<float>(entry.height)};
    engine::PictureBlit blit;
    blit.x = entry.x, blit.y = entry.y, blit.width = entry.width, blit.height = entry.height;
    // Applied right to left: the pivot is first moved to the origin, then the picture is scaled
    // and turned there and carried to `at`. In the other order it would turn about its corner.
    blit.toTarget = engine::Affine2::TRS(at, degrees, {scale, scale}) *
                    engine::Affine2::TRS({-pivot.x, -pivot.y}, 0.0f, {1.0f, 1.0f});
    blit.opacity = opacity;
    blit.clip = clip;
    engine::DrawPictureOver(target, *atlas_.pages[static_cast<std::size_t>(entry.page)], blit);
  }

 private:
  void Load() {
    // Set before anything can fail, so a failed load is neither repeated nor logged again on each
    // frame.
    tried_ = true;
    engine::SpriteLibrary::Options options;
    options.artFolder = artFolder_;
    options.cacheFolder = cacheFolder_;
    options.scale = 1.0;  // the drawings are in the clip's own pixels
    options.threads = 1;
    options.pageSize = 2048;
    try {
      atlas_ = engine::SpriteLibrary::BuildAtlas(options).atlas;
    } catch (const std::exception& e) {
      spdlog::error("[Logo] The pictures of {} cannot be read ({})", artFolder_.string(), e.what());
      return;
    }
    for (std::size_t i = 0; i < kPartNames.size(); ++i) {
      auto it = std::find_if(atlas_.entries.begin(), atlas_.entries.end(),
                             [&](const engine::AtlasEntry& e) { return e.name == kPartNames[i]; });
      if (it == atlas_.entries.end()) {
        spdlog::error("[Logo] No picture {} in {}", kPartNames[i], artFolder_.string());
        return;
      }
      // Points into atlas_.entries, so the atlas must not be replaced or its entries resized after
      // this.
      entries_[i] = &*it;
    }
    for (const auto& page : atlas_.pages) {
      // Draw reads the pages' pixels directly, so they are brought in here and ready_ is set only
      // when each page has them.
      if (!page->EnsurePixels()) {
        spdlog::error("[Logo] The pictures of {} cannot be read", artFolder_.string());
        return;
      }
    }
    ready_ = true;
  }

  std::filesystem::path artFolder_;
  std::filesystem::path cacheFolder_;
  bool tried_ = false;
  bool ready_ = false;
  engine::Atlas atlas_;
  std::array<const engine::AtlasEntry*, kPartNames.size()> entries_{};
};

void DrawLogoFrame(LogoPictures& pictures, engine::Image& target, double t) {
  const LogoMoment m = LogoMomentAt(t);
  // The turnip grows out of the ground: nothing of it below the mound's top.
  const engine::PixelBox aboveGround{0, 0, kLogoClipWidth, 344};
  // The order is the layering: the mound comes after the bulb and leaves to cover their lower
  // edge, and the gleam comes last to lie over the name.
  pictures.Draw(target, Part::Sky, {0.0f, 0.0f});
  pictures.Draw(target, Part::Leaves, {480.0f, m.bulbY - 62.0f}, 1.0f, m.sway, m.leaves, aboveGround);
  pictures.Draw(target, Part::Bulb, {480.0f, m.bulbY}, 1.0f, 0.0f, 1.0f, aboveGround);
  pictures.Draw(target, Part::Hat, {480.0f, m.hatY}, m.hatShow);
  pictures.Draw(target, Part::Mound, {290.0f, 310.0f});
  pictures.Draw(target, Part::Name, {480.0f, m.nameY}, m.name);
  if (m.shining) pictures.Draw(target, Part::Shine, {m.shineX, 362.0f});
}

}  // namespace

LogoMoment LogoMomentAt(double t) {
  const float rise = Ease::BackOut(Step(t, 0.15, 0.95));
  const float leaves = Ease::BackOut(Step(t, 0.75, 1.35));
  const float hatFall = Ease::BackOut(Step(t, 1.25, 1.75));
  const float name = Ease::CubeOut(Step(t, 1.7, 2.3));
  const float shine = Step(t, 2.1, 2.7);
  LogoMoment m;
  // The bulb starts at 432, below the clip edge at 344 that DrawLogoFrame uses, and settles at
  // 232.
  m.bulbY = 232.0f + (1.0f - rise) * 200.0f;
  // Keeps the scale above zero before the leaves unfold, since a transform with zero scale has no
  // inverse.
  m.leaves = std::max(leaves, 0.001f);
  m.sway = leaves * 6.0f * static_cast<float>(std::sin(t * 3.2));
  // Measured from the bulb, so the hat rests at 232 - 86 = 146 and starts 330 higher, at -184,
  // above the top of the frame.
  m.hatY = m.bulbY - 86.0f - (1.0f - hatFall) * 330.0f;
  m.hatShow = Step(t, 1.25, 1.3);
  m.nameY = 452.0f + (1.0f - name) * 24.0f;
  m.name = name;
  m.shineX = 250.0f + shine * 460.0f;
  // Both ends are excluded, so the gleam is drawn only while it travels between 250 and 710, not
  // where it waits or stops.
  m.shining = shine > 0.0f && shine < 1.0f;
  return m;
}

std::shared_ptr<engine::VideoClip> MakeLogoClip(std::filesystem::path artFolder,
                                                std::filesystem::path cacheFolder) {
  auto pictures = std::make_shared<LogoPictures>(std::move(artFolder), std::move(cacheFolder));
  return engine::VideoClip::FromCallback(
      "logoSprigel", kLogoClipWidth, kLogoClipHeight, kLogoClipFps, kLogoClipSeconds,
      [pictures](engine::Image& target, std::int64_t, double seconds) {
        // Checked before the fill, so a failed load or a target of another size leaves the image
        // untouched.
        if (!pictures->Ready() || target.width() != kLogoClipWidth || target.height() != kLogoClipHeight)
          return;
        target.Fill(0);
        DrawLogoFrame(*pictures, target, seconds);
      });
}

}  // namespace sprigel
