/*
 * Edits one line of UTF-8 text through a caret counted in characters, which ByteOffset turns into
 * byte positions for each insert and erase. Selection, click and submit lead to
 * ActivateInputField; from then on OnUpdateSelected applies the frame's typing and keys until
 * DeactivateInputField reports the final text. LateUpdate then copies the result to the text
 * component, the placeholder and the caret image. Edits settle text_ and caret_ before Changed
 * runs, so listeners see the two in step.
 */
#include "engine/ui/input_field.hpp"

#include "engine/assets/utf8.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

#include <SDL_scancode.h>

#include <algorithm>
#include <cmath>

namespace sprigel::engine::ui {

namespace {

constexpr float kCaretBlink = 0.53f;  // seconds on, then off

// The byte offset of character `index` (the end when past it).
std::size_t ByteOffset(const std::string& s, int index) {
  // For "aéb" the characters start at bytes 0, 1 and 3, so index 2 gives 3 and index 3 gives the
  // size, 4.
  const auto cps = DecodeUtf8(s);
  if (index <= 0) return 0;
  if (static_cast<std::size_t>(index) >= cps.size()) return s.size();
  return cps[static_cast<std::size_t>(index)].offset;
}

// Turns away control characters, DEL and the range 0x80 to 0x9F, so a typed or pasted line break
// or tab never enters through Insert.
bool Typeable(char32_t c) {
  return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0);
}

}  // namespace

int InputField::Length() const {
  return static_cast<int>(DecodeUtf8(text_).size());
}

void InputField::SetCharacterLimit(int n) {
  characterLimit_ = std::max(0, n);
  // SetText does the cutting: a limit of 5 on eight characters keeps the first five and pulls a
  // caret at 8 back to 5.
  if (characterLimit_ > 0 && Length() > characterLimit_) SetText(text_);
}

void InputField::SetText(std::string value) {
  // Malformed bytes become U+FFFD once here, so the field never holds broken UTF-8.
  std::string clean;
  int n = 0;
  for (const CodePoint& cp : DecodeUtf8(value)) {
    if (characterLimit_ > 0 && n >= characterLimit_) break;
    AppendUtf8(clean, cp.value);
    ++n;
  }
  // Setting an equal value stays silent: no caret move and no onValueChanged.
  if (clean == text_) return;
  text_ = std::move(clean);
  caret_ = std::min(caret_, n);
  Changed();
}

void InputField::SetCaretPosition(int p) {
  caret_ = std::clamp(p, 0, Length());
}

void InputField::Insert(std::string_view utf8) {
  int length = Length();
  std::string add;
  int added = 0;
  for (const CodePoint& cp : DecodeUtf8(utf8)) {
    if (!Typeable(cp.value)) continue;
    // Only characters that fit are taken; the rest of the input is dropped, while the text already
    // after the caret is kept.
    if (characterLimit_ > 0 && length + added >= characterLimit_) break;
    AppendUtf8(add, cp.value);
    ++added;
  }
  if (added == 0) return;
  text_.insert(ByteOffset(text_, caret_), add);
  caret_ += added;
  Changed();
}

void InputField::Changed() {
  onValueChanged_.Invoke(text_);
}

void InputField::ActivateInputField() {
  // A click on a field already being edited stops here, so it does not throw the caret to the end.
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
  caret_ = Length();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // The state is closed before the listeners run, so one that calls DeactivateInputField again
  // returns at once and onEndEdit is not repeated.
  focused_ = false;
  endedFrame_ = time().frameCount();
  onEndEdit_.Invoke(text_);
}

void InputField::OnSelect(const BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  ActivateInputField();
}

void InputField::OnDeselect(const BaseEventData& eventData) {
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

void InputField::OnPointerClick(const PointerEventData&) {
  ActivateInputField();
}

void InputField::OnSubmit(const BaseEventData&) {
  // Enter that just ended an edit does not start another.
  if (endedFrame_ != time().frameCount()) ActivateInputField();
}

void InputField::OnMove(const AxisEventData& eventData) {
  // While typing, the arrows move the caret, not the selection.
  if (!focused_) Selectable::OnMove(eventData);
}

void InputField::OnUpdateSelected(const BaseEventData&) {
  if (!focused_) return;
  const Input& in = engine().input();
  // Typed text goes in first, so a Backspace in the same frame removes the last character just
  // typed.
  if (!in.inputString().empty()) Insert(in.inputString());
  if (in.GetKeyDown(SDL_SCANCODE_BACKSPACE) && caret_ > 0) {
    // The caret steps back one character but the erase spans all its bytes: two for "é".
    const std::size_t a = ByteOffset(text_, caret_ - 1), b = ByteOffset(text_, caret_);
    text_.erase(a, b - a);
    --caret_;
    Changed();
  }
  if (in.GetKeyDown(SDL_SCANCODE_DELETE) && caret_ < Length()) {
    // The caret stays put, since the following text closes up to it.
    const std::size_t a = ByteOffset(text_, caret_), b = ByteOffset(text_, caret_ + 1);
    text_.erase(a, b - a);
    Changed();
  }
  if (in.GetKeyDown(SDL_SCANCODE_LEFT)) SetCaretPosition(caret_ - 1);
  if (in.GetKeyDown(SDL_SCANCODE_RIGHT)) SetCaretPosition(caret_ + 1);
  if (in.GetKeyDown(SDL_SCANCODE_HOME)) SetCaretPosition(0);
  if (in.GetKeyDown(SDL_SCANCODE_END)) SetCaretPosition(Length());
  if (in.GetKeyDown(SDL_SCANCODE_RETURN) || in.GetKeyDown(SDL_SCANCODE_KP_ENTER) ||
      in.GetKeyDown(SDL_SCANCODE_ESCAPE)) {
    // Handled last, so onEndEdit carries whatever was typed or erased earlier in this frame.
    DeactivateInputField();
  }
}

std::string InputField::displayText() const {
  const std::string& composing = engine().input().compositionString();
  if (!focused_ || composing.empty()) return text_;
  // The input method's unfinished text shows at the caret; it is not part of the value yet.
  std::string shown = text_;
  shown.insert(ByteOffset(text_, caret_), composing);
  return shown;
}

void InputField::LateUpdate() {
  if (Text* t = textComponent_.get()) t->SetText(displayText());
  // The placeholder goes as soon as editing starts, even while the text is still empty.
  if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty() && !focused_);
  UpdateCaret();
}

void InputField::UpdateCaret() {
  Text* t = textComponent_.get();
  if (t == nullptr) return;
  // The caret image is made on first need, as a child of the text, so it moves with it.
  if (!caretImage_.get() && focused_) {
    GameObject& o = engine().CreateGameObject("Caret", &t->transform());
    RectTransform& rt = EnsureRectTransform(o);
    // Anchored and pivoted at the middle of the text's left edge, so the anchored x below is
    // simply the width of the text before the caret.
    rt.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    rt.SetPivot({0.0f, 0.5f});
    Image& img = o.AddComponent<Image>();
    img.SetRaycastTarget(false);
    caretImage_ = &img;
  }
  Image* caret = caretImage_.get();
  if (caret == nullptr) return;
  // One cycle lasts 1.06 seconds: at 1.2 the remainder is 0.14, below 0.53, so the caret shows.
  const bool on = focused_ && std::fmod(time().unscaledTime(), 2.0 * kCaretBlink) < kCaretBlink;
  caret->gameObject().SetActive(on);
  if (!on) return;
  caret->SetColor(t->color());
  RectTransform& rt = caret->rectTransform();
  rt.SetSizeDelta({2.0f, static_cast<float>(t->fontSize())});
  // The unfinished composition is drawn at the caret position, so its width is added and the caret
  // stands after it.
  const std::string before =
      text_.substr(0, ByteOffset(text_, caret_)) + engine().input().compositionString();
  rt.SetAnchoredPosition({t->WidthOf(before), 0.0f});
}

}  // namespace sprigel::engine::ui
