#pragma once

// A small life for the rules' tests: a born adult player, the life's counters and a recording HUD.

#include "recording_game_menu.hpp"

#include "data/life_counters.hpp"
#include "data/zevova_data.hpp"
#include "simulation/life_context.hpp"

namespace sprigel::testing {

struct LifeFixture {
  LifeFixture() {
    player.characterType = CharacterType::Player;
    player.name = "Player";
    player.born = true;
    player.canMove = true;
    player.ageYears = 30;
  }

  ZevovaData Npc(RelationshipType relation, float bars = 80) const {
    ZevovaData npc;
    npc.name = "Npc";
    npc.relationshipType = relation;
    npc.born = true;
    npc.canMove = true;
    npc.ageYears = 30;
    npc.belonging = npc.intimacy = npc.physicalContact = bars;
    return npc;
  }

  ZevovaData player;
  LifeCounters counters;
  RecordingGameMenu hud;
  LifeContext ctx{player, counters, hud};
};

}  // namespace sprigel::testing
