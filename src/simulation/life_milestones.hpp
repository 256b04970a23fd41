#pragma once

// What the life's record and the game record keep when a relationship moves or a hat is won: the
// life's flags the stage awards read, the lifetime totals the first time someone reaches a relation
// (each reported, saved and checked against its achievement), the relations reached before, and a
// won hat unlocked and counted. Each rule says what the HUD is then asked to show.

#include "data/enums.hpp"

#include <functional>
#include <string>

namespace sprigel {

class AchievementEvents;
class GameData;
class LifeData;
class PetData;
class ZevovaData;

// Where the records are kept: the life, the game record (none in a stand-alone test) and the
// storefront; `saveGame` saves the game record.
struct RecordBook {
  LifeData& life;
  GameData* game;
  AchievementEvents& storefront;
  std::function<void()> saveGame;
};

// What the HUD shows after a change: nothing, the relation counters, or a snapshot of the moment
// followed by the counters.
enum class MilestoneShow { Nothing, Counters, Polaroid };

struct Milestone {
  MilestoneShow show = MilestoneShow::Nothing;
  std::string title;  // the snapshot's title and subtitle
  std::string subtitle;
  RelationshipType relation = RelationshipType::Strangers;
};

Milestone RecordRelationshipChange(ZevovaData& turnip, RelationshipType oldRelation,
                                   RelationshipType newRelation, RecordBook& book);
Milestone RecordPetRungChange(PetData& pet, RelationshipTypePet oldRelation, RelationshipTypePet newRelation,
                              RecordBook& book);

// The hat the player won is unlocked and counted in the life; false (nothing kept) for no hat. The
// caller evaluates the objectives and saves the game record.
bool RecordHatWin(Hats hat, RecordBook& book);

}  // namespace sprigel
