#pragma once

// What a change of relationship points or of rung asks of the components around a character. The
// rules change the records and tell the HUD at once; the delays and the controller's follow-ups are
// the character manager's to schedule.

#include "data/enums.hpp"

namespace sprigel {

enum class PointsFollowUp {
  None,              // nothing more (family, or no points)
  CheckNow,          // apply the ladder at once (walking towards a romance or a pet)
  ShowBarThenCheck,  // 2 s of game time later: ShowRelationshipBar, then the ladder when it finishes
};

struct PointsChange {
  int pointsChange = 0;  // the change actually made after clamping to 0..5
  PointsFollowUp followUp = PointsFollowUp::None;
  BarRelationPointsType barType = BarRelationPointsType::Increment;
};

struct RungChange {
  bool changed = false;
  int objectiveChecks = 0;    // times the controller runs CheckObjectives(false)
  bool reactAnger = false;    // became an enemy: the turnip reacts with Anger
  bool reviewRivals = false;  // 1 s of real time later: CheckOtherZevovaWithSameRelation and the count
                              // of simultaneous romances or partners
};

struct LadderOutcome {
  RungChange rung;
  bool createSon = false;  // the controller's CreateSon with this partner
};

}  // namespace sprigel
