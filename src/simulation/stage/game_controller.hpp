#pragma once

// The one scene component that runs a life: it builds the landscape of four recycled scenario blocks
// with the sky and clouds, puts the life record's characters, graves and items on stage, plays the
// birth, advances the clock while the player's turnip scrolls the world, keeps the visible area and
// tears everything down when the life ends. Its duties are spread over several files: life cycle,
// clock and scroll, population, graves and the per-frame update.

#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/objective_data.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/scheduler.hpp"
#include "lib/random_source.hpp"
#include "simulation/achievement_events.hpp"
#include "simulation/children.hpp"
#include "simulation/collectable_effects.hpp"
#include "simulation/collectable_rules.hpp"
#include "simulation/game_over.hpp"
#include "simulation/grave_rules.hpp"
#include "simulation/interaction_flow.hpp"
#include "simulation/life_clock.hpp"
#include "simulation/life_context.hpp"
#include "simulation/movement_rules.hpp"
#include "simulation/population.hpp"
#include "simulation/popup_host.hpp"
#include "simulation/scenario_blocks.hpp"
#include "simulation/sound_events.hpp"
#include "simulation/tutorial_triggers.hpp"

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace sprigel {

class CharacterManager;
class CollectableItemManager;
class GraveController;
class PlayerControlSource;
class StageHud;
class ZevovaManager;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// What the stage reports as a life unfolds (the HUD's game-over sequence, a headless runner).
struct StageListeners {
  std::function<void(CharacterManager&, bool lightning)> onCharacterDied;
  std::function<void(CharacterData&)> onCharacterArrived;
  std::function<void(GraveController&)> onGraveAdded;
  std::function<void(int blockId)> onBlockRecycled;
  // An item was used: its kind, who it was given to (null: nobody) and what it did.
  std::function<void(CollectableItemType, const CharacterData*, const ItemEffect&)> onItemUsed;
  // The player's grave stands and the life is booked into the game record.
  std::function<void(const GameOverOutcome&)> onGameOver;
  // A turnip's or a pet's relationship with the player moved (or was told again as it stands).
  std::function<void(const CharacterData&)> onRelationshipChanged;
  // The player set off hand in hand towards a romance, or on the leash towards a pet.
  std::function<void(const CharacterData& with)> onWalkInHand;
  // The game record changed and should be saved (a death by lightning, the application pausing).
  std::function<void()> saveGame;
};

class GameController : public engine::Component {
 public:
  static constexpr int kFloorLayer = 11;
  // The characters' touchable areas: they meet the floor's layer only, never one another.
  static constexpr int kCharacterLayer = 8;
  static constexpr const char* kFloorTag = "FLOOR";
  static constexpr float kPrepareDelay = 0.4f;  // real time from PrepareGame to the cast on stage
  static constexpr float kStartDelay = 1;       // real time before a life starts or the birth plays
  static constexpr float kContainerResetDelay = 0.25f;

  GameController(LifeData& life, GameData& game, GameMenuEvents& hud, RandomSource& random);
  ~GameController() override;

  static GameController* Instance();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // --- Life cycle -------------------------------------------------------------------------------
  void InitScenarios();
  void PrepareGame(std::function<void()> onComplete);
  void InitGame(std::function<void()> onComplete);
  void ContinueInitGameBorn(std::function<void()> onComplete);
  void Reset();
  // The decorative turnip behind the main menu.
  void PrepareMenuNabo();
  void DisposeMenuNabo();
  ZevovaManager* MenuNabo() const { return _zevovaManagerMenu; }
  bool PlayingGame() const { return _playingGame; }
  void SetPlayingGame(bool value) { _playingGame = value; }

  // --- Clock and scroll -------------------------------------------------------------------------
  // The world scrolls left by `amount` (> 0): years pass, everything on stage moves, blocks recycle and
  // what has become due arrives.
  void MoveScrolls(float amount);
  float TimeYears() const { return _life->timeYears; }
  Season CurrentSeason() const { return _clock.CurrentSeason(); }
  bool IsRaining() const { return _clock.IsRaining(); }
  bool IsSnowing() const { return _clock.IsSnowing(); }
  float TimeYearPercentage() const { return _clock.TimeYearPercentage(); }
  float DeltaTime() const { return _clock.DeltaTime(); }
  float RelativeSpeed() const { return _relativeSpeed; }
  void SetRelativeSpeed(float value) { _relativeSpeed = value; }
  float GetRelativeSpeed() const;
  LifeClock& Clock() { return _clock; }
  const ScenarioBlocks& Blocks() const { return _blocks; }
  // The block objects in left-to-right order.
  std::vector<engine::GameObject*> Scenarios() const;
  // The first block containing the player, by id; none when it stands in no block.
  std::optional<int> GetCurrentScenario() const;
  // The parallax position of each block, in left-to-right order (CalculateRelativePos).
  const std::array<float, ScenarioBlocks::kBlockCount>& RelativePositions() const {
    return _relativePositions;
  }

  // --- Visible area ------------------------------------------------------------------------------
  // The camera's orthographic size and the screen's width over height.
  void SetView(float orthographicSize, float aspect);
  void CalculateCorners();
  float Left() const { return _left; }
  float Right() const { return _right; }
  float Top() const { return _top; }
  float Bottom() const { return _bottom; }
  float Center() const { return _center; }
  float Middle() const { return _middle; }
  float LeftLimitSelection() const { return _leftLimitSelection; }
  float RightLimitSelection() const { return _rightLimitSelection; }

  // --- Population ---------------------------------------------------------------------------------
  void CheckAddZevovas();
  void CheckAddCollectibleItems();
  CharacterManager* AddZevovaFromData(CharacterData& sd);
  void AddGrave(CharacterManager& scandi, engine::Vec3 origPosition, bool animate, bool ignoreOffset);
  CollectableItemManager* AddCollectableItem(CollectableItemData& collectableItemData);
  // The floor's y under `start`, probing 100 units down against the floor layer; `fallbackY` if none.
  float FloorY(engine::Vec2 start, float fallbackY);
  CharacterManager* GetFirstZevovaInRange(bool right, const CharacterManager* reference,
                                          bool includeCharacter);
  CharacterManager* GetLastZevovaInRange(bool right, bool includeCharacter);
  void SetZevovaOnTop(CharacterManager& sc);
  CharacterManager* GetRandomCharacterInScreen();
  int TakeSpriteOrder() { return _spriteOrders.Take(); }

  const std::vector<CharacterManager*>& ListZevovas() const { return _listZevovas; }
  const std::vector<GraveController*>& ListGraves() const { return _listGraves; }
  const std::vector<CollectableItemManager*>& ListCollectableItems() const { return _listCollectableItems; }
  ZevovaManager* Player() const { return _zevovaManager; }
  // The cast as the crowding rule sees it this frame, in list order.
  std::span<const CrowdNeighbour> Crowd() const { return _crowd; }
  engine::Transform* ParentCharacters() const { return _parentCharacters; }
  engine::Transform* ScenariosContainer() const { return _scenariosContainer; }
  engine::GameObject* Sky() const { return _sky; }

  // --- The player's controls ---------------------------------------------------------------------
  void SetControlSource(PlayerControlSource* source) { _controlSource = source; }

  // --- Interactions, counter-reactions and graves ------------------------------------------------
  InteractionFlow& Flow() { return _flow; }
  bool InteractionInProgress() const { return _flow.IsActiveInteractionOrCounterReaction(); }
  bool IsCurrentInteractionPartner(const CharacterManager& character) const;
  bool VisitingGrave() const { return _flow.VisitingGrave(); }
  // Whether the player may pick `other` now: both free, `other` alive, born and within the selection.
  bool CanSelectForInteraction(const CharacterManager& other) const;
  // The player picked a kind for `other` (or a choice against a hat wearer): one walks up to the other.
  // False when the pick is not possible now.
  bool PrepareInteraction(CharacterManager& other, InteractionType kind);
  bool PrepareInteractionRockPaperScissors(ZevovaManager& other, Interactions choice);
  // An approach ended at its distance: the player plays the interaction.
  void StartInteraction();
  // The counter-reaction panel is open and waits for the player's answer.
  bool CounterReactionOffered() const;
  void ChooseCounterReaction(CounterReaction choice);
  // The interaction tutorial's flag: the next interaction succeeds whatever the draw.
  void SetFirstInteractionOk(bool value) { _firstInteractionOk = value; }
  bool FirstInteractionOk() const { return _firstInteractionOk; }
  // What the interactions on stage came to in this life.
  int InteractionsPlayed() const { return _interactionsPlayed; }
  int RockPaperScissorsPlayed() const { return _rockPaperScissorsPlayed; }
  int RockPaperScissorsWon() const { return _rockPaperScissorsWon; }
  int CounterReactionsAnswered() const { return _counterReactionsAnswered; }
  void CancelInteraction();
  // Offers the player a grave ahead (the walk's trigger); a close grave starts the grave reaction.
  void SetVisitingGrave(GraveController& grave);
  // The grave reaction's choice: the player plays it, then the grave is visited and control returns.
  // The answer at a close grave; false when none is asked for or the visit was already answered.
  bool ChooseGraveCounterReaction(CounterReaction choice);
  bool GraveAnswerAwaited() const { return _flow.VisitingGrave() && !_graveAnswered; }
  // The item's message closed: a used item is consumed; the player walks on.
  // After the item's message: the item takes effect on `recipient` (any character on stage, the
  // player included; null: given to nobody) and the player walks on.
  void ApplyCollectableItem(CollectableItemManager& item, CharacterManager* recipient);
  CollectableItemManager* ItemShown() const { return _itemShown; }

  // --- Hats and ghosts -------------------------------------------------------------------------
  // The player's record already wears `current`: the new hat takes effect, then the old one is undone.
  void CheckHatChange(Hats previous, Hats current);
  void ShowAllGhosts();
  void HideAllGhosts();

  // --- What the characters report ----------------------------------------------------------------
  LifeContext& Context() { return *_ctx; }
  // The HUD the rules talk to: the screen's HUD, with relationship changes and won hats kept in
  // the records on the way.
  GameMenuEvents& Hud() const { return *_hud; }
  RecordBook Book();
  // The game's sound; silent until one is given.
  SoundEvents& Sound() const { return *_sound; }
  void SetSound(SoundEvents& sound) { _sound = &sound; }
  // The screens' OK/KO pop-ups; without any a new life goes straight to its birth (a headless life
  // may give an ImmediatePopupHost, which answers each at once).
  PopupHost* Popups() const { return _popups; }
  void SetPopups(PopupHost* popups) { _popups = popups; }
  // Achievements and statistics for the platform's storefront; they go nowhere until one is given.
  AchievementEvents& Storefront() const { return *_storefront; }
  void SetStorefront(AchievementEvents& storefront) { _storefront = &storefront; }
  GameData* Game() const { return _game; }
  LifeData& Life() const { return *_life; }
  RandomSource& Rng() const { return *_random; }
  StageListeners& Listeners() { return _listeners; }
  void OnCharacterDied(CharacterManager& character, bool lightning);
  void OnRungChanged(CharacterManager& character, const RungChange& change);
  // The player's age crossed into `after`: the strength or weakness of `before` is awarded, then the
  // banner of the new stage shows.
  void OnPlayerStageChanged(Stages before, Stages after);
  // The life is booked once the player's grave stands; empty until then.
  const std::optional<GameOverOutcome>& GameOver() const { return _gameOver; }
  // Books the ended life now if its grave has not done it yet; nothing before the player dies.
  void BookGameOver();
  TutorialTriggers& Tutorials() { return _tutorials; }
  // Which tutorials the HUD shows (the stage's own starts and ends mark them; the HUD marks the rest).
  bool TutorialShowing(TutorialType type) const;
  void SetTutorialShowing(TutorialType type, bool showing);
  // An NPC's hat was seen for the first time ever: the record is saved and its tutorial ends later.
  void OnFirstHatSeen(const CharacterData& wearer);
  // A mission life's objectives: the working copies the game holds for the life being lived.
  void SetObjectives(std::vector<ObjectiveData>* objectives) { _objectives = objectives; }
  // Judges the objectives during the life; the HUD shows the goals when any changed, unless silent.
  void CheckObjectives(bool silent);
  // A child of the player and `partner`: the newborn beyond the right edge, the parents walking up to
  // it, the birth, the snapshot and the count.
  void CreateSon(ZevovaManager& partner);
  bool CreatingSon() const { return _childBirth.CreatingSon(); }
  const ChildBirth& Birth() const { return _childBirth; }
  // The newborn of the child's birth in progress, if any.
  const ZevovaManager* SonBeingBorn() const { return _sonChild.get(); }
  int ChildrenBorn() const { return _childrenBorn; }
  void SaveGame();
  int ObjectiveChecks() const { return _objectiveChecks; }

  // The hazards on stage (mole, moths, lightning) hook in here: called on every scroll step with its
  // amount, and on every frame.
  void UpdateHazardsOnScroll(float amount);
  void UpdateHazardsOnFrame();

 private:
  CharacterManager* ManagerOf(const CharacterData& data) const;
  void BeginApproach(CharacterManager& other, const InteractionFlow::Preparation& prep);
  void OnPlayerInteractionAnimationEnds();
  void OnOtherReactionAnimationEnds();
  void OnRockPaperScissorsAnimationEnds();
  void OnSonParentArrived(bool isPlayer);
  void CheckSonGathering();
  void SonBirth();
  void OnSonBorn();
  void OnSonSnapshotClosed();
  void SyncContext();
  void StepCast(float dt);
  void CheckPlayerTriggers();
  void BuildBlock(engine::GameObject& block);
  engine::GameObject& BlockObject(int id) const;
  void PlaceBlocksFromRules();
  void DestroyCast();
  // The first-life introduction or a mission's hazard tutorial, each once; false when none is due.
  bool ShowFirstLifePopup(std::function<void()> onComplete);

  void OnPlayerGrave();
  // Which of the working objectives are met, one bit each (no list to build on every check).
  std::uint32_t AchievedMarks() const;
  // Every objective met since `before` goes into the journal.
  void NoteObjectivesMet(std::uint32_t before);
  void CancelBirth();

  LifeData* _life;
  GameData* _game;
  std::unique_ptr<StageHud> _stageHud;
  GameMenuEvents* _hud;
  SilentSoundEvents _silentSound;
  SoundEvents* _sound = &_silentSound;
  PopupHost* _popups = nullptr;
  NoAchievementEvents _noStorefront;
  AchievementEvents* _storefront = &_noStorefront;
  RandomSource* _random;
  std::unique_ptr<LifeContext> _ctx;
  StageListeners _listeners;
  PlayerControlSource* _controlSource = nullptr;

  LifeClock _clock;
  ScenarioBlocks _blocks;
  InteractionFlow _flow;
  SpriteOrderCounter _spriteOrders;
  GraveOrderCounter _graveOrders;

  engine::Transform* _scenariosContainer = nullptr;
  engine::Transform* _parentCharacters = nullptr;
  engine::Transform* _parentCollectableObjects = nullptr;
  std::array<engine::GameObject*, ScenarioBlocks::kBlockCount> _blockObjects{};
  engine::GameObject* _sky = nullptr;
  std::array<float, ScenarioBlocks::kBlockCount> _relativePositions{};

  ZevovaManager* _zevovaManager = nullptr;
  ZevovaManager* _zevovaManagerMenu = nullptr;
  std::unique_ptr<ZevovaData> _menuNaboData;
  std::vector<CharacterManager*> _listZevovas;
  std::vector<GraveController*> _listGraves;
  std::vector<CollectableItemManager*> _listCollectableItems;
  std::vector<CrowdNeighbour> _crowd;
  std::vector<GraveSpot> _graveSpots;
  std::vector<ItemSpot> _itemSpots;

  CollectableItemManager* _itemShown = nullptr;
  engine::Handle<CharacterManager> _interactionOther;
  bool _firstInteractionOk = false;
  bool _counterReactionPlaying = false;
  bool _graveAnswered = false;
  bool _poisoning = false;  // the death under way is an item's
  int _interactionsPlayed = 0;
  int _rockPaperScissorsPlayed = 0;
  int _rockPaperScissorsWon = 0;
  int _counterReactionsAnswered = 0;
  ChildBirth _childBirth;
  engine::Handle<ZevovaManager> _sonChild;
  engine::Handle<ZevovaManager> _sonPartner;
  int _childrenBorn = 0;
  engine::Handle<ZevovaManager> _sonPending;  // a partner whose child waits for the current birth
  std::optional<GameOverOutcome> _gameOver;
  TutorialTriggers _tutorials;
  std::bitset<16> _tutorialsShowing;
  bool _playingGame = false;
  bool _updateScrollRelativePosition = false;
  float _relativeSpeed = 0;
  engine::CallId _delaycallMusicStart = 0;
  int _objectiveChecks = 0;
  std::vector<ObjectiveData>* _objectives = nullptr;

  float _orthographicSize = 5.4f;
  float _aspect = 16.0f / 9.0f;
  float _left = -9.6f, _right = 9.6f, _top = 5.4f, _bottom = -5.4f, _center = 0, _middle = 0;
  float _leftLimitSelection = -8.6f, _rightLimitSelection = 8.6f;
};

}  // namespace sprigel
