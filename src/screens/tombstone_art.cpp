/*
 * Draws two tombstones from SVG text built into the program, so they need no image file. Each
 * public function passes its drawing and a sprite name to Rasterize, which turns the text into
 * pixels and wraps them in a sprite. Nothing is cached: each call rasterizes again, so a caller
 * that needs the sprite often should keep it.
 */
#include "screens/tombstone_art.hpp"

#include "engine/assets/svg_rasterizer.hpp"
#include "engine/render/sprite.hpp"

#include <string_view>

namespace sprigel {

namespace {
// The svg delimiter is needed because the text holds a bracket followed by a quote, in
// url(#stone), which would end a plain raw string. Later shapes cover earlier ones: the dark
// outline starts at x 70 and the stone at 95, which leaves a rim of 25.
constexpr std::string_view kHeadstone =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="900" height="1000" viewBox="0 0 900 1000">
  <defs>
    <linearGradient id="stone" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#b9b4aa"/><stop offset="1" stop-color="#8d877c"/>
    </linearGradient>
  </defs>
  <path d="M70 1000 V330 C70 120 250 20 450 20 C650 20 830 120 830 330 V1000 Z" fill="#6f6a61"/>
  <path d="M95 1000 V335 C95 145 265 45 450 45 C635 45 805 145 805 335 V1000 Z" fill="url(#stone)"/>
  <path d="M140 1000 V345 C140 185 285 95 450 95 C615 95 760 185 760 345 V1000" fill="none"
        stroke="#a39d92" stroke-width="10"/>
  <path d="M230 250 q40 -30 70 10 M640 700 q30 25 60 -5 M180 820 q25 20 55 0" stroke="#7b766c"
        stroke-width="6" fill="none" stroke-linecap="round"/>
  <g fill="#5d8a3a">
    <path d="M40 1000 q30 -90 60 0 q25 -70 55 0 q30 -100 60 0 Z"/>
    <path d="M700 1000 q30 -80 55 0 q30 -110 60 0 q25 -70 50 0 Z"/>
  </g>
  <g transform="translate(450 118) scale(0.6)">
    <path d="M0 40 C-40 0 -40 -50 0 -70 C40 -50 40 0 0 40 Z" fill="#7c9c52"/>
    <path d="M0 40 V-40" stroke="#4e6b2f" stroke-width="5"/>
  </g>
</svg>)svg";

// Same 900×1000 canvas as the other stone. The two steps overlap by 10 units, 860 to 870, so no
// gap shows between them. The side ornaments mirror each other about x 450: 900 - 73 = 827.
constexpr std::string_view kJapanese =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="900" height="1000" viewBox="0 0 900 1000">
  <defs>
    <linearGradient id="stone" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#9c9a94"/><stop offset="0.5" stop-color="#bdbab3"/>
      <stop offset="1" stop-color="#8b8882"/>
    </linearGradient>
  </defs>
  <rect x="40" y="860" width="820" height="140" fill="#6e6b65"/>
  <rect x="90" y="770" width="720" height="100" fill="#85827b"/>
  <path d="M150 780 V90 L190 40 H710 L750 90 V780 Z" fill="#6f6c66"/>
  <path d="M170 780 V100 L205 62 H695 L730 100 V780 Z" fill="url(#stone)"/>
  <rect x="215" y="110" width="470" height="640" fill="none" stroke="#a7a49d" stroke-width="8"/>
  <g fill="#c0392b">
    <rect x="60" y="700" width="26" height="160" rx="6"/>
    <rect x="814" y="700" width="26" height="160" rx="6"/>
  </g>
  <g fill="#e9e3d1">
    <circle cx="73" cy="690" r="22"/><circle cx="827" cy="690" r="22"/>
  </g>
  <g transform="translate(450 140) scale(0.7)">
    <path d="M0 30 C-32 0 -32 -40 0 -56 C32 -40 32 0 0 30 Z" fill="#7c9c52"/>
  </g>
</svg>)svg";

// Scale 1.0 keeps the drawing's own size. Null when the text cannot be rasterized, so callers have
// to check the result of both public functions.
std::shared_ptr<const engine::Sprite> Rasterize(std::string_view svg, const char* name) {
  std::optional<engine::Image> image = engine::SvgRasterizer::Rasterize(svg, 1.0);
  if (!image) return nullptr;
  return engine::Sprite::FromImage(name, std::make_shared<const engine::Image>(std::move(*image)));
}
}  // namespace

std::shared_ptr<const engine::Sprite> TombstoneSprite() {
  return Rasterize(kHeadstone, "sprLapidaNormal");
}

std::shared_ptr<const engine::Sprite> TombstoneSpriteJp() {
  return Rasterize(kJapanese, "sprLapidaJP");
}

}  // namespace sprigel
