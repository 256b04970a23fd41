/*
 * Puts translated text into a text field: ResetText resolves the key, reports it if the table
 * lacks it and sets the looked-up string. The set of reported pairs is one static shared by these
 * objects, so two fields with the same missing key log one line.
 */
#include "screens/localizable_text.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"
#include "lib/textos.hpp"
#include "screens/main_screens.hpp"

#include <set>
#include <utility>

namespace sprigel {

namespace {
// (language, key) pairs already reported missing.
std::set<std::pair<std::string, std::string>>& LoggedMissing() {
  static std::set<std::pair<std::string, std::string>> logged;
  return logged;
}

void ReportIfMissing(const std::string& key, const std::string& objectName) {
  const TextTable* table = Textos::Table();
  if (table != nullptr && table->Contains(key)) return;
  // emplace returns false in second for a pair already stored; the same key under another language
  // is a new pair and still logs.
  if (!LoggedMissing().emplace(Textos::Lang(), key).second) return;
  Main::Log("[LocalizableText] - No text for key " + key + " (" + objectName + ") in language \"" +
            Textos::Lang() + "\"");
}
}  // namespace

const std::string& LocalizableText::key() {
  if (_key.empty()) {
    engine::ui::Text* field = textField();
    // The name is stored, so renaming the object later leaves the key unchanged until SetKey
    // replaces it.
    _key = field != nullptr ? field->gameObject().name() : gameObject().name();
  }
  return _key;
}

void LocalizableText::ResetText() {
  engine::ui::Text* field = textField();
  if (field == nullptr) return;
  const std::string& k = key();
  ReportIfMissing(k, gameObject().name());
  field->SetText(Textos::getText(k));
}

void LocalizableText::ForgetLoggedMissingKeys() {
  LoggedMissing().clear();
}

engine::ui::Text* LocalizableText::textField() {
  if (!_txtTextField) _txtTextField = gameObject().GetComponent<engine::ui::Text>();
  return _txtTextField.get();
}

}  // namespace sprigel
