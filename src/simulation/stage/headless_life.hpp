#pragma once

// A whole life run headless: the engine stepped unpaced with a fixed frame time, the controller on
// stage and the autopilot at the keys, until the player's grave stands (or a limit is reached). The
// summary is the same for the same seed, apart from the wall time.

#include "data/enums.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sprigel {

class GameController;
class GameData;
class LifeData;
namespace engine {
class EngineContext;
}

struct HeadlessLifeOptions {
  GameMode mode = GameMode::FreeLife;
  int mission = 1;
  std::uint64_t seed = 1;
  float maxYears = 0;             // stop once the life has lasted this long (0: the whole life)
  double frameTime = 1.0 / 60.0;  // seconds per frame
  // The autopilot picks people in range to interact with; without it the player only walks (and
  // answers graves and items), a life that a frame's shift hardly changes.
  bool interactions = false;
  std::int64_t maxFrames = 20'000'000;
  // Called once the controller exists, before the life is prepared (looks, extra listeners).
  std::function<void(GameController&, engine::EngineContext&)> decorate;
  // Called with the records once the life has ended and the stage is torn down.
  std::function<void(const LifeData&, const GameData&)> inspect;
};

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

LifeSummary RunHeadlessLife(const HeadlessLifeOptions& options);
// One line of JSON; without the wall time and rate when `withTimes` is false (to compare runs).
std::string SummaryJson(const LifeSummary& summary, bool withTimes = true);

}  // namespace sprigel
