/*
 * Swaps an object's picture by language: ResetLang searches the entry list and hands the sprite to
 * an image component found on first use and kept in a handle.
 */
#include "screens/localizable_img.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "screens/main_screens.hpp"

#include <algorithm>

namespace sprigel {

void LocalizableImg::ResetLang(const std::string& lang) {
  const auto match = std::find_if(data.begin(), data.end(),
                                  [&](const LocalizableImgData& entry) { return entry.key == lang; });
  if (match != data.end()) {
    if (engine::ui::Image* img = image()) img->SetSprite(match->sprite);
  }
  Main::Log("LocalizableImg.ResetLang: (" + gameObject().name() + ")" + lang);
}

engine::ui::Image* LocalizableImg::image() {
  // Searched again on later calls while none was found.
  if (!_img) _img = gameObject().GetComponent<engine::ui::Image>();
  return _img.get();
}

}  // namespace sprigel
