/*
 * Plays one whole life in a tight loop of fixed-length frames and boils it down to a LifeSummary,
 * which SummaryJson can turn into text. RunHeadlessLife seeds the random streams, builds the life
 * and its objectives, then sets up engine, controller and autopilot in an inner block. Stage
 * listeners write into the summary as events happen. Totals held by the controller and the driver
 * are read before that block ends; those in the life record, autopilot, HUD and storefront are
 * read after it, so these objects are declared outside the block.
 */
#include "simulation/stage/headless_life.hpp"

#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/mission_data.hpp"
#include "data/objective_data.hpp"
#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/game_object.hpp"
#include "lib/enum_traits.hpp"
#include "lib/random.hpp"
#include "lib/random_source.hpp"
#include "simulation/achievement_events.hpp"
#include "simulation/autopilot.hpp"
#include "simulation/objectives.hpp"
#include "simulation/stage/autopilot_driver.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/hazards/moth_controller.hpp"
#include "simulation/stage/hazards/moths_controller.hpp"
#include "simulation/stage/hud_stand_in.hpp"
#include "simulation/stage/tally_game_menu.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <optional>

namespace sprigel {

namespace {

// The stage's own draws and the autopilot's are kept apart, each from the seed.
constexpr std::uint64_t kStageStream = 0x9e3779b97f4a7c15ULL;
// Seconds the stage runs on once the player's grave stands.
constexpr double kSettleSeconds = 3.0;

// Adds a hat's name the first time it is seen. The search keeps the list free of duplicates and in
// order of first sight, so callers may pass the same hat every frame; NO_HAT leaves no entry.
void NoteHat(LifeSummary& summary, Hats hat) {
  if (hat == Hats::NO_HAT) return;
  const std::string name(ToString(hat));
  if (std::find(summary.hatsSeen.begin(), summary.hatsSeen.end(), name) == summary.hatsSeen.end()) {
    summary.hatsSeen.push_back(name);
  }
}

// A character's relationship with the player as the summary names it: the turnip's rung, or "Pet"
// and the pet's.
std::string RelationName(const CharacterData& record) {
  // The type tag picks the cast, so it has to match the real record: a pet is read as PetData,
  // anything else as ZevovaData. The prefix keeps a pet's rung apart from a turnip's rung of the
  // same name.
  if (record.characterType == CharacterType::NpcPet)
    return std::string("Pet") + std::string(ToString(static_cast<const PetData&>(record).relationshipType));
  return std::string(ToString(static_cast<const ZevovaData&>(record).relationshipType));
}

// Where every turnip's and pet's relationship with the player stands at the end, counted by rung.
void NoteRelationships(LifeSummary& summary, const LifeData& life) {
  for (const auto& record : life.zevovaList) {
    // The map starts a new rung at 0, so two born characters at "Enemies" give a count of 2, while
    // a rung nobody holds has no entry at all.
    if (record != nullptr && record->born) ++summary.relationshipsReached[RelationName(*record)];
  }
}

// Who an item went to, as the summary names it.
std::string RecipientName(const CharacterData* to) {
  // Null is tested before `to` is read, and the player before RelationName, so the player is not
  // named by a rung.
  if (to == nullptr) return "nobody";
  if (to->characterType == CharacterType::Player) return "player";
  return RelationName(*to);
}

// The names of every strength and weakness in `flags`, in the order of their bits.
std::vector<std::string> FlagNames(StrengthsAndWeaknesses flags) {
  std::vector<std::string> names;
  for (StrengthsAndWeaknesses flag : EnumTraits<StrengthsAndWeaknesses>::values) {
    if (HasFlag(flags, flag)) names.emplace_back(ToString(flag));
  }
  return names;
}

// Whether any moth clings to `character`.
bool MothsOn(const CharacterManager& character) {
  const MothsController* moths = MothsController::Instance();
  // Without a controller there are no moths to ask. Below, a moth counts only if its target is
  // this very object, compared by address, and it is already attached; one still on its way does
  // not.
  if (moths == nullptr) return false;
  for (const MothController* moth : moths->ActiveMoths()) {
    if (moth->TargetCharacter() == &character &&
        moth->CurrentStatus() == MothController::Status::AttachedToTarget)
      return true;
  }
  return false;
}

}  // namespace

// Returns when the player's grave stands, maxYears is reached or maxFrames is used up, whichever
// comes first. The order matters: seeds before the life is created, listeners before the game is
// prepared, stage totals before the reset.
LifeSummary RunHeadlessLife(const HeadlessLifeOptions& options) {
  const auto started = std::chrono::steady_clock::now();
  Random::setSeed(static_cast<std::int64_t>(options.seed));
  RandomSource::Engine().Seed(options.seed);

  GameData game;
  game.tuto1 = true;
  LifeData life;
  if (options.mode == GameMode::Mission) {
    life.CreateLife(GameMode::Mission, game.GetMissionData(options.mission), game);
  } else {
    life.CreateLife(GameMode::FreeLife, nullptr, game);
  }
  if (life.zevovaData->name.empty()) life.zevovaData->name = "Sprout";

  // One list serves the whole run: the autopilot's aims are drawn from it, the controller works on
  // it through a pointer, and a life that ends alive is counted from it. It must stay in place
  // until then.
  std::vector<ObjectiveData> objectives = WorkingObjectives(life.missionData.get());
  LifeSummary summary;
  TallyGameMenu hud;
  CountingAchievementEvents storefront;
  // The xor gives the stage a different seed from the autopilot's, yet one fixed by the options:
  // for seed 1 the pilot gets 1 and the stage 0x9e3779b97f4a7c14. Sharing one stream would let an
  // extra autopilot draw shift what the stage draws.
  RandomSource stageRandom(options.seed ^ kStageStream);
  Autopilot pilot(options.seed);
  pilot.SetAims(Autopilot::AimsFor(&objectives));
  bool playerDied = false;
  bool lightning = false;
  bool mothsClinging = false;  // moths were eating at the player's life when it ran out
  bool playerGrave = false;
  {
    engine::EngineContext engine;
    engine::EngineLoop loop(engine);
    // A headless life is silent: no audio device is opened, nor tried again.
    engine::AudioSystem::Options audio;
    audio.openDevice = false;
    engine::AudioSystem::Install(engine, audio);
    auto& object = engine.CreateGameObject("GameController");
    // The controller is handed life, game, hud and stageRandom from the enclosing scope, so they
    // are still there when the engine goes at the end of the block.
    auto& controller = object.AddComponent<GameController>(life, game, hud, stageRandom);
    controller.SetControlSource(&pilot);
    // The autopilot answers the first-life pop-ups at once.
    ImmediatePopupHost popups;
    controller.SetPopups(&popups);
    controller.SetStorefront(storefront);
    controller.SetObjectives(&objectives);
    object.AddComponent<HudStandIn>(controller, pilot, true);
    StageListeners& listeners = controller.Listeners();
    // The player is left out of the arrivals but its hat is noted. Pets are kept from the hat line
    // because the cast to ZevovaData does not fit them.
    listeners.onCharacterArrived = [&](CharacterData& record) {
      if (record.characterType != CharacterType::Player) ++summary.charactersArrived;
      if (record.characterType != CharacterType::NpcPet)
        NoteHat(summary, static_cast<ZevovaData&>(record).hat);
    };
    listeners.onCharacterDied = [&](CharacterManager& character, bool byLightning) {
      if (!character.IsPlayer()) return;
      // The cause is captured at the moment of death, since moths may have let go or be gone by
      // the time the summary is filled in.
      playerDied = true;
      lightning = byLightning;
      mothsClinging = MothsOn(character);
    };
    listeners.onGraveAdded = [&](GraveController&) { ++summary.graves; };
    listeners.onBlockRecycled = [&](int) { ++summary.blocksRecycled; };
    listeners.onItemUsed = [&](CollectableItemType type, const CharacterData* to, const ItemEffect& effect) {
      summary.itemsUsed.push_back({std::string(ToString(type)), RecipientName(to),
                                   effect.dies ? std::string("dies") : effect.floatingText});
    };
    std::optional<GameOverOutcome> booked;
    // Keeps a copy, because the outcome is read only after the frame loop has ended. An empty
    // `booked` means no game over was reported.
    listeners.onGameOver = [&](const GameOverOutcome& outcome) { booked = outcome; };
    // Runs after the listeners above are set. A hook that wants one of them too has to wrap the
    // existing function; plain assignment would replace it and its part of the summary would stay
    // empty.
    if (options.decorate) options.decorate(controller, engine);

    controller.InitScenarios();
    // InitGame is passed as a callback, so PrepareGame decides when it runs. The loop below
    // therefore copes with a player that does not exist yet.
    controller.PrepareGame([&controller] { controller.InitGame(nullptr); });
    AutopilotDriver driver(pilot, options.interactions);
    while (summary.frames < options.maxFrames) {
      loop.Step(options.frameTime, false);
      ++summary.frames;
      // Looked at each frame because a hat can change after the arrival that the listener saw.
      if (controller.Player() != nullptr) NoteHat(summary, controller.Player()->Zevova().hat);
      // The driver acts after the engine's frame, so it judges the stage as that frame left it.
      driver.Step(controller, static_cast<float>(options.frameTime));
      // The player's death alone does not end the run. The player's object going inactive is the
      // sign that the grave stands, and only then does the loop stop.
      if (playerDied && controller.Player() != nullptr && !controller.Player()->gameObject().activeSelf()) {
        playerGrave = true;
        break;
      }
      if (options.maxYears > 0 && life.timeYears >= options.maxYears) break;
    }
    // What the death set going ends after the grave stands (the mole's attack figure, for one).
    if (playerGrave) {
      // At the default frame time this is 3.0 / (1/60) = 180 more frames. The driver no longer
      // steps, and these frames are counted in the summary even if they take it past maxFrames.
      for (int i = 0; i < static_cast<int>(kSettleSeconds / options.frameTime); ++i) {
        loop.Step(options.frameTime, false);
        ++summary.frames;
      }
    }
    // The controller and the driver both end with this block, so their totals have to be taken
    // here, ahead of Reset.
    summary.interactionsPlayed = controller.InteractionsPlayed();
    summary.rockPaperScissorsPlayed = controller.RockPaperScissorsPlayed();
    summary.hatsWon = controller.RockPaperScissorsWon();
    summary.counterReactions = controller.CounterReactionsAnswered();
    summary.romanceWalks = static_cast<int>(driver.RomanceWalks());
    summary.petWalks = static_cast<int>(driver.PetWalks());
    if (booked) {
      summary.missionCompleted = booked->missionCompleted;
      summary.freeLifeUnlocked = booked->freeLifeUnlocked;
      // The goals come from the booked outcome, not from the working list, and both the count and
      // the names take achieved ones only.
      for (const ObjectiveData& objective : booked->goals) {
        if (!objective.isAchieved) continue;
        ++summary.objectivesAchieved;
        summary.objectivesMet.emplace_back(ToString(objective.type));
      }
    }
    controller.Reset();
    // One last frame lets the engine act on the reset while everything the listeners refer to
    // still exists.
    loop.Step(options.frameTime, false);
  }
  summary.yearsLived = life.zevovaData->ageYears;
  summary.waits = pilot.Waits();
  if (playerDied) {
    // The first cause that holds wins: lightning, then the mole, then moths, then age. A player
    // struck by lightning with moths clinging is booked as "lightning"; "age" is what remains when
    // no other cause was seen.
    summary.death = lightning ? "lightning" : life.diedByTopota ? "mole" : mothsClinging ? "moths" : "age";
  } else {
    summary.death = "alive";
    // A life cut short keeps its objectives as they stand.
    for (const ObjectiveData& objective : objectives) {
      if (!objective.isAchieved) continue;
      ++summary.objectivesAchieved;
      summary.objectivesMet.emplace_back(ToString(objective.type));
    }
  }
  summary.playTime = life.playTime;
  for (const JournalEntry& entry : life.journal)
    summary.journal.push_back({entry.age, std::string(ToString(entry.kind)), entry.name});
  summary.strengthsAndWeaknesses = FlagNames(life.zevovaData->strengthsAndWeaknesses);
  summary.relationshipChanges = static_cast<int>(hud.Tally().relationshipChanges);
  summary.interactionsOk = life.interactionsTotalOk;
  summary.interactionsNeutral = life.interactionsTotalNeutral;
  summary.interactionsKo = life.interactionsTotalKo;
  NoteRelationships(summary, life);
  summary.children = life.totalSons;
  for (Achievements achievement : storefront.Unlocked())
    summary.achievementsUnlocked.emplace_back(ToString(achievement));
  // Only the value last reported for a statistic is kept, not the history of its reports.
  for (const auto& [stat, reported] : storefront.Stats()) summary.statistics[stat] = reported.value;
  // The stage is gone by now but life and game are intact. The hook runs before the clock is read,
  // so its time is part of wallSeconds.
  if (options.inspect) options.inspect(life, game);
  summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // The rate covers settling frames and setup time as well: 7200 frames in 2 seconds give 3600. A
  // clock too coarse to show any time gives 0 instead of a division by zero.
  summary.framesPerSecond =
      summary.wallSeconds > 0 ? static_cast<double>(summary.frames) / summary.wallSeconds : 0;
  return summary;
}

std::string SummaryJson(const LifeSummary& summary, bool withTimes) {
  // The ordered type keeps keys in the order they are added, so two equal summaries give the same
  // text and can be compared as strings.
  nlohmann::ordered_json json;
  json["yearsLived"] = summary.yearsLived;
  json["death"] = summary.death;
  json["charactersArrived"] = summary.charactersArrived;
  json["graves"] = summary.graves;
  json["blocksRecycled"] = summary.blocksRecycled;
  json["relationshipChanges"] = summary.relationshipChanges;
  json["objectivesAchieved"] = summary.objectivesAchieved;
  json["hatsSeen"] = summary.hatsSeen;
  json["interactions"] = {{"played", summary.interactionsPlayed},
                          {"ok", summary.interactionsOk},
                          {"neutral", summary.interactionsNeutral},
                          {"ko", summary.interactionsKo}};
  json["counterReactions"] = summary.counterReactions;
  json["rockPaperScissors"] = summary.rockPaperScissorsPlayed;
  json["hatsWon"] = summary.hatsWon;
  json["walks"] = {{"romance", summary.romanceWalks}, {"pet", summary.petWalks}};
  json["waits"] = summary.waits;
  json["relationshipsReached"] = summary.relationshipsReached;
  json["children"] = summary.children;
  json["objectivesMet"] = summary.objectivesMet;
  json["achievements"] = summary.achievementsUnlocked;
  json["statistics"] = summary.statistics;
  json["playTime"] = summary.playTime;
  json["strengthsAndWeaknesses"] = summary.strengthsAndWeaknesses;
  // Starting from an explicit array makes an empty list print as [] where an untouched json value
  // would print as null. The journal below does the same.
  nlohmann::ordered_json items = nlohmann::ordered_json::array();
  for (const LifeSummary::ItemUse& use : summary.itemsUsed)
    items.push_back({{"item", use.item}, {"to", use.to}, {"effect", use.effect}});
  json["itemsUsed"] = items;
  nlohmann::ordered_json journal = nlohmann::ordered_json::array();
  for (const LifeSummary::Moment& moment : summary.journal) {
    nlohmann::ordered_json entry = {{"age", moment.age}, {"kind", moment.kind}};
    // An entry about the player has no name, and the key is then left out, so readers must treat
    // "name" as optional.
    if (!moment.name.empty()) entry["name"] = moment.name;
    journal.push_back(std::move(entry));
  }
  json["journal"] = journal;
  json["mission"] = {{"completed", summary.missionCompleted}, {"freeLifeUnlocked", summary.freeLifeUnlocked}};

  json["frames"] = summary.frames;
  // The frame count stays in either form since it follows from the seed and options; only the
  // figures that depend on the machine's speed are optional.
  if (withTimes) {
    json["wallSeconds"] = summary.wallSeconds;
    json["framesPerSecond"] = summary.framesPerSecond;
  }
  // Without an indent argument dump writes a single line. It throws if a string, such as a journal
  // name, is not valid UTF-8.
  return json.dump();
}

}  // namespace sprigel
