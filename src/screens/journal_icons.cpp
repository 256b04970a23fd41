/*
 * Makes one sprite for each JournalKind out of SVG text held in the code. Drawing() picks the
 * inner shapes of a kind, Icon() sets them on a round badge that the kinds share, rasterises the
 * whole and wraps the pixels in a sprite, and JournalIcons() does so for the kinds in turn.
 * Nothing is cached: each call rasterises anew, so a caller that needs the sprites again has to
 * keep the list.
 */
#include "screens/journal_icons.hpp"

#include "engine/assets/svg_rasterizer.hpp"
#include "engine/render/sprite.hpp"

#include <string>
#include <string_view>

namespace sprigel {

namespace {
// The inner drawing of each kind, on a 64 × 64 round badge.
std::string_view Drawing(JournalKind kind) {
  // The views point at string literals, which live as long as the program, so no copy is needed.
  // SVG paints in document order: within a drawing a later shape covers an earlier one.
  switch (kind) {
    case JournalKind::Born:
      return R"(<path d="M32 52 V30" stroke="#4e6b2f" stroke-width="4" stroke-linecap="round"/>
        <path d="M32 32 C20 32 14 24 14 16 C24 16 32 22 32 32 Z" fill="#7cb342"/>
        <path d="M32 30 C44 30 50 22 50 14 C40 14 32 20 32 30 Z" fill="#9ccc65"/>
        <path d="M20 52 H44" stroke="#8d6e63" stroke-width="4" stroke-linecap="round"/>)";
    case JournalKind::FirstFriend:
      return R"(<circle cx="23" cy="28" r="9" fill="#f2c14e"/><circle cx="41" cy="28" r="9" fill="#e8891c"/>
        <path d="M11 50 C11 40 35 40 35 50 Z" fill="#f2c14e"/><path d="M29 50 C29 40 53 40 53 50 Z" fill="#e8891c"/>)";
    // The star comes last because its lower points, at y 27, reach over the heads, whose tops are
    // at y 24 (centre 32 less radius 8).
    case JournalKind::BestFriend:
      return R"(<circle cx="22" cy="32" r="8" fill="#f2c14e"/><circle cx="42" cy="32" r="8" fill="#e8891c"/>
        <path d="M10 52 C10 43 34 43 34 52 Z" fill="#f2c14e"/><path d="M30 52 C30 43 54 43 54 52 Z" fill="#e8891c"/>
        <path d="M32 6 L35 14 L43 14 L37 19 L39 27 L32 22 L25 27 L27 19 L21 14 L29 14 Z" fill="#ffd54f"
          stroke="#c49000" stroke-width="1.5"/>)";
    case JournalKind::FirstRomance:
      return R"(<path d="M32 52 C12 38 10 24 18 18 C24 13 30 16 32 22 C34 16 40 13 46 18 C54 24 52 38 32 52 Z"
        fill="#f06292" stroke="#ad1457" stroke-width="2"/>)";
    // The rings need a fill of "none", as SVG fills shapes black by default. Their centres are 14
    // apart and their radius is 11, so they cross.
    case JournalKind::Partner:
      return R"(<circle cx="25" cy="34" r="11" fill="none" stroke="#f2c14e" stroke-width="5"/>
        <circle cx="39" cy="34" r="11" fill="none" stroke="#e0a526" stroke-width="5"/>
        <path d="M39 17 L43 12 L47 17 L43 21 Z" fill="#b3e5fc"/>)";
    case JournalKind::Child:
      return R"(<path d="M32 22 C20 22 14 32 16 42 C18 50 26 54 32 54 C38 54 46 50 48 42 C50 32 44 22 32 22 Z"
        fill="#f3e5f5" stroke="#9c6fa8" stroke-width="2"/>
        <path d="M32 22 C30 14 24 10 20 10 C22 16 26 20 32 22 Z M32 22 C34 14 40 10 44 10 C42 16 38 20 32 22 Z"
        fill="#7cb342"/><circle cx="27" cy="38" r="2" fill="#3b2a1e"/><circle cx="37" cy="38" r="2" fill="#3b2a1e"/>)";
    case JournalKind::Pet:
      return R"(<ellipse cx="32" cy="40" rx="11" ry="9" fill="#8d6e63"/>
        <circle cx="18" cy="28" r="5" fill="#8d6e63"/><circle cx="26" cy="20" r="5" fill="#8d6e63"/>
        <circle cx="38" cy="20" r="5" fill="#8d6e63"/><circle cx="46" cy="28" r="5" fill="#8d6e63"/>)";
    case JournalKind::LovedOneDied:
      return R"(<path d="M20 52 V26 C20 16 26 12 32 12 C38 12 44 16 44 26 V52 Z" fill="#9e9a92"
        stroke="#6f6a61" stroke-width="2"/><path d="M32 20 V36 M26 26 H38" stroke="#6f6a61" stroke-width="3"/>
        <path d="M14 52 H50" stroke="#5d8a3a" stroke-width="4" stroke-linecap="round"/>)";
    // The brim is drawn last to hide the crown's lower edge: the crown ends at y 40, the brim
    // spans 37 to 47.
    case JournalKind::HatWon:
      return R"(<rect x="21" y="14" width="22" height="26" rx="2" fill="#37474f"/>
        <rect x="21" y="32" width="22" height="5" fill="#e53935"/>
        <ellipse cx="32" cy="42" rx="20" ry="5" fill="#263238"/>)";
    case JournalKind::HazardSurvived:
      return R"(<path d="M36 8 L18 36 H30 L26 56 L46 26 H34 Z" fill="#ffeb3b" stroke="#f57f17" stroke-width="2"
        stroke-linejoin="round"/>)";
    case JournalKind::ObjectiveMet:
      return R"(<path d="M18 33 L28 43 L47 22" fill="none" stroke="#43a047" stroke-width="7"
        stroke-linecap="round" stroke-linejoin="round"/>)";
    // The first disc, of radius 6, shows between the petals. They reach to 3 units from the centre
    // (9 less 6), so a smaller disc is drawn again over them.
    case JournalKind::Died:
      return R"(<path d="M32 54 V30" stroke="#6d6d6d" stroke-width="4" stroke-linecap="round"/>
        <circle cx="32" cy="22" r="6" fill="#ffcc80"/>
        <g fill="#b0a8c8"><circle cx="32" cy="13" r="6"/><circle cx="41" cy="22" r="6"/>
        <circle cx="32" cy="31" r="6"/><circle cx="23" cy="22" r="6"/></g>
        <circle cx="32" cy="22" r="5" fill="#ffcc80"/>)";
  }
  // Reached only by a value without a case above; the empty view leaves a bare badge.
  return {};
}

std::shared_ptr<const engine::Sprite> Icon(JournalKind kind) {
  // The stroke straddles the circle's edge: radius 30 and width 3 reach out to 31.5, just inside
  // the 32 that the view box allows.
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)"
                    R"(<circle cx="32" cy="32" r="30" fill="#fffdf6" stroke="#c9b99a" stroke-width="3"/>)";
  svg += Drawing(kind);
  svg += "</svg>";
  std::optional<engine::Image> image = engine::SvgRasterizer::Rasterize(svg, 1.0);
  if (!image) return nullptr;
  return engine::Sprite::FromImage("journal_" + std::string(ToString(kind)),
                                   std::make_shared<const engine::Image>(std::move(*image)));
}
}  // namespace

std::vector<std::shared_ptr<const engine::Sprite>> JournalIcons() {
  std::vector<std::shared_ptr<const engine::Sprite>> icons;
  // A null icon is pushed too, so one failed drawing does not shift the places of those after it.
  for (JournalKind kind : EnumTraits<JournalKind>::values) icons.push_back(Icon(kind));
  return icons;
}

}  // namespace sprigel
