#pragma once

// A one-line text entry. Selecting it (a click, or navigation and submit)
// focuses it; while focused it takes the frame's typed UTF-8 text (SDL text
// input, IME results included), Backspace and Delete remove whole
// characters, the arrows, Home and End move the caret, and Enter or Escape or
// losing the selection end the edit. characterLimit counts characters, not
// bytes (0: no limit).

#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_event.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace sprigel::engine::ui {

class InputField final : public Selectable,
                         public IUpdateSelectedHandler,
                         public IPointerClickHandler,
                         public ISubmitHandler {
 public:
  const std::string& text() const { return text_; }
  // Cut to the limit; tells onValueChanged when it changed.
  void SetText(std::string text);
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int n);
  // The caret, in characters from the start.
  int caretPosition() const { return caret_; }
  void SetCaretPosition(int p);
  bool isFocused() const { return focused_; }
  // What the field shows: the text, with an input method's unfinished composition at the caret.
  std::string displayText() const;

  // Where the text shows, and what shows while it is empty.
  Text* textComponent() const { return textComponent_.get(); }
  void SetTextComponent(Text* t) { textComponent_ = t; }
  void SetPlaceholder(Graphic* g) { placeholder_ = g; }

  UiEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
  UiEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

  void ActivateInputField();
  void DeactivateInputField();
  // Types text as the keyboard would (what the frame's typed text does).
  void Insert(std::string_view utf8);

  void OnSelect(const BaseEventData& eventData) override;
  void OnDeselect(const BaseEventData& eventData) override;
  void OnUpdateSelected(const BaseEventData& eventData) override;
  void OnPointerClick(const PointerEventData& eventData) override;
  void OnSubmit(const BaseEventData& eventData) override;
  void OnMove(const AxisEventData& eventData) override;
  void LateUpdate() override;

 private:
  int Length() const;
  void Changed();
  void UpdateCaret();

  std::string text_;
  int characterLimit_ = 0;
  int caret_ = 0;
  bool focused_ = false;
  std::int64_t endedFrame_ = -1;
  Handle<Text> textComponent_;
  Handle<Graphic> placeholder_;
  Handle<Image> caretImage_;
  UiEvent<const std::string&> onValueChanged_;
  UiEvent<const std::string&> onEndEdit_;
};

}  // namespace sprigel::engine::ui
