#pragma once

// The screen shown while a life is played. It starts the stage when it opens, routes the player's
// input every frame (pause, choosing a character, choosing an interaction, answering a
// counter-reaction, giving an item) and shows what the life's rules tell it: the player's name,
// age and bars, the interaction panel with its chances, reactions, relationship bars, banners,
// warnings, polaroids, the relation counters and goals, and the end of the life. Its duties are
// spread over several files: core and frame loop, layout, interaction panel, reactions and bars,
// life events, items and polaroids.

#include "data/enums.hpp"
#include "data/objective_data.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/scheduler.hpp"
#include "screens/hm_screen.hpp"
#include "screens/overlay_game_over.hpp"
#include "simulation/game_menu_events.hpp"
#include "simulation/sound_events.hpp"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sprigel::engine {
class GameObject;
class Resources;
}  // namespace sprigel::engine
namespace sprigel::engine::ui {
class CanvasGroup;
class Image;
class Text;
class RectTransform;
}  // namespace sprigel::engine::ui

namespace sprigel {

class BarRelationPoints;
class CharacterManager;
class CollectableItemManager;
class GameController;
class GameData;
class ItemGoal;
class LifeData;
class LineRelationsCounter;
class PolaroidPhoto;
class Tutorial;
class VitalBar;
class ZevovaManager;

class GameMenu : public HMScreen, public GameMenuEvents {
 public:
  // What the screen leaves to the application.
  struct Actions {
    // Builds the stage of the life (the controller with its looks and sound) under `parent`, with this
    // HUD; null when there is no life.
    std::function<GameController*(GameMenu& hud, engine::GameObject& parent)> buildStage;
    // The life being played (Global::LifeData in the game).
    std::function<LifeData*()> lifeRecord;
    std::function<void()> saveLife;
    std::function<void()> saveGame;
    // Drops the life record (the way back to the menu) or restores its backup (a restart).
    std::function<void()> dropLife;
    std::function<void()> restoreLife;
    // Sets the ended life up again as it began, to be named anew in the sprout menu.
    std::function<void()> replayLife;
    // Draws a character's head and hat on the game-over card's family page.
    PortraitPainter paintPortrait;
    // Opens the hats panel over the HUD; none: the button does nothing.
    std::function<void()> openHats;
    // Seconds since 1970 by the wall clock (the polaroids' and the video's names); none: 0.
    std::function<std::int64_t()> wallClock;
  };

  static constexpr float kCurtainSeconds = 0.15f;
  static constexpr float kPanelTimeout = 8.0f;  // real time
  static constexpr float kPanelFade = 0.1f;
  static constexpr float kAboveHead = 50.0f;
  static constexpr float kReactionShown = 1.5f;  // game time
  static constexpr float kCountersAutoHide = 8.0f;
  static constexpr float kPolaroidShown = 2.5f;
  static constexpr float kDeathSequence = 5.0f;
  // A tutorial that holds the game, or the walking one (which holds the choosing of anyone), gives
  // way after this long (real time) when the player does not do what it asks, so a life always plays
  // on.
  static constexpr float kTutorialPatience = 20.0f;
  static constexpr float kHatTutorialDelay = 0.1f;  // real time
  static constexpr float kHatTutorialRetry = 0.5f;  // real time, while an item or a polaroid holds the HUD
  static constexpr std::uint32_t colorBannerNormal = 0xFFD897;
  static constexpr std::uint32_t colorBannerOk = 0x9CFF96;
  static constexpr std::uint32_t colorBannerKo = 0xFA7474;

  static GameMenu* Instance() { return instance_; }
  ~GameMenu() override;

  Actions actions;
  // The mission's objectives as this life judges them (working copies).
  std::vector<ObjectiveData> objectives;

  // --- HMScreen -------------------------------------------------------------------------------
  void Init(std::span<const std::any> parameters) override;
  void EnableButtons() override;
  void DisableButtons() override;
  void InitAnim() override;
  void EndAnim(std::function<void()> onComplete) override;
  void OnButtonPressed(HMButton& button) override;
  void ResetTexts() override;
  void Dispose() override;
  void Update() override;
  void OnApplicationFocus(bool focus) override;

  // --- Core (4.1) -----------------------------------------------------------------------------
  void ShowPause();
  void ExitToMainMenu();
  void ShowNeedsPanel(float time);
  void HideNeedsPanel(float time);
  void UpdateNameAge();
  void ForceUpdateZevovaVitalBars();
  void UpdateVitalBars();
  void SelectLeftNabo();
  void SelectRightNabo();
  void ShowInteractionPanel();
  void UpdatePositionInteraction();
  void OnActionPhysicalContact();
  void OnActionIntimacy();
  void OnActionBelonging();
  void OnActionRock(bool fromUI);
  void OnActionPaper(bool fromUI);
  void OnActionScissors(bool fromUI);
  void OnBtWalkPress();
  void OnBtWalkRelease();

  // --- GameMenuEvents -------------------------------------------------------------------------
  void ShowBanner(Stages stage) override;
  void ShowBanner(const std::string& title, const std::string& subtitle, float time,
                  std::function<void()> onComplete, std::uint32_t color) override;
  void OnRelationshipChanged(const CharacterData& character, RelationshipType oldRelation,
                             RelationshipType newRelation) override;
  void OnRelationshipChanged(const CharacterData& pet, RelationshipTypePet oldRelation,
                             RelationshipTypePet newRelation) override;
  void ShowPolaroid(const std::string& title, const std::string& subtitle, RelationshipType relation,
                    std::function<void()> onComplete) override;
  void ShowRelationCounters(bool autoHide) override;
  void HideRelationsCounters() override;
  void OnZevovaDied(const CharacterData& character) override;
  void OnHatWin(const CharacterData& character) override;
  void ShowWarning(WarningType warningType) override;
  void UpdateWarningLightningPosition(float posX) override;
  void HideUI() override;
  void StartTutorial(TutorialType type) override;
  void EndTutorial(TutorialType type) override;
  void ShowCollectableObjectMessage(const CollectableItemData& item) override;
  void HideInteractionPanel(bool hideOtherBars) override;
  void ShowReaction(Reactions reaction, const CharacterData& character) override;
  void ShowCounterReactionPanel(bool inGrave, const CharacterData* graveData) override;
  void HideCounterReactionPanel(bool hideOtherBars) override;
  void HideOtherBars(const CharacterData* character) override;
  void HideOthersBarsDelayed(float timeDelay, const CharacterData* character) override;
  void ShowRelationshipBar(const CharacterData& character, BarRelationPointsType type, int pointsChange,
                           std::function<void()> onComplete) override;
  void ShowWalkInHandToRomance(const CharacterData& character) override;
  void ShowWalkInHandToPet(const CharacterData& pet) override;
  void UpdateWalkInHandProgress(float fraction) override;
  void HideWalkInHandToRomanceOrPet(bool achieved) override;
  // The floating text over a character (an item's effect).
  void ShowFloatingText(const CharacterData& character, const std::string& text) override;

  // --- Life events (4.2) ----------------------------------------------------------------------
  void HideBanner(float delay, std::function<void()> onComplete);
  void CheckRelationCounters(bool isInitial);
  bool UpdateGoalsUI();
  void ShowTextOverlay(const std::string& text, CharacterManager* characterManager);
  // The new-hat tutorial, once a won hat has reached its button.
  void CheckHatsTutorial();
  void SetZevovaTutoFirstHatSeen(const CharacterData& character) override;

  // --- Reactions and bars (4.12) --------------------------------------------------------------
  void HideReaction();
  void UpdatePositionReaction();
  void UpdatePositionCounterReaction();
  void OnActionOffend(bool fromUI);
  void OnActionIndiference(bool fromUI);
  void OnActionSorry(bool fromUI);
  void ShowOtherBars(CharacterManager& character);

  // --- Items (4.13) ---------------------------------------------------------------------------
  void HideCollectableObjectMessage(std::function<void()> onComplete);
  void ShowSelectingForObjectPanel();
  void HideSelectingForObjectPanel();
  void UpdatePositionSelectingForObjectPanel();
  void UpdateSelectingForObject();
  void CheckConsumeObject(CharacterManager& cm);

  // --- What tests and the app read ------------------------------------------------------------
  GameController* Controller() const { return _controller.get(); }
  CharacterManager* Selected() const { return _zevovaSelectedForInteraction.get(); }
  CharacterManager* OtherBarsOf() const { return _zevovaForOtherBars.get(); }
  CharacterManager* ReactionOf() const { return _zevovaReaction.get(); }
  bool SelectingForObject() const { return _selectingForObject; }
  const std::vector<engine::Handle<BarRelationPoints>>& RelationshipBars() const { return _relationshipBars; }
  bool WarningRunning(WarningType type) const { return _warnings[static_cast<std::size_t>(type)]; }
  bool TutorialShowing(TutorialType type) const { return _tutorialShowing == type; }
  // The chance each success bar shows (belonging, intimacy, physical contact), -1 when hidden.
  int ChanceShown(InteractionType type) const;

  // The layout's parts (set by the template).
  engine::Handle<engine::ui::CanvasGroup> _canvasLoader;
  engine::Handle<engine::GameObject> goUI;
  engine::Handle<engine::ui::CanvasGroup> cgUI;
  engine::Handle<engine::ui::RectTransform> _rtNeedsPanel;
  engine::Handle<engine::ui::Text> _txtName;
  std::array<engine::Handle<VitalBar>, 4> _vitalBars{};  // physical contact, belonging, intimacy, life
  engine::Handle<engine::GameObject> goBtPause;
  engine::Handle<engine::GameObject> goBtWalk;
  engine::Handle<engine::GameObject> goBtHats;
  engine::Handle<engine::ui::CanvasGroup> cgInteractionsPanel;
  engine::Handle<engine::ui::Text> txtInteractionsPanel;
  engine::Handle<BarRelationPoints> barRelationInteractionsPanel;
  std::array<engine::Handle<VitalBar>, 3> _chanceBars{};  // physical contact, intimacy, belonging
  engine::Handle<engine::GameObject> goButtonsInteractions;
  engine::Handle<engine::GameObject> goButtonsRockPaperScissors;
  engine::Handle<engine::ui::Text> txtNameSelected;
  engine::Handle<engine::ui::CanvasGroup> cgReactionPanel;
  engine::Handle<engine::ui::Image> imgReaction;
  engine::Handle<engine::ui::CanvasGroup> cgCounterReactionPanel;
  engine::Handle<engine::ui::Image> imgCounterReactionSorryCry;
  engine::Handle<engine::ui::CanvasGroup> cgNeedsPanelOther;
  engine::Handle<engine::ui::Text> _txtNameOther;
  std::array<engine::Handle<VitalBar>, 4> _vitalBarsOther{};
  engine::Handle<engine::GameObject> rtRelationshipBars;
  engine::Handle<engine::ui::CanvasGroup> cgBanner;
  engine::Handle<engine::ui::Image> imgBanner;
  engine::Handle<engine::ui::Text> txtBannerTitle;
  engine::Handle<engine::ui::Text> txtBannerSubTitle;
  std::array<engine::Handle<engine::GameObject>, 3> goWarnings{};  // topota, moths, lightning
  engine::Handle<engine::ui::CanvasGroup> cgPolaroid;
  engine::Handle<engine::ui::Text> txtPolaroidTitle;
  engine::Handle<engine::ui::Text> txtPolaroidNames;
  engine::Handle<engine::ui::Image> imgSticker;
  engine::Handle<engine::ui::RectTransform> rtPolaroidToCapture;
  engine::Handle<PolaroidPhoto> polaroidPhoto;
  engine::Handle<engine::ui::CanvasGroup> cgRelationCounters;
  std::vector<engine::Handle<LineRelationsCounter>> lineRelationCounters;
  std::vector<engine::Handle<ItemGoal>> _itemGoals;
  engine::Handle<engine::GameObject> goTxtLifeGoals;
  engine::Handle<engine::ui::CanvasGroup> cgCollectableObjectsMessage;
  engine::Handle<engine::ui::Text> txtCollectableObjectsMessage;
  engine::Handle<engine::ui::Image> imgCollectableObjectsMessage;
  engine::Handle<engine::ui::CanvasGroup> cgCollectableObjectsPanel;
  engine::Handle<engine::ui::Image> imgCollectableObjectsPanel;
  engine::Handle<engine::GameObject> goStage;

  // Registers "Menus/GameMenu" with `actions` for every copy.
  static void RegisterTemplate(engine::Resources& resources, Actions actions);

 private:
  void BuildLayout();
  void OnGameStarted();
  bool PlayerHasControl() const;
  ZevovaManager* Player() const;
  CharacterManager* ManagerOf(const CharacterData& data) const;
  void Select(CharacterManager* next);
  bool Eligible(const CharacterManager& c, bool includePlayer) const;
  CharacterManager* NextInRange(bool right);
  // Shows the selection points under the chosen character only.
  void FollowSelectionPoints();
  CharacterManager* PointerPick(bool includePlayer) const;
  void ChooseInteraction(InteractionType type);
  void ChooseRockPaperScissors(Interactions choice);
  void PlaceOverHead(engine::ui::CanvasGroup& panel, const CharacterManager& character, float above);
  void MovePauseButton(engine::Vec2 to);
  void RunWarning(WarningType type, int step = 0);
  void SetPausedTime(bool paused);
  void PlayFx(SoundFx fx);
  void Save(const std::function<void()>& action) const;
  void ApplyItem(CharacterManager* recipient);
  void EndOfLife();
  // The game-over card over the booked life, and what its answer leads to.
  void OpenGameOver();
  void OnGameOverAnswer(const std::string& result);

  // The death polaroid of the game-over card, taken as the HUD takes its own.
  class DeathCapture final : public PolaroidCapture {
   public:
    explicit DeathCapture(GameMenu& hud) : _hud(&hud) {}
    void Capture(engine::ui::RectTransform& rect, LifeData& life, RelationshipType relation,
                 std::function<void()> onSaved) override;

   private:
    GameMenu* _hud;
  };
  void LeaveLife(std::function<void()> withRecord, UIMenus next, Parameters parameters);
  void CapturePolaroid(RelationshipType relation, std::function<void()> onSaved);
  void UpdateOtherBars();
  float PlaceBanner();
  void GiveUpTutorial();
  // Tutorials that keep the game waiting for the player (no walking, or time stopped).
  static bool HoldsTheGame(TutorialType type);
  // Those and the walking one: each goes by itself when the player does not do what it asks.
  static bool WaitsForThePlayer(TutorialType type);
  void SetTutorialTargets();
  void OpenHatsFromTutorial();
  void FlyWonHat(const CharacterData& character);
  void CelebrateHatsButton();
  void ShowHatsButton();
  void AnswerCounterReaction(CounterReaction normal, CounterReaction grave);
  void StartWalkBar(const CharacterData& character, BarRelationPointsType type);
  void RemoveFloatingBar(CharacterManager& character);

  static inline GameMenu* instance_ = nullptr;
  engine::Handle<GameController> _controller;
  engine::Handle<CharacterManager> _zevovaSelectedForInteraction;
  // Whose selection points are shown: the chosen character's, moved each frame as the choice changes.
  engine::Handle<CharacterManager> _pointsShownOn;
  engine::Handle<CharacterManager> _zevovaForOtherBars;
  engine::Handle<CharacterManager> _zevovaReaction;
  engine::Handle<BarRelationPoints> _barRelationWalkInHandToRomance;
  std::vector<engine::Handle<BarRelationPoints>> _relationshipBars;
  double _timeInteractionPanelSelected = 0;
  double _timeCounterReactionPanel = 0;
  bool _counterReactionInGrave = false;
  bool _counterReactionPanelHidding = false;
  bool _hiddingOthersBars = false;
  const CharacterData* _graveReactionData = nullptr;
  const CollectableItemData* _collectableItemData = nullptr;
  bool _selectingForObject = false;
  bool _btMobilePressedOnce = false;
  bool _btMobilePressed = false;
  bool _gameStarted = false;
  bool _lifeEnded = false;
  DeathCapture _deathCapture{*this};
  bool _countersAutoHidePending = false;
  std::array<bool, 3> _warnings{};
  TutorialType _tutorialShowing = TutorialType::NONE;
  // One that waits for the tutorial on show to finish.
  TutorialType _tutorialQueued = TutorialType::NONE;
  double _tutorialShownAt = 0;
  engine::Handle<engine::GameObject> _hatFlight;
  engine::Handle<Tutorial> _tutorial;  // the tutorial presenter
  std::string strYearSingle;
  std::string strYearPlural;
  engine::CallId _reactionHide = 0;
  engine::CallId _othersBarsHide = 0;
  engine::CallId _countersHide = 0;
  engine::CallId _warningSeq = 0;
};

}  // namespace sprigel
