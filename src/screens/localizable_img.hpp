#pragma once

// Shows the picture of the current language on the image of its object.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

#include <memory>
#include <string>
#include <vector>

namespace sprigel::engine {
struct Sprite;
}  // namespace sprigel::engine

namespace sprigel::engine::ui {
class Image;
}  // namespace sprigel::engine::ui

namespace sprigel {

struct LocalizableImgData {
  std::string key;  // a language code
  std::shared_ptr<const engine::Sprite> sprite;
};

class LocalizableImg : public engine::Component {
 public:
  std::vector<LocalizableImgData> data;

  // The image takes the sprite of the first entry for `lang`; with none it keeps its picture.
  void ResetLang(const std::string& lang);

 private:
  engine::ui::Image* image();

  engine::Handle<engine::ui::Image> _img;
};

}  // namespace sprigel
