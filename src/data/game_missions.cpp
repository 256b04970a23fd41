// The built-in table of the game's missions: three objectives each and the hazards their lives switch on.

#include "data/game_data.hpp"

#include <array>

namespace sprigel {

namespace {

// Each hazard is its own bit, so a row can join several with |. For example, kTopota | kLightning
// is 5 and switches on both, which is why MissionRow stores a plain unsigned.
enum Hazard : unsigned { kNone = 0, kTopota = 1, kMoths = 2, kLightning = 4 };

// One mission as constant data. It has no id, because BuiltInMissions derives the id from the
// row's position.
struct MissionRow {
  std::array<ObjectiveData, 3> objectives;
  unsigned hazards;
};

using T = ObjectiveType;

// The table is built on the first call, so it does not depend on the order in which globals are
// initialized. Row order is part of the save format: stored missions are matched by id, so
// inserting or moving a row would hand saved progress to a different mission.
// LifeData::ResetBackup also singles out id 2, the row with the WinHats objective. New rows belong
// at the end, with the array size raised in both places.
const std::array<MissionRow, 25>& Table() {
  static const std::array<MissionRow, 25> table{{
      {{{{T::YearsOfLife, 40}, {T::MakeRomances, 1}, {T::MakeFriends, 3}}}, kNone},
      {{{{T::YearsOfLife, 60}, {T::MakeSons, 3}, {T::WinHats, 1}}}, kNone},
      {{{{T::YearsOfLife, 60}, {T::MakePets, 3}, {T::MakeNoFriends, 0}}}, kNone},
      {{{{T::YearsOfLife, 50}, {T::MakeFriends, 4}, {T::MakePartners, 1}}}, kTopota},
      {{{{T::YearsOfLife, 70}, {T::PoisonTurnips, 1}, {T::MakeSons, 1}}}, kNone},
      {{{{T::YearsOfLife, 50}, {T::MakeBestFriends, 1}, {T::MakeSons, 1}}}, kMoths},
      {{{{T::YearsOfLife, 60}, {T::DieWithFriends, 2}, {T::DieWithBrothers, 1}}}, kNone},
      {{{{T::YearsOfLife, 50}, {T::MakePartners, 2}, {T::MakeSons, 2}}}, kLightning},
      {{{{T::YearsOfLife, 65}, {T::EatMushrooms, 3}, {T::MakeRomances, 3}}}, kNone},
      {{{{T::YearsOfLifeExact, 27}, {T::MakeRomances, 1}, {T::MakeExactFriends, 1}}}, kNone},
      {{{{T::YearsOfLife, 75}, {T::MakeFriends, 8}, {T::MakeBestFriends, 1}}}, kNone},
      {{{{T::MakeRomancesBefore18, 1}, {T::MakePartnerFirstRomance, 1}, {T::MakeExactRomances, 1}}},
       kLightning},
      {{{{T::YearsOfLife, 65}, {T::MakeFriends, 2}, {T::MakeSons, 2}}}, kTopota},
      {{{{T::YearsOfLife, 60}, {T::MakeSimultaneousRomances, 2}, {T::MakePets, 1}}}, kNone},
      {{{{T::YearsOfLife, 99}, {T::MakePets, 3}, {T::MakeSons, 3}}}, kNone},
      {{{{T::YearsOfLife, 60}, {T::MakeBestFriends, 3}, {T::DieWithPartners, 1}}}, kMoths},
      {{{{T::YearsOfLife, 50}, {T::MakeEnemies, 8}, {T::DieAlone, 1}}}, kNone},
      {{{{T::MakeRomances, 6}, {T::MakeExactPartners, 0}, {T::MakeEnemies, 6}}}, kNone},
      {{{{T::YearsOfLife, 50}, {T::MakeEnemies, 4}, {T::ReconcileWithEnemies, 4}}}, kLightning},
      {{{{T::DeliverSurprisesToParents, 3}, {T::DeliverSurprisesToChildren, 2}, {T::YearsOfLifeParent, 80}}},
       kNone},
      {{{{T::YearsOfLife, 75}, {T::MakeEnemies, 5}, {T::PoisonEnemies, 5}}}, kNone},
      {{{{T::YearsOfLife, 80}, {T::SpotGhosts, 5}, {T::MakeSons, 1}}}, kMoths},
      {{{{T::YearsOfLife, 73}, {T::DieWithRomances, 2}, {T::DeliverSurprisesToRomances, 3}}}, kNone},
      {{{{T::YearsOfLifeParent, 99}, {T::YearsOfLifeSibling, 99}, {T::YearsOfLife, 99}}}, kNone},
      {{{{T::DieByTopota, 1}, {T::MakeSons, 7}, {T::YearsOfLife, 85}}}, kTopota},
  }};
  return table;
}

}  // namespace

// Allocates new MissionData objects on each call, so two game records never share progress, while
// the table itself stays constant.
std::vector<std::shared_ptr<MissionData>> GameData::BuiltInMissions() {
  std::vector<std::shared_ptr<MissionData>> missions;
  missions.reserve(Table().size());
  std::int32_t id = 0;
  for (const MissionRow& row : Table()) {
    auto mission = std::make_shared<MissionData>();
    // Incremented before use, so the first row gets 1 and the last gets 25.
    mission->id = ++id;
    // emplace() creates an empty list inside the mission and returns a reference to it, so the
    // loop below fills the mission's own objectives.
    std::vector<ObjectiveData>& objectives = mission->objectives.emplace();
    for (const ObjectiveData& objective : row.objectives) objectives.push_back(objective);
    mission->locked = id != 1;
    mission->completed = false;
    // Each flag tests one bit. The sixth row holds kMoths, 2: 2 & 1 is 0, 2 & 2 is 2 and 2 & 4 is
    // 0, so only `moths` becomes true.
    mission->topota = (row.hazards & kTopota) != 0;
    mission->moths = (row.hazards & kMoths) != 0;
    mission->lightning = (row.hazards & kLightning) != 0;
    missions.push_back(std::move(mission));
  }
  return missions;
}

}  // namespace sprigel
