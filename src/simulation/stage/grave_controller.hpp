#pragma once

// A grave on stage: the dead character's record (owned by the life record), its inscription and
// drawing orders, the stone rising when it was just dug, and the ghost that lives in it, shown only
// to the ghost glasses and counted once per life when seen on screen.

#include "data/character_data.hpp"
#include "engine/core/component.hpp"
#include "simulation/grave_rules.hpp"

namespace sprigel {

class GameController;

// The ghost of a grave: hidden unless shown, floating while shown.
class GhostCharacterManager : public engine::Component {
 public:
  static constexpr float kFloatHeight = 0.25f;
  static constexpr float kFloatHalfPeriod = 1;

  void Init(const CharacterData& data, int order);
  void Show();
  void Hide();
  bool Shown() const { return _shown; }
  int Order() const { return _order; }
  const CharacterData* Data() const { return _data; }
  bool IsPet() const { return _data != nullptr && _data->characterType == CharacterType::NpcPet; }
  // The float's offset in y now (a sine in-out back and forth).
  float FloatOffset() const;
  void Update() override;

 private:
  const CharacterData* _data = nullptr;
  int _order = 0;
  bool _shown = false;
  float _floatTime = 0;
};

class GraveController : public engine::Component {
 public:
  static constexpr float kRiseFrom = -1.5f;

  void Init(GameController& controller, CharacterData& data, bool animate,
            const GraveOrderCounter::Orders& orders);
  void Update() override;

  CharacterData& Data() const { return *_data; }
  const GraveInscription& Inscription() const { return _inscription; }
  int StoneOrder() const { return _orders.stone; }
  int TextsOrder() const { return _orders.texts; }
  GhostCharacterManager* Ghost() const { return _ghost; }
  // How far the stone has risen: its local y, from −1.5 to 0.
  float StoneY() const;
  bool Rising() const { return _riseTime < CharacterTimingsRise(); }
  void ShowGhost();
  void HideGhost();

 private:
  static float CharacterTimingsRise();

  GameController* _controller = nullptr;
  CharacterData* _data = nullptr;
  GraveInscription _inscription;
  GraveOrderCounter::Orders _orders;
  GhostCharacterManager* _ghost = nullptr;
  float _riseTime = 0;
};

}  // namespace sprigel
