#pragma once

// The card after the player's death: the tombstone with the turnip's name, years and epitaph, the
// death polaroid, the mission's goals, and the way on (next mission or another try, the menu, the
// life recap and its video). It shows a life already booked and answers "RESET", "NEXT", "MENU" or
// "CREDITS", or "REPLAY" to live the same life again. Beside the tombstone it has two more pages: the
// life's journal and its family tree.

#include "data/enums.hpp"
#include "data/objective_data.hpp"
#include "engine/core/handle.hpp"
#include "screens/card_family_page.hpp"
#include "screens/card_widgets.hpp"
#include "screens/hm_screen.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sprigel::engine {
class Resources;
struct Sprite;
}  // namespace sprigel::engine

namespace sprigel::engine::ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace sprigel::engine::ui

namespace sprigel {

class CardPageControl;
class LifeData;
class LifeRecap;
class OverlayWaiting;

// What the end of the life booked, as the card shows it.
struct GameOverCard {
  bool goalsAchieved = true;
  bool missionCompleted = false;
  bool freeLifeUnlocked = false;
  bool lastMissionCompleted = false;
  std::int32_t missionId = 0;
  std::vector<ObjectiveData> goals;
};

// Snapshots a square of the screen around `rect` into `life`'s polaroids with `relation`; `onSaved`
// runs once, whether the picture was saved or not.
class PolaroidCapture {
 public:
  virtual ~PolaroidCapture() = default;
  virtual void Capture(engine::ui::RectTransform& rect, LifeData& life, RelationshipType relation,
                       std::function<void()> onSaved) = 0;
};

// Everything the card needs, handed to it as its one parameter.
struct GameOverRequest {
  GameOverCard card;
  // The ended life; it must stay until the card has answered.
  LifeData* life = nullptr;
  // None: no death polaroid is taken.
  PolaroidCapture* capture = nullptr;
  // Today as the player reads dates, for the video's name.
  std::string date;
  // Where the recap video is saved; the desktop's videos folder when empty.
  std::filesystem::path videosFolder;
  // Opens a folder's address for the player; SDL's when unset.
  std::function<void(const std::string& url)> openUrl;
  // Draws the family page's heads; plain badges when unset.
  PortraitPainter portrait;
};

class OverlayGameOver : public HMScreen {
 public:
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kCardY = -180.0f;
  static constexpr float kPolaroidFadeSeconds = 0.25f;
  static constexpr float kPolaroidSeconds = 2.5f;
  static constexpr float kWaitingPause = 0.5f;
  // The polaroid sound; set by the start-up.
  static std::function<void()> playPolaroidSound;

  engine::Handle<engine::GameObject> goBackground;
  engine::Handle<engine::GameObject> goContent;
  engine::Handle<engine::ui::Text> txtTitle;
  engine::Handle<engine::ui::Text> txtRecap;
  engine::Handle<engine::GameObject> goButtons;
  engine::Handle<engine::ui::Text> txtButtonRight;
  engine::Handle<engine::ui::Text> txtButtonMenu;
  engine::Handle<engine::GameObject> goBtResumen;
  engine::Handle<engine::ui::Image> imgLapida;
  std::shared_ptr<const engine::Sprite> sprLapidaNormal;
  std::shared_ptr<const engine::Sprite> sprLapidaJP;
  engine::Handle<engine::GameObject> goPolaroid;
  engine::Handle<engine::ui::CanvasGroup> cgPolaroid;
  engine::Handle<engine::ui::Text> txtPolaroidTitle;
  engine::Handle<engine::ui::Text> txtPolaroidNames;
  engine::Handle<engine::ui::RectTransform> rtPolaroidToCapture;
  engine::Handle<engine::ui::RectTransform> rtGoals;
  engine::Handle<engine::GameObject> goGoals;
  engine::Handle<engine::ui::CanvasGroup> cgGoals;
  std::vector<engine::Handle<engine::ui::Text>> _itemGoals;
  std::vector<engine::Handle<engine::GameObject>> _itemGoalChecks;
  engine::Handle<LifeRecap> _lifeRecap;
  // The pages beside the tombstone, the strip that turns them, and the way to live the life again.
  engine::Handle<CardPageControl> pageControl;
  engine::Handle<engine::GameObject> goPageJournal;
  engine::Handle<engine::GameObject> goPageFamily;
  engine::Handle<engine::ui::Text> txtSeed;
  engine::Handle<engine::GameObject> goBtReplay;

  enum class Page { Card = 0, Journal = 1, Family = 2 };
  static constexpr int kPages = 3;

  // Parameters: a std::shared_ptr<GameOverRequest>.
  void Init(std::span<const std::any> parameters) override;
  void InitAnim() override;
  void EndAnim(std::function<void()> onComplete) override;
  void OnButtonPressed(HMButton& button) override;
  void Dispose() override;
  void ResetTexts() override;
  void Update() override;
  void ShowPolaroid();
  void EnableButtons() override;
  void DisableButtons() override;
  void ShowPage(Page page);

  bool goalsAchieved() const { return _goalsAchieved; }
  const std::string& epitaph() const { return epitaph_; }

  // Registers its layout under "Menus/OverlayGameOver".
  static void RegisterTemplate(engine::Resources& resources);

 private:
  void FadePolaroid(float alpha, std::function<void()> then);
  void TakePolaroid();
  void OnPolaroidSaved();
  void ShowButtons();
  // Opens the waiting overlay; `onUp` runs a moment after it is up, `onClosed` once it has gone.
  void OpenWaiting(std::function<void()> onUp, std::function<void()> onClosed);
  void CloseWaiting();
  void ShowRecap();
  void SaveVideo();
  void TellVideoSaved(const std::filesystem::path& file);
  void Close(const std::string& result);
  void WriteTexts();
  bool Mission() const;
  void BuildPages();
  std::vector<std::string> PageNames() const;

  std::shared_ptr<GameOverRequest> request_;
  bool _goalsAchieved = true;
  bool _freeLifeUnlocked = false;
  bool _lastMissionCompleted = false;
  std::string epitaph_;
  bool polaroidDone_ = false;
  bool recapReady_ = false;
  bool buttonsShown_ = false;
  engine::Handle<OverlayWaiting> waiting_;
  card_widgets::PageLines pageLines_;
};

// Opens the card over a life already booked; `onResult` gets its answer ("RESET", "NEXT", "MENU",
// "CREDITS" or "REPLAY") once it has closed.
void ShowGameOver(Main& main, GameOverRequest request, std::function<void(const std::string&)> onResult);

}  // namespace sprigel
