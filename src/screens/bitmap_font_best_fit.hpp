#pragma once

// Shrinks the font of the text field on its object, one size at a time from FontSize, until its
// text fits the field's width (or height) less a margin, or MinFontSize is reached.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

#include <optional>
#include <string>

namespace sprigel::engine::ui {
class Text;
}  // namespace sprigel::engine::ui

namespace sprigel {

class BitmapFontBestFit : public engine::Component {
 public:
  int FontSize = 40;
  int MinFontSize = 8;
  float Margin = 20.0f;
  // false fits the width, true the height.
  bool AdjustHeight = false;

  std::string lastAdjustedText;
  float lastWidth = 0.0f;
  float lastHeight = 0.0f;

  void FixedUpdate() override { Refresh(); }
  // One step of the rule: adjusts when the text does not fit or the text or the available room
  // changed since the last adjustment. True when it adjusted.
  bool Refresh();

 private:
  // Everything the answer depends on, as seen at the last look.
  struct Seen {
    std::string text;
    int fontSize = 0;
    float width = 0.0f;
    float height = 0.0f;
    int maxSize = 0;
    int minSize = 0;
    bool adjustHeight = false;
    bool wrap = false;
    bool operator==(const Seen&) const = default;
  };

  engine::ui::Text* textField();
  bool Fits(engine::ui::Text& field, float width, float height) const;
  Seen Look(engine::ui::Text& field, float width, float height) const;

  engine::Handle<engine::ui::Text> _textField;
  std::optional<Seen> seen_;
};

}  // namespace sprigel
