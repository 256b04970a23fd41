// The characters' touchable areas on stage: shaped by kind and age, off while unborn or dead, on a
// layer that meets only the floor, and where the moths land.

#include "simulation/stage/clickable_character.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/physics_2d.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/hazards/moth_controller.hpp"
#include "simulation/stage/hazards/moths_controller.hpp"
#include "simulation/stage/stage_fixture.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <gtest/gtest.h>

namespace sprigel::testing {
namespace {

// The life's list owns the record and the stage works on it by reference. After the move `record`
// is null, which is why the stage is given the list's last element. The age and place are set
// before that, so the character is built with them.
CharacterManager& AddPet(StageFixture& f, float x, float ageYears) {
  std::unique_ptr<PetData> record = f.life.CreatePet(0);
  record->active = true;
  record->ageYears = ageYears;
  record->posX = x;
  f.life.zevovaList.push_back(std::move(record));
  return *f.controller->AddZevovaFromData(*f.life.zevovaList.back());
}

// AddZevova appends the new record to the life's list, so back() is the one just made. `born` is
// written before the stage gets the record, which lets a test start with an unborn turnip.
CharacterManager& AddTurnip(StageFixture& f, float x, float ageYears, bool born = true) {
  f.life.AddZevova(0, RelationshipType::Known, ageYears, ageYears, true, x, Hats::NO_HAT);
  f.life.zevovaList.back()->born = born;
  return *f.controller->AddZevovaFromData(*f.life.zevovaList.back());
}

// Whether `p` lies in the middle half of `box` in each axis.
bool InMiddleHalf(engine::Vec2 p, const engine::Rect& box) {
  // Leaves room for float rounding, so a point exactly on a quarter line still counts as inside.
  const float eps = 1e-4f;
  // A quarter is cut off at each side: a box from x = 2 with width 4 ends at 6 and admits x from 3
  // to 5.
  return p.x >= box.x + box.width / 4 - eps && p.x <= box.xMax() - box.width / 4 + eps &&
         p.y >= box.y + box.height / 4 - eps && p.y <= box.yMax() - box.height / 4 + eps;
}

// Compares a young and a grown character of each kind, then draws many points from every area, the
// player's included.
TEST(ClickableCharacter, TheAreaGrowsWithTheAgeAndItsRandomPointsKeepToTheMiddleHalfInsideIt) {
  StageFixture f;
  GameController& c = f.PrepareEmptyStage(30);
  struct Case {
    const char* who;
    CharacterManager* character;
  };
  CharacterManager& baby = AddTurnip(f, c.Center() + 2, 1);
  CharacterManager& adult = AddTurnip(f, c.Center() + 4, 40);
  CharacterManager& kitten = AddPet(f, c.Center() + 6, 0.2f);
  CharacterManager& cat = AddPet(f, c.Center() + 8, 6);
  f.Frames(1);
  EXPECT_LT(baby.Clickable().Bounds().height, adult.Clickable().Bounds().height);
  EXPECT_LT(kitten.Clickable().Bounds().width, cat.Clickable().Bounds().width);
  // A turnip's area reaches from its feet to above its face; a pet's head stands out in front.
  const engine::Rect grown = adult.Clickable().Bounds();
  // The area's lower edge sits at the height of the turnip's own position, which is where its feet
  // are.
  EXPECT_NEAR(grown.y, adult.transform().position().y, 1e-4f);
  EXPECT_GT(grown.height, 1.5f);
  // Compares the reach to the right of the pet's position with the reach to the left. An area from
  // 9 to 12 around a pet at 10 would pass, as 2 is more than 1.
  EXPECT_GT(cat.Clickable().Bounds().xMax() - cat.PositionX(), cat.PositionX() - cat.Clickable().Bounds().x);

  for (const Case& k : {Case{"baby", &baby}, Case{"adult", &adult}, Case{"kitten", &kitten},
                        Case{"cat", &cat}, Case{"player", c.Player()}}) {
    const ClickableCharacter& area = k.character->Clickable();
    const engine::Rect box = area.Bounds();
    // The points are random, so one draw proves little; 300 for each of the five characters make a
    // stray point likely to show.
    for (int i = 0; i < 300; ++i) {
      const engine::Vec2 p = area.GetRandomPointInsideCollider(f.random);
      ASSERT_TRUE(InMiddleHalf(p, box)) << k.who << " at " << p.x << ", " << p.y;
      // The middle of the bounding box need not lie inside a shape that doesn't fill its box, so
      // the point is also tested against the area itself.
      ASSERT_TRUE(AreaHolds(f.engine, area, p)) << k.who << " at " << p.x << ", " << p.y;
    }
  }
}

TEST(ClickableCharacter, TheAreaIsOffWhileUnbornAndOnceDeadAndTaggedAsItsCharacter) {
  StageFixture f;
  GameController& c = f.PrepareEmptyStage(30);
  CharacterManager& unborn = AddTurnip(f, c.Center() + 2, 0, false);
  CharacterManager& npc = AddTurnip(f, c.Center() + 4, 30);
  f.Frames(1);
  // The mask restricts the query to the character layer, so a floor collider can't answer in an
  // area's place. Null means that no area is active at that spot.
  const auto areaAt = [&](const CharacterManager& m) {
    const engine::Vec2 centre = m.Clickable().Bounds().center();
    return engine::Physics2D::OverlapPoint(f.engine, centre,
                                           engine::LayerBit(GameController::kCharacterLayer));
  };
  EXPECT_EQ(areaAt(unborn), nullptr);
  ASSERT_NE(areaAt(npc), nullptr);
  EXPECT_TRUE(areaAt(npc)->gameObject().CompareTag(CharacterManager::TAG_OTHER_ZEVOVA));
  ASSERT_NE(areaAt(*c.Player()), nullptr);
  EXPECT_TRUE(areaAt(*c.Player())->gameObject().CompareTag(CharacterManager::TAG_CHARACTER));

  // Only the record changes here; the single frame that follows must be enough for the stage to
  // notice the birth and switch the area on.
  unborn.Data().born = true;
  f.Frames(1);
  EXPECT_NE(areaAt(unborn), nullptr);
  npc.DoDie(false);
  f.Frames(1);
  EXPECT_EQ(areaAt(npc), nullptr);
}

TEST(ClickableCharacter, CharactersNeverMeetOneAnotherAndWalkOnTheFloorThroughEachOthersAreas) {
  StageFixture f;
  GameController& c = f.PrepareEmptyStage(30);
  const engine::PhysicsWorld2D& world = engine::PhysicsWorld2D::Of(f.engine);
  // The masks must be equal, so meeting any further layer, the characters' own included, fails the
  // test.
  EXPECT_EQ(world.LayersMetBy(GameController::kCharacterLayer),
            engine::LayerBit(GameController::kFloorLayer));
  // A turnip, a pet and the player on one spot, all walking: each probe passes through every area.
  const float x = c.Player()->PositionX();
  CharacterManager& turnip = AddTurnip(f, x, 30);
  CharacterManager& pet = AddPet(f, x, 4);
  f.Frames(1);
  const float ground = c.Player()->transform().position().y;
  // Whoever stands still is not probed for the floor, hence the speed. The start 0.05 above the
  // ground gives each probe a small gap to find the floor across.
  for (CharacterManager* m : {&turnip, &pet, static_cast<CharacterManager*>(c.Player())}) {
    m->SetSpeed(1);
    m->transform().SetPosition({x, ground + 0.05f, 0});
  }
  // One physics step is run directly, with no ordinary frame between setting the speeds and
  // probing.
  f.engine.scenes().FixedUpdateAll();
  for (CharacterManager* m : {&turnip, &pet, static_cast<CharacterManager*>(c.Player())}) {
    EXPECT_TRUE(m->OnFloor()) << m->Data().name;
    EXPECT_NEAR(m->FloorNormal().y, 1, 1e-5f) << m->Data().name;
  }
  // The exact height is asked only of the pet, which drops the whole 0.05 in this step; a turnip
  // settles gradually and may still be above the ground.
  EXPECT_FLOAT_EQ(pet.transform().position().y, ground);  // a pet stands on the floor at once
}

TEST(ClickableCharacter, MothsLandInsideTheirTargetsArea) {
  StageFixture f;
  // Set before the stage is prepared, since the test takes the moths' controller from it right
  // afterwards.
  f.life.moths = true;
  GameController& c = f.PrepareEmptyStage(30);
  CharacterManager& child = AddTurnip(f, c.Center() + 1.5f, 6);
  CharacterManager& pet = AddPet(f, c.Center() - 1.5f, 3);
  MothsController& moths = *MothsController::Instance();
  std::vector<std::pair<MothController*, CharacterManager*>> flights;
  for (CharacterManager* target : {static_cast<CharacterManager*>(c.Player()), &child, &pet}) {
    // Four moths for each of three targets are out at once, as none is given back, so twelve have
    // to be available.
    for (int i = 0; i < 4; ++i) {
      MothController* moth = moths.BorrowMoth();
      ASSERT_NE(moth, nullptr);
      moth->Init(*target);
      flights.emplace_back(moth, target);
    }
  }
  // Has to outlast the flight: a moth still in the air fails the status check below before its
  // place is looked at.
  f.Seconds(4.2);
  for (const auto& [moth, target] : flights) {
    ASSERT_EQ(moth->CurrentStatus(), MothController::Status::AttachedToTarget) << target->Data().name;
    const engine::Vec3 at = moth->transform().position();
    // Landing is held to the same middle half as the area's random points, measured against the
    // target's bounds as they are now rather than at take-off.
    EXPECT_TRUE(InMiddleHalf({at.x, at.y}, target->Clickable().Bounds())) << target->Data().name;
    EXPECT_TRUE(AreaHolds(f.engine, target->Clickable(), {at.x, at.y})) << target->Data().name;
  }
}

}  // namespace
}  // namespace sprigel::testing
