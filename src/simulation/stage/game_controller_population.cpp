// GameController: the world's population (arrivals by time, characters, graves and items placed on
// the floor), the selection of neighbours, the drawing order of the selected one and the random pick
// of a character on screen.

#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/physics_2d.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/collectable_item_manager.hpp"
#include "simulation/stage/game_controller.hpp"
#include "simulation/stage/grave_controller.hpp"
#include "simulation/stage/pet_manager.hpp"
#include "simulation/stage/zevova_manager.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace sprigel {

namespace {
// The probe starts above the stored position so that a floor higher than that position is still
// found. For a character at height 2 the ray runs from 12 down to -88.
constexpr float kProbeAboveCharacter = 10;
// A grave starts from a height already measured for its character or given by the caller, so a
// shorter lead is used.
constexpr float kProbeAboveGrave = 2;
constexpr float kProbeLength = 100;
}  // namespace

// Hands each record that has come due to AddZevovaFromData, the same way in that PrepareGame uses,
// so an arrival and a resumed character are set up alike.
void GameController::CheckAddZevovas() {
  ActivateDue(_life->zevovaList, _life->timeYears,
              [this](CharacterData& record) { AddZevovaFromData(record); });
}

void GameController::CheckAddCollectibleItems() {
  ActivateDue(_life->collectableItemList, _life->timeYears,
              [this](CollectableItemData& record) { AddCollectableItem(record); });
}

// Casts straight down and returns the height of the floor. If nothing is hit within the length, or
// the hit collider lacks the floor tag, the caller's fallback is returned, which leaves the object
// where it was.
float GameController::FloorY(engine::Vec2 start, float fallbackY) {
  const engine::RaycastHit2D hit =
      engine::Physics2D::Raycast(engine(), start, {0, -1}, kProbeLength, engine::LayerBit(kFloorLayer));
  if (hit && hit.collider->gameObject().CompareTag(kFloorTag)) return hit.point.y;
  return fallbackY;
}

// Builds the object and manager for one record, stands it on the floor and announces it. The
// record is passed on by reference and ManagerOf compares its address, so it must stay in place
// while the character is on stage.
CharacterManager* GameController::AddZevovaFromData(CharacterData& sd) {
  CharacterManager* character = nullptr;
  auto& object = engine().CreateGameObject(sd.name, _parentCharacters);
  // The casts trust characterType: a record marked as a pet must really be a PetData, and any
  // other a ZevovaData.
  if (sd.characterType == CharacterType::NpcPet) {
    auto& pet = object.AddComponent<PetManager>();
    pet.Init(*this, static_cast<PetData&>(sd));
    character = &pet;
  } else {
    auto& turnip = object.AddComponent<ZevovaManager>();
    turnip.Init(*this, static_cast<ZevovaData&>(sd));
    character = &turnip;
  }
  // The stored position is relative to the characters' container, while the ray works in world
  // space, so the world position is read back before probing.
  object.transform().SetLocalPosition({sd.posX, sd.posY, 0});
  const engine::Vec3 world = object.transform().position();
  const float y = FloorY({world.x, world.y + kProbeAboveCharacter}, world.y);
  object.transform().SetPosition({world.x, y, 0});
  // The player is reached through _zevovaManager alone. Keeping it out of the list keeps it out of
  // the searches for neighbours and the random pick.
  if (sd.characterType != CharacterType::Player) _listZevovas.push_back(character);
  if (_listeners.onCharacterArrived) _listeners.onCharacterArrived(sd);
  // A record that is already dead is exchanged at once for a grave, without animation. This has to
  // follow the insertion above, because AddGrave takes the character out of the list again.
  if (sd.died) AddGrave(*character, {world.x, y, 0}, false, false);
  return character;
}

// Replaces a character with its grave. The grave is given the character's record, not the manager,
// so it does not depend on the object that goes away here.
void GameController::AddGrave(CharacterManager& scandi, engine::Vec3 origPosition, bool animate,
                              bool ignoreOffset) {
  CharacterData& data = scandi.Data();
  auto& object = engine().CreateGameObject("Grave", _parentCharacters);
  engine::Vec3 at = origPosition;
  // The sideways offset is added before the probe, so the floor is measured where the grave will
  // really stand.
  at.x += GraveOffsetX(animate, ignoreOffset, scandi.IsPet());
  at.y = FloorY({at.x, at.y + kProbeAboveGrave}, at.y);
  object.transform().SetPosition(at);
  auto& grave = object.AddComponent<GraveController>();
  _listGraves.push_back(&grave);
  grave.Init(*this, data, animate, _graveOrders.Take());
  // Taken out of the list before the object is destroyed, so no later walk through the list meets
  // a dead pointer. For the player this finds nothing.
  std::erase(_listZevovas, &scandi);
  if (&scandi == _zevovaManager) {
    // The player's turnip stays until the life is reset (the game-over sequence reads it); only its
    // body is gone.
    scandi.gameObject().SetActive(false);
  } else {
    engine().Destroy(scandi.gameObject());
  }
  if (_listeners.onGraveAdded) _listeners.onGraveAdded(grave);
  // Comes last, after the listener knows the grave, because it books the end of the life and
  // saves.
  if (&scandi == _zevovaManager) OnPlayerGrave();
}

// Puts an item on the floor and registers it, with the same probe as for characters; the item
// keeps its stored height if no floor is found.
CollectableItemManager* GameController::AddCollectableItem(CollectableItemData& collectableItemData) {
  auto& object = engine().CreateGameObject("CollectableItem", _parentCollectableObjects);
  auto& item = object.AddComponent<CollectableItemManager>();
  item.Init(*this, collectableItemData);
  // Items share the characters' frame.
  object.transform().SetPosition(_parentCharacters->gameObject().transform().position() +
                                 engine::Vec3{collectableItemData.posX, collectableItemData.posY, 0});
  const engine::Vec3 world = object.transform().position();
  object.transform().SetPosition({world.x, FloorY({world.x, world.y + kProbeAboveCharacter}, world.y), 0});
  _listCollectableItems.push_back(&item);
  return &item;
}

namespace {
// Returns plain values for the selection rules and fills who in the same order, so an index from
// the rules can be turned back into a character. The player, if wanted, goes last.
std::vector<SelectionCandidate> Candidates(const std::vector<CharacterManager*>& list, ZevovaManager* player,
                                           bool includeCharacter, std::vector<CharacterManager*>& who) {
  who = list;
  if (includeCharacter && player != nullptr) who.push_back(player);
  std::vector<SelectionCandidate> out;
  out.reserve(who.size());
  for (CharacterManager* c : who)
    out.push_back({c->PositionX(), c->OnReactionOrInteraction(), c->Data().died});
  return out;
}
}  // namespace

// Searches from the reference towards one side, within the selection limits. Without a reference
// the player's position is used, and without a player the result is nullptr.
CharacterManager* GameController::GetFirstZevovaInRange(bool right, const CharacterManager* reference,
                                                        bool includeCharacter) {
  if (reference == nullptr) reference = _zevovaManager;
  if (reference == nullptr) return nullptr;
  std::vector<CharacterManager*> who;
  const auto candidates = Candidates(_listZevovas, _zevovaManager, includeCharacter, who);
  // The namespace has to be spelled out: the method has the same name and would hide the free
  // function that holds the rule.
  const auto index = sprigel::GetFirstZevovaInRange(candidates, right, reference->PositionX(),
                                                    {_leftLimitSelection, _rightLimitSelection});
  return index ? who[*index] : nullptr;
}

// Needs no reference, as the answer depends only on the side and the selection limits. It gives
// nullptr when the rule finds nobody.
CharacterManager* GameController::GetLastZevovaInRange(bool right, bool includeCharacter) {
  std::vector<CharacterManager*> who;
  const auto candidates = Candidates(_listZevovas, _zevovaManager, includeCharacter, who);
  const auto index =
      sprigel::GetLastZevovaInRange(candidates, right, {_leftLimitSelection, _rightLimitSelection});
  return index ? who[*index] : nullptr;
}

// Draws the selected character in front by exchanging orders rather than renumbering everyone.
// Nothing is touched when the rule reports no change.
void GameController::SetZevovaOnTop(CharacterManager& sc) {
  spdlog::debug("[GameController] SetZevovaOnTop ({})", sc.Data().name);
  std::vector<int> orders;
  orders.reserve(_listZevovas.size());
  // Collected in list order, so the displaced index in the result points straight into
  // _listZevovas.
  for (CharacterManager* c : _listZevovas) orders.push_back(c->SpriteOrder());
  const TopOrderSwap swap = sprigel::SetZevovaOnTop(orders, sc.SpriteOrder());
  if (!swap.changed) return;
  if (swap.displaced) _listZevovas[*swap.displaced]->SetSpriteOrder(swap.displacedOrder);
  sc.SetSpriteOrder(SpriteOrderCounter::kTop);
}

// Uses the edges of the screen, not the selection limits, and passes on who is born or dead for
// the rule to judge. The player is not among the candidates.
CharacterManager* GameController::GetRandomCharacterInScreen() {
  std::vector<ScreenCandidate> candidates;
  candidates.reserve(_listZevovas.size());
  for (CharacterManager* c : _listZevovas)
    candidates.push_back({c->PositionX(), c->Data().born, c->Data().died});
  const auto index = sprigel::GetRandomCharacterInScreen(candidates, _left, _right);
  return index ? _listZevovas[*index] : nullptr;
}

}  // namespace sprigel
