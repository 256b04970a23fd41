#include "engine/ui/input_field.hpp"

#include "engine/ui/ui_fixture.hpp"

#include <SDL_scancode.h>

namespace sprigel::engine::ui::testing {
namespace {

class InputFieldTest : public UiFixture {
 protected:
  InputFieldTest() {
    Image& bg = Panel("field", {0, 0}, {400, 60});
    field = &bg.gameObject().AddComponent<InputField>();
    field->onValueChanged().AddListener([this](const std::string& s) { changes.push_back(s); });
    field->onEndEdit().AddListener([this](const std::string& s) { ended.push_back(s); });
  }
  void Type(const std::string& utf8) { Frame({TextInputEvent{utf8}}); }
  InputField* field = nullptr;
  std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, TypedTextIsCutAtTheLimitCountingCharactersNotBytes) {
  field->SetCharacterLimit(6);
  Click({960, 540});
  ASSERT_TRUE(field->isFocused());
  Type("añ");
  Type("漢字😀xyz");  // 2 + 3 + 1 + ... characters, most of them several bytes
  EXPECT_EQ(field->text(), "añ漢字😀x");
  Type("more");
  EXPECT_EQ(field->text(), "añ漢字😀x");
  EXPECT_EQ(changes, (std::vector<std::string>{"añ", "añ漢字😀x"}));
  // Backspace removes a whole character, never half of one.
  Key(SDL_SCANCODE_BACKSPACE);
  Key(SDL_SCANCODE_BACKSPACE);
  EXPECT_EQ(field->text(), "añ漢字");
  // The caret moves by characters; typing goes in at the caret.
  Key(SDL_SCANCODE_LEFT);
  Key(SDL_SCANCODE_LEFT);
  Type("ö");
  EXPECT_EQ(field->text(), "añö漢字");
  EXPECT_EQ(field->caretPosition(), 3);
  Key(SDL_SCANCODE_DELETE);
  EXPECT_EQ(field->text(), "añö字");
  // Control characters and malformed bytes never get in.
  Type(std::string("\t\x01") + "\xC3");
  EXPECT_EQ(field->text(), "añö\xEF\xBF\xBD字");
  Key(SDL_SCANCODE_RETURN);
  EXPECT_FALSE(field->isFocused());
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended.back(), field->text());
  Type("z");  // not focused: ignored
  EXPECT_EQ(field->text(), ended.back());
}

TEST_F(InputFieldTest, AnInputMethodsCompositionShowsAtTheCaretUntilCommitted) {
  Click({960, 540});
  Type("ab");
  Key(SDL_SCANCODE_LEFT);
  Frame({TextEditingEvent{"かぶ", 2}});
  Frame();  // a composition lasts across frames
  EXPECT_EQ(field->text(), "ab");
  EXPECT_EQ(field->displayText(), "aかぶb");
  Frame({TextInputEvent{"蕪"}});
  EXPECT_EQ(field->text(), "a蕪b");
  EXPECT_EQ(field->displayText(), "a蕪b");
  EXPECT_EQ(changes.back(), "a蕪b");
}

TEST_F(InputFieldTest, SettingTextOrALowerLimitCutsIt) {
  field->SetText("Ñandú");
  EXPECT_EQ(field->text(), "Ñandú");
  field->SetCharacterLimit(3);
  EXPECT_EQ(field->text(), "Ñan");
  field->SetText("Жёлтая");
  EXPECT_EQ(field->text(), "Жёл");
  // Losing the selection ends the edit.
  Click({960, 540});
  ASSERT_TRUE(field->isFocused());
  Click({10, 10});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended.size(), 1u);
}

}  // namespace
}  // namespace sprigel::engine::ui::testing
