#pragma once

// What one whole life came to, summed up for the command line, the soak and the stored lives: the
// same for the same seed, apart from the wall time. The recorder gathers it from the stage's own
// listeners and the records, whoever plays the life.

#include "simulation/achievement_events.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sprigel {

class CharacterManager;
class GameController;
class LifeData;
struct ObjectiveData;

struct LifeSummary {
  float yearsLived = 0;
  // "age" (its years ran out), "moths" (ran out with moths clinging), "lightning", "mole", or "alive"
  // when a limit ended the run.
  std::string death;
  int charactersArrived = 0;
  int graves = 0;
  int blocksRecycled = 0;
  int relationshipChanges = 0;
  int objectivesAchieved = 0;         // of a mission life
  std::vector<std::string> hatsSeen;  // hats worn by anyone on stage, in order of first sight
  int interactionsPlayed = 0;         // results drawn on stage
  int interactionsOk = 0;
  int interactionsNeutral = 0;
  int interactionsKo = 0;
  int counterReactions = 0;  // answers to the panel after a failure
  int rockPaperScissorsPlayed = 0;
  int hatsWon = 0;       // games of rock-paper-scissors won
  int romanceWalks = 0;  // walks hand in hand started towards a romance
  int petWalks = 0;      // walks on the leash started towards a pet
  long waits = 0;        // times the autopilot stood still on purpose
  // The best relationship each turnip reached with the player at the end, by name, with counts.
  std::map<std::string, int> relationshipsReached;
  int children = 0;
  std::vector<std::string> objectivesMet;           // the mission's objective kinds achieved, in order
  std::vector<std::string> achievementsUnlocked;    // in order of first unlock
  std::map<std::string, std::int32_t> statistics;   // each reported total's last value
  float playTime = 0;                               // seconds of play the life record counted
  std::vector<std::string> strengthsAndWeaknesses;  // the player's, by name, in flag order
  struct ItemUse {
    std::string item;    // the kind
    std::string to;      // "player", a relationship ("Enemies", "PetKnown"…), or "nobody"
    std::string effect;  // the floating text, "dies", or "" for none
  };
  std::vector<ItemUse> itemsUsed;  // in order of use
  struct Moment {
    float age = 0;
    std::string kind;  // the journal's word for it
    std::string name;  // whom it was about (empty: the player)
  };
  std::vector<Moment> journal;  // the life's journal, in the order lived
  // The mission's booking at the end: completed, and what that opened.
  bool missionCompleted = false;
  bool freeLifeUnlocked = false;
  std::int64_t frames = 0;
  double wallSeconds = 0;
  double framesPerSecond = 0;
};

// One line of JSON; without the wall time and rate when `withTimes` is false (to compare runs).
std::string SummaryJson(const LifeSummary& summary, bool withTimes = true);

class LifeSummaryRecorder {
 public:
  // Listens to the stage of the life (after the listeners set before, which still hear).
  void Listen(GameController& controller);
  // Once a frame: the hat on the player's head.
  void NoteFrame(const GameController& controller);
  // What the stage counted, read before it is torn down.
  void NoteStage(const GameController& controller);
  // The achievements and statistics the life reports; hand it to the stage as its storefront (it
  // passes everything on to `next` when there is one).
  AchievementEvents& Storefront() { return _storefront; }
  void ForwardStorefront(AchievementEvents* next) { _storefront.next = next; }

  bool PlayerDied() const { return _playerDied; }
  LifeSummary& Summary() { return _summary; }
  // The summary with the records at the end; `objectives` are the life's, counted when nothing booked
  // them (a life cut short).
  LifeSummary Finish(const LifeData& life, const std::vector<ObjectiveData>& objectives);

 private:
  class ForwardingStorefront final : public AchievementEvents {
   public:
    void UnlockAchievement(Achievements achievement) override;
    void UpdateStat(const std::string& stat, std::int32_t value) override;
    CountingAchievementEvents counted;
    AchievementEvents* next = nullptr;
  };
  void NoteHat(Hats hat);

  LifeSummary _summary;
  ForwardingStorefront _storefront;
  bool _playerDied = false;
  bool _lightning = false;
  bool _mothsClinging = false;  // moths were eating at the player's life when it ran out
  bool _booked = false;
};

}  // namespace sprigel
