#pragma once

// Fills the text field on its object with the text of a key in the current language, and again
// whenever its screen reloads its texts (after a language change). A key missing from the table
// shows as the key itself, logged once per language.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "screens/resettable_text.hpp"

#include <string>

namespace sprigel::engine::ui {
class Text;
}  // namespace sprigel::engine::ui

namespace sprigel {

class LocalizableText : public engine::Component, public ResettableText {
 public:
  LocalizableText() = default;
  explicit LocalizableText(std::string key) : _key(std::move(key)) {}

  // The key; when none was set, the name of the object with the text field becomes the key.
  const std::string& key();
  void SetKey(std::string key) { _key = std::move(key); }

  // The field takes the text of `key()`; nothing without a text field.
  void ResetText() override;

  // Forgets which missing keys were logged, so they are logged again.
  static void ForgetLoggedMissingKeys();

 private:
  engine::ui::Text* textField();

  std::string _key;
  engine::Handle<engine::ui::Text> _txtTextField;
};

}  // namespace sprigel
