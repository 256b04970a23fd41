/*
 * Builds the settings sub-panels and keeps their selectors, key buttons and pad pictures in step
 * with the saved game record. Build creates the objects and stores handles to them, and Init then
 * fills the selectors from the record and attaches the callbacks, so Build has to come first. A
 * change by the player is written into the record and then applied through MenuActions, the input
 * manager or the accessibility helpers. Key choices take a longer path: a button arms the key
 * capture, the captured key goes into the record, and the bindings are applied and shown again.
 */
#include "screens/settings_panels.hpp"

#include "data/enums.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "input/input_action.hpp"
#include "input/sprigel_input_manager.hpp"
#include "lib/textos.hpp"
#include "screens/accessibility.hpp"
#include "screens/control_pictures.hpp"
#include "screens/items_selector.hpp"
#include "screens/key_capture.hpp"
#include "screens/main_screens.hpp"
#include "screens/menu_actions.hpp"
#include "screens/menu_widgets.hpp"
#include "screens/sub_menu_panels.hpp"

#include <SDL_keyboard.h>
#include <SDL_scancode.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace sprigel {

namespace {

using namespace menu_widgets;

constexpr float kDoneY = -400.0f;

// Creates a titled panel and appends it to the sub-menu's list, so the order of the calls in Build
// is the order of that list. The names given here are the ones PanelOf returns.
engine::GameObject& Panel(engine::GameObject& root, SubMenuPanels& panels, const std::string& name,
                          std::string_view titleKey) {
  engine::GameObject& panel = AddTitledPanel(root, name, titleKey);
  panels.rectTransformsSubMenu.emplace_back(&panel);
  return panel;
}

// The picture of `control` for controllers of `type`, or none.
const engine::Sprite* Picture(engine::EngineContext& engine, ControlType type, Controls control) {
  // A missing picture service and a missing entry both give null, which ShowPicture turns into a
  // hidden image. The first matching entry wins.
  const ControlPictures* pictures = engine.service<ControlPictures>();
  if (pictures == nullptr) return nullptr;
  for (const ControlImage& entry : pictures->images()) {
    if (entry.controlType == type && entry.control == control) return entry.image;
  }
  return nullptr;
}

void ShowPicture(engine::ui::Image& image, const engine::Sprite* sprite) {
  image.gameObject().SetActive(sprite != nullptr);
  // This shared pointer is made from an empty owner, so it points at the sprite without counting
  // or freeing it. The sprite therefore has to outlive the image that shows it.
  if (sprite != nullptr)
    image.SetSprite(std::shared_ptr<const engine::Sprite>(std::shared_ptr<const engine::Sprite>{}, sprite));
}

// Rows of the controls panel: the caption, the key and the pad's button.
constexpr float kControlLabelX = -290.0f;
constexpr float kControlKeyX = 110.0f;
constexpr float kControlPadX = 370.0f;

}  // namespace

void SettingsPanels::BuildControls(engine::GameObject& panel) {
  // The in-game actions in the order the input layer keeps them, each with the button that picks its key.
  static constexpr Controls kRows[] = {Controls::SelectRight, Controls::SelectLeft, Controls::Walk,
                                       Controls::Action1,     Controls::Action2,    Controls::Action3,
                                       Controls::Pause};
  // The seven rows run from y 150 down to -192 in steps of 57, which leaves the hats row at 150 -
  // 7 × 57 = -249.
  constexpr float kStep = 57.0f;
  float y = 150.0f;
  AddLabel(panel, "txtControlsKeyboard", "txtControlsKeyboard", {260.0f, 40.0f}, {kControlKeyX, y + 46.0f},
           28, kLeaf)
      .SetBestFit(true, 16, 28);
  AddLabel(panel, "txtControlsPad", "txtControlsPad", {220.0f, 40.0f}, {kControlPadX, y + 46.0f}, 28, kLeaf)
      .SetBestFit(true, 16, 28);
  auto caption = [&panel](const std::string& name, float at) {
    AddLabel(panel, "txtControl" + name, "txtControl" + name, {440.0f, 52.0f}, {kControlLabelX, at}, 30, kInk,
             engine::ui::TextAnchor::MiddleLeft)
        .SetBestFit(true, 18, 30);
  };
  // The image is remembered with its control, because its sprite depends on the pad in use and is
  // set later by ShowPadButtons.
  auto padPicture = [this, &panel](Controls control, float at) {
    engine::ui::Image& image =
        AddPicture(panel, "imgPad" + std::string(ToString(control)), {150.0f, 50.0f}, {kControlPadX, at});
    padPictures_.emplace_back(control, &image);
  };
  for (Controls control : kRows) {
    const std::string name(ToString(control));
    caption(name, y);
    // The caption starts empty and is filled by ShowKeys. The name "btKey" plus the action's name
    // is the link that ShowKeys and OnControlsButton use to find the button again.
    engine::GameObject& key =
        AddMenuButton(panel, "btKey" + name, "", {kControlKeyX, y}, {260.0f, 50.0f}, 30);
    keyButtons_.emplace_back(&key);
    padPicture(control, y);
    y -= kStep;
  }
  // The hats panel's key belongs to the menus and is not chosen here.
  caption("Hats", y);
  // This keyboard picture is set once while building. It is not added to `keyButtons_`, so neither
  // key capture nor ShowKeys touches it.
  ShowPicture(AddPicture(panel, "imgControlHats", {150.0f, 50.0f}, {kControlKeyX, y}),
              Picture(panel.engine(), ControlType::Keyboard, Controls::Hats));
  // The pad side of the hats row does join `padPictures_` and changes with the controller like the
  // others.
  padPicture(Controls::Hats, y);
  capture_ = &panel.AddComponent<KeyCapture>();
}

ControlType SettingsPanels::PadType() const {
  SprigelInputManager* input = Input();
  // No input manager counts as Mobile, which the return below maps to Xbox, so a missing manager
  // and an unlisted kind end alike.
  const ControlType type = input != nullptr ? input->ControlType() : ControlType::Mobile;
  // Without a pad of a known kind the column shows the plain pad's buttons.
  return type == ControlType::Playstation || type == ControlType::Switch ? type : ControlType::Xbox;
}

// Runs from Init and again on each device change, so the column follows the pad in use. Handles
// whose image is gone are passed over.
void SettingsPanels::ShowPadButtons() {
  engine::GameObject* root = root_.get();
  if (root == nullptr) return;
  const ControlType type = PadType();
  for (const auto& [control, handle] : padPictures_) {
    if (engine::ui::Image* image = handle.get()) ShowPicture(*image, Picture(root->engine(), type, control));
  }
}

// Maps a button's name to the panel it leads to. "btDoneSettings" stands on several panels and
// leads back to SubSettings from each, while "btDone" leads to SubMain. Names outside the table,
// such as "btResetControls" and the "btKey" buttons, give no panel.
std::optional<std::string> SettingsPanels::PanelOf(const std::string& button) {
  static const std::pair<const char*, const char*> kPanels[] = {
      {"btSettings", "SubSettings"}, {"btDoneSettings", "SubSettings"}, {"btGraphics", "SubGraphics"},
      {"btSound", "SubSound"},       {"btLang", "SubLanguage"},         {"btAcces", "SubAccessibility"},
      {"btControls", "SubControls"}, {"btCredits", "SubCredits"},       {"btDone", "SubMain"}};
  for (const auto& [name, panel] : kPanels) {
    if (button == name) return std::string(panel);
  }
  return std::nullopt;
}

// Has to run before Init, which reaches the selectors and the root only through the handles set
// here. The buttons get no callbacks of their own in this method; their names are what PanelOf and
// OnControlsButton recognise.
void SettingsPanels::Build(engine::GameObject& root, SubMenuPanels& panels, bool creditsInSettings) {
  engine::EngineContext& engine = root.engine();
  panels_ = &panels;
  root_ = &root;

  engine::GameObject& settings = Panel(root, panels, "SubSettings", "txtSettings");
  // Six buttons and the way back fit the card when the credits are listed here too.
  const float step = creditsInSettings ? 94.0f : 106.0f;
  const engine::Vec2 size{560.0f, creditsInSettings ? 84.0f : 96.0f};
  // Without credits the five buttons stand at 140, 34, -72, -178 and -284, with the way back at
  // -400. With credits the six run from 165 down to -305 and the way back moves to -408, so the
  // smaller step and height keep them apart.
  float y = creditsInSettings ? 165.0f : 140.0f;
  for (auto [name, key] : {std::pair{"btGraphics", "txtGraphics"}, std::pair{"btSound", "txtSound"},
                           std::pair{"btLang", "txtLanguage"}, std::pair{"btAcces", "txtAccessibility"},
                           std::pair{"btControls", "txtControls"}}) {
    AddMenuButton(settings, name, key, {0.0f, y}, size);
    y -= step;
  }
  // The loop leaves `y` one step below the last button, which is the slot the credits take.
  if (creditsInSettings) AddMenuButton(settings, "btCredits", "txtCredits", {0.0f, y}, size);
  AddMenuButton(settings, "btDone", "txtBack", {0.0f, kDoneY - (creditsInSettings ? 8.0f : 0.0f)}, size);

  engine::GameObject& graphics = Panel(root, panels, "SubGraphics", "txtGraphics");
  selectorQuality =
      &ItemsSelector::Build(graphics, "selectorQuality", ItemsSelector::TYPE::TEXT, {0.0f, 90.0f});
  selectorResolution =
      &ItemsSelector::Build(graphics, "selectorResolution", ItemsSelector::TYPE::TEXT, {0.0f, -110.0f});
  AddMenuButton(graphics, "btDoneSettings", "txtDone", {0.0f, kDoneY});

  engine::GameObject& sound = Panel(root, panels, "SubSound", "txtSound");
  selectorVolumeFx =
      &ItemsSelector::Build(sound, "selectorVolumeFx", ItemsSelector::TYPE::BAR, {0.0f, 90.0f});
  selectorVolumeMusic =
      &ItemsSelector::Build(sound, "selectorVolumeMusic", ItemsSelector::TYPE::BAR, {0.0f, -110.0f});
  AddMenuButton(sound, "btDoneSettings", "txtDone", {0.0f, kDoneY});

  engine::GameObject& language = Panel(root, panels, "SubLanguage", "txtLanguage");
  selectorLanguage =
      &ItemsSelector::Build(language, "selectorLanguage", ItemsSelector::TYPE::TEXT, {0.0f, 0.0f});
  AddMenuButton(language, "btDoneSettings", "txtDone", {0.0f, kDoneY});

  engine::GameObject& access = Panel(root, panels, "SubAccessibility", "txtAccessibility");
  auto choice = [&access](const char* name, float at) {
    return &ItemsSelector::Build(access, name, ItemsSelector::TYPE::TEXT, {0.0f, at}, true);
  };
  // The four rows lie 140 apart, the last at -270, so the button under them is lower and flatter
  // than on the other panels.
  selectorTextSize = choice("selectorTextSize", 150.0f);
  selectorReducedMotion = choice("selectorReducedMotion", 10.0f);
  selectorColorBlind = choice("selectorColorBlind", -130.0f);
  selectorHoldToRun = choice("selectorHoldToRun", -270.0f);
  AddMenuButton(access, "btDoneSettings", "txtDone", {0.0f, kDoneY - 10.0f}, {560.0f, 80.0f});

  engine::GameObject& controls = Panel(root, panels, "SubControls", "txtControls");
  BuildControls(controls);
  AddMenuButton(controls, "btResetControls", "txtResetControls", {-210.0f, kDoneY}, {400.0f, 80.0f}, 36);
  AddMenuButton(controls, "btDoneSettings", "txtDone", {210.0f, kDoneY}, {400.0f, 80.0f});

  engine::GameObject& credits = Panel(root, panels, "SubCredits", "txtCredits");
  // The roll shows through a window between the title and the button.
  engine::GameObject& window = engine.CreateGameObject("rtCreditsWindow", &credits.transform());
  engine::ui::RectTransform& windowRect = engine::ui::EnsureRectTransform(window);
  windowRect.SetSizeDelta({1000.0f, 570.0f});
  windowRect.SetAnchoredPosition({0.0f, -57.0f});
  window.AddComponent<engine::ui::RectMask>();
  engine::ui::Text& roll = AddLabel(window, "rtCredits", "txtCreditsText", {940.0f, 1200.0f}, {0.0f, 0.0f},
                                    44, kInk, engine::ui::TextAnchor::UpperCenter);
  engine::ui::RectTransform& rollRect = engine::ui::EnsureRectTransform(roll.gameObject());
  // Hung from the window's top by its own top: at the start y it waits below the window, and at its
  // own height it has left it at the top.
  rollRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rollRect.SetPivot({0.5f, 1.0f});
  // The sub-menu gets the roll's handle here, since this class does not move the text itself.
  panels.rtCredits = &roll;
  AddMenuButton(credits, "btDone", "txtBack", {0.0f, kDoneY});
}

// Sets each selector's value before calling its Init with a callback. Any selector or action may
// be absent: missing selectors are skipped and missing actions replaced by defaults. The address
// of `actions` is kept and read by later callbacks, so it must stay valid as long as the panels
// are used. The callbacks also capture `this`, so this object must not move or die while the
// selectors can still fire them.
void SettingsPanels::Init(const MenuActions& actions, engine::Handle<Main> main) {
  actions_ = &actions;
  main_ = main;
  GameData* record = actions.gameData ? actions.gameData() : nullptr;
  if (ItemsSelector* language = selectorLanguage.get()) {
    const std::string lang = record != nullptr ? record->lang : std::string();
    const auto at = std::find(actions.languages.begin(), actions.languages.end(), lang);
    // A language that is not in the list gives -1, an index OnLanguageChanged refuses, so nothing
    // is written to the record for it.
    language->selectedIndex =
        at == actions.languages.end() ? -1 : static_cast<int>(at - actions.languages.begin());
    Main::Log("Lang: " + lang + " index: " + std::to_string(language->selectedIndex));
    language->Init([this](ItemsSelector& item) { OnLanguageChanged(item); });
  }
  if (ItemsSelector* resolution = selectorResolution.get()) {
    resolution->valuesText = actions.resolutions ? actions.resolutions() : std::vector<std::string>{};
    resolution->selectedIndex = actions.resolutionIndex ? actions.resolutionIndex() : 0;
    resolution->Init([this](ItemsSelector& item) { OnResolutionChanged(item); });
    // A display that reports no modes (a run without a window) has nothing to choose from.
    resolution->gameObject().SetActive(!resolution->valuesText.empty());
  }
  if (ItemsSelector* quality = selectorQuality.get()) {
    // Without a way to read the level, the last entry of `kQualityLevels` is taken.
    quality->selectedIndex =
        actions.qualityLevel ? actions.qualityLevel() : static_cast<int>(kQualityLevels.size()) - 1;
    quality->Init([this](ItemsSelector& item) { OnQualityChanged(item); });
    // The row is shown only when there is an action to carry the choice out.
    quality->gameObject().SetActive(static_cast<bool>(actions.setQualityLevel));
  }
  if (ItemsSelector* fx = selectorVolumeFx.get()) {
    // The record holds whole percents and the bar a fraction, so 80 becomes 0.8. Without a record
    // the bar stands full.
    fx->SetValueBar(static_cast<float>(record != nullptr ? record->sfxVolume : 100) / 100.0f);
    fx->Init([this](ItemsSelector& item) { OnVolumeFxChanged(item); });
  }
  if (ItemsSelector* music = selectorVolumeMusic.get()) {
    music->SetValueBar(static_cast<float>(record != nullptr ? record->musicVolume : 100) / 100.0f);
    music->Init([this](ItemsSelector& item) { OnVolumeMusicChanged(item); });
  }
  auto onOff = [this](const engine::Handle<ItemsSelector>& selector, bool value) {
    if (ItemsSelector* s = selector.get()) {
      // Index 0 is off and 1 is on, the order in which ResetTexts fills these selectors' values.
      s->selectedIndex = value ? 1 : 0;
      s->Init([this](ItemsSelector&) { OnAccessibilityChanged(); });
    }
  };
  if (ItemsSelector* size = selectorTextSize.get()) {
    // Without a record the index is 1, the normal size in the list that ResetTexts builds.
    size->selectedIndex = record != nullptr ? record->textSize : 1;
    size->Init([this](ItemsSelector&) { OnAccessibilityChanged(); });
  }
  onOff(selectorReducedMotion, record != nullptr && record->reducedMotion);
  onOff(selectorColorBlind, record != nullptr && record->colorBlind);
  onOff(selectorHoldToRun, record != nullptr && record->holdToRun);
  // The saved state is now in the selectors. These calls fill in the translated words, then apply
  // the text size, slide time, bar colour and keys, and finally show the pad's pictures.
  ResetTexts();
  ApplyAccessibility();
  ApplyKeys();
  ShowPadButtons();
  // The flag keeps a second Init from adding a second listener. It is set only when an input
  // manager exists, so a later Init can still register if this one could not.
  if (SprigelInputManager* input = Input(); input != nullptr && !padListener_) {
    padListener_ = true;
    input->AddDeviceChangeListener([this] { ShowPadButtons(); }, engine::Handle<engine::Tracked>(capture_));
  }
}

// Asked for anew at each use instead of being cached, so callers work on the record current at
// that moment and must handle null.
GameData* SettingsPanels::Record() const {
  return actions_ != nullptr && actions_->gameData ? actions_->gameData() : nullptr;
}

// Shared by the four accessibility selectors. It reads all of them back whichever one changed, so
// each must already hold its saved value before it can fire; a selector that is missing leaves its
// field as it was.
void SettingsPanels::OnAccessibilityChanged() {
  GameData* record = Record();
  if (record == nullptr) return;
  if (ItemsSelector* s = selectorTextSize.get()) record->textSize = s->selectedIndex;
  if (ItemsSelector* s = selectorReducedMotion.get()) record->reducedMotion = s->selectedIndex == 1;
  if (ItemsSelector* s = selectorColorBlind.get()) record->colorBlind = s->selectedIndex == 1;
  if (ItemsSelector* s = selectorHoldToRun.get()) record->holdToRun = s->selectedIndex == 1;
  ApplyAccessibility();
}

// Also runs without a record: the helpers are then handed null. Called from Init and after each
// accessibility change.
void SettingsPanels::ApplyAccessibility() {
  const GameData* record = Record();
  if (engine::GameObject* root = root_.get()) accessibility::ApplyTextSize(*root, record);
  if (panels_ != nullptr) panels_->slideSeconds = accessibility::SlideSeconds(record);
  for (const auto* selector : {&selectorVolumeFx, &selectorVolumeMusic}) {
    if (ItemsSelector* s = selector->get()) s->SetBarColor(accessibility::BarFill(record));
  }
}

// Null before Build has stored the root and after the root is gone, so callers check the result.
SprigelInputManager* SettingsPanels::Input() const {
  engine::GameObject* root = root_.get();
  return root == nullptr ? nullptr : &SprigelInputManager::Instance(root->engine());
}

void SettingsPanels::ApplyKeys() {
  const GameData* record = Record();
  SprigelInputManager* input = Input();
  // The bindings go to the input manager before ShowKeys, which reads the keys back from the
  // actions; the other way round the buttons would show the old keys.
  if (record != nullptr && input != nullptr) input->ApplyKeyBindings(record->keyBindings);
  ShowKeys();
}

void SettingsPanels::ShowKeys() {
  SprigelInputManager* input = Input();
  if (input == nullptr) return;
  for (InputAction* action : input->CharacterControl().actions()) {
    const std::vector<int> keys = action->keys();
    for (const auto& handle : keyButtons_) {
      engine::GameObject* button = handle.get();
      // An action is matched to its button by name alone, so an action without a button, or a
      // button whose object is gone, is passed over.
      if (button == nullptr || button->name() != "btKey" + action->name()) continue;
      for (auto* text : button->GetComponentsInChildren<engine::ui::Text>(true)) {
        // Only the first key of an action is shown, under SDL's name for it. An action without
        // keys gets an empty caption.
        text->SetText(keys.empty() ? std::string()
                                   : SDL_GetScancodeName(static_cast<SDL_Scancode>(keys.front())));
      }
    }
  }
}

// Returns true when the button belonged to the controls panel. After a reset `done` runs before
// the return, but for a key button it runs only once the capture reports, so the caller must not
// take true to mean that the change is finished.
bool SettingsPanels::OnControlsButton(const std::string& name, std::function<void()> done) {
  GameData* record = Record();
  if (name == "btResetControls") {
    if (record != nullptr) record->keyBindings.clear();
    ApplyKeys();
    if (done) done();
    return true;
  }
  // The search is limited to position 0, which makes it a test for the prefix. Without a capture
  // component a key button counts as not handled.
  if (name.rfind("btKey", 0) != 0 || capture_.get() == nullptr) return false;
  // Drops the five letters of "btKey", so "btKeyWalk" gives "Walk", the name under which the
  // binding is stored.
  const std::string action = name.substr(5);
  for (const auto& handle : keyButtons_) {
    // The pressed button shows the prompt until ApplyKeys writes a key name over it.
    if (handle.get() == nullptr || handle->name() != name) continue;
    for (auto* text : handle->GetComponentsInChildren<engine::ui::Text>(true))
      text->SetText(Textos::getText("txtPressAKey"));
  }
  capture_->Arm([this, action, done](int scancode) {
    // The capture ends later, so the record is fetched again instead of reusing the pointer from
    // above.
    GameData* chosen = Record();
    if (chosen != nullptr && scancode >= 0) {
      // The key is stored by its SDL name, not its number, and replaces an earlier choice for the
      // same action.
      chosen->keyBindings[action] = SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
    }
    // Also runs when the scancode is negative and nothing was stored, because the prompt on the
    // button has to give way to the key still in force.
    ApplyKeys();
    if (done) done();
  });
  return true;
}

// Fetches each title and list of choices again in the current language. The lists are cleared and
// refilled in the same order and `selectedIndex` is left alone, so the player's choice still
// points at the same entry.
void SettingsPanels::ResetTexts() {
  auto title = [](const engine::Handle<ItemsSelector>& selector, const char* key) {
    if (ItemsSelector* s = selector.get()) s->SetTxtTitle(Textos::getText(key));
  };
  title(selectorLanguage, "txtLanguage");
  title(selectorResolution, "txtResolution");
  title(selectorQuality, "txtQuality");
  title(selectorVolumeFx, "txtVolumeFx");
  title(selectorVolumeMusic, "txtVolumeMusic");
  if (ItemsSelector* language = selectorLanguage.get()) {
    language->valuesText.clear();
    if (actions_ != nullptr) {
      // Values follow the order of `actions_->languages`, so a selected index can be used directly
      // on that list in OnLanguageChanged.
      for (const std::string& code : actions_->languages)
        language->valuesText.push_back(Textos::getText("txt_" + code));
    }
    language->ResetText();
  }
  if (ItemsSelector* quality = selectorQuality.get()) {
    quality->valuesText.clear();
    for (const std::string& level : kQualityLevels)
      quality->valuesText.push_back(Textos::getText("txtQ_" + level));
    quality->ResetText();
  }
  // Its values come from the display and are not translated, so only the title and the shown text
  // are renewed.
  if (ItemsSelector* resolution = selectorResolution.get()) resolution->ResetText();
  auto choices = [](const engine::Handle<ItemsSelector>& selector, const char* titleKey,
                    std::initializer_list<const char*> keys) {
    ItemsSelector* s = selector.get();
    if (s == nullptr) return;
    s->SetTxtTitle(Textos::getText(titleKey));
    s->valuesText.clear();
    for (const char* key : keys) s->valuesText.push_back(Textos::getText(key));
    s->ResetText();
  };
  choices(selectorTextSize, "txtTextSize", {"txtTextSmall", "txtTextNormal", "txtTextLarge"});
  choices(selectorReducedMotion, "txtReducedMotion", {"txtOff", "txtOn"});
  choices(selectorColorBlind, "txtColorBlind", {"txtOff", "txtOn"});
  choices(selectorHoldToRun, "txtHoldToRun", {"txtOff", "txtOn"});
}

void SettingsPanels::SetInteractable(bool interactable) {
  for (const auto* selector :
       {&selectorQuality, &selectorResolution, &selectorVolumeFx, &selectorVolumeMusic, &selectorTextSize,
        &selectorReducedMotion, &selectorColorBlind, &selectorHoldToRun}) {
    if (ItemsSelector* s = selector->get()) s->SetInteractable(interactable);
  }
}

void SettingsPanels::OnLanguageChanged(ItemsSelector& item) {
  Main::Log("OnLanguageChanged");
  // The index may be -1 when the saved language was not in the list, so both ends are checked
  // before it is used.
  if (actions_ == nullptr || item.selectedIndex < 0 ||
      item.selectedIndex >= static_cast<int>(actions_->languages.size())) {
    return;
  }
  GameData* record = actions_->gameData ? actions_->gameData() : nullptr;
  const std::string& code = actions_->languages[static_cast<std::size_t>(item.selectedIndex)];
  // Choosing the language already in force stops here and spares the reload.
  if (record == nullptr || record->lang == code) return;
  // The order matters: the record takes the new code first, then the texts are reloaded, and only
  // then does the main screen object reset its texts.
  record->lang = code;
  if (actions_->reloadTexts) actions_->reloadTexts();
  if (Main* m = main_.get()) m->ResetTexts();
}

void SettingsPanels::OnResolutionChanged(ItemsSelector& item) {
  // The position in the list from `actions.resolutions` is passed on, not the text.
  if (actions_ != nullptr && actions_->setResolution) actions_->setResolution(item.selectedIndex);
}

void SettingsPanels::OnQualityChanged(ItemsSelector& item) {
  if (actions_ != nullptr && actions_->setQualityLevel) actions_->setQualityLevel(item.selectedIndex);
}

void SettingsPanels::OnVolumeFxChanged(ItemsSelector& item) {
  GameData* record = actions_ != nullptr && actions_->gameData ? actions_->gameData() : nullptr;
  if (record == nullptr) return;
  // The fraction is cut to a whole percent, so 0.456 is stored as 45. The record is written before
  // `applyVolumes`, which is given no value.
  record->sfxVolume = static_cast<std::int32_t>(std::trunc(item.ValueBar() * 100.0f));
  if (actions_->applyVolumes) actions_->applyVolumes();
}

void SettingsPanels::OnVolumeMusicChanged(ItemsSelector& item) {
  GameData* record = actions_ != nullptr && actions_->gameData ? actions_->gameData() : nullptr;
  if (record == nullptr) return;
  // Same conversion and order as for the effects volume, on the music field.
  record->musicVolume = static_cast<std::int32_t>(std::trunc(item.ValueBar() * 100.0f));
  if (actions_->applyVolumes) actions_->applyVolumes();
}

}  // namespace sprigel
