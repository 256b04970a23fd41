#include "screens/bitmap_font_best_fit.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace sprigel {

engine::ui::Text* BitmapFontBestFit::textField() {
  if (!_textField) _textField = gameObject().GetComponent<engine::ui::Text>();
  return _textField.get();
}

bool BitmapFontBestFit::Fits(engine::ui::Text& field, float width, float height) const {
  return AdjustHeight ? field.preferredHeight() <= height : field.preferredWidth() <= width;
}

BitmapFontBestFit::Seen BitmapFontBestFit::Look(engine::ui::Text& field, float width, float height) const {
  return {field.text(), field.fontSize(), width, height, FontSize, MinFontSize, AdjustHeight, field.wrap()};
}

bool BitmapFontBestFit::Refresh() {
  engine::ui::Text* field = textField();
  if (field == nullptr) return false;
  const engine::Rect rect = field->rectTransform().rect();
  const float width = rect.width - Margin;
  const float height = rect.height - Margin;
  // Measuring lays the text out; a field unchanged since the last look gives the last answer,
  // which either fitted with nothing new or was already shrunk as far as it goes.
  if (seen_ && *seen_ == Look(*field, width, height)) return false;

  const bool changed =
      field->text() != lastAdjustedText || (AdjustHeight ? height != lastHeight : width != lastWidth);
  if (!changed && Fits(*field, width, height)) {
    seen_ = Look(*field, width, height);
    return false;
  }
  for (int size = FontSize;; --size) {
    field->SetFontSize(size);
    // The engine's text has no size below 1.
    if (Fits(*field, width, height) || MinFontSize >= size || size <= 1) break;
  }
  lastAdjustedText = field->text();
  lastWidth = width;
  lastHeight = height;
  seen_ = Look(*field, width, height);
  return true;
}

}  // namespace sprigel
