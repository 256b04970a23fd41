#pragma once

// One moth: it flies in from a screen edge along a curve to a character, clings to it eating its life
// expectancy, lets go once the character has run long enough, and flies off to be pooled again.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "simulation/hazard_cycles.hpp"

namespace sprigel {

class CharacterManager;
class GameController;
class MothsController;

class MothController : public engine::Component {
 public:
  enum class Status { FlyingToTarget = 0, AttachedToTarget = 1, LeavingTarget = 2 };
  enum class PartOfScreen { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  // In front of everything while flying.
  static constexpr int kOrderFlying = 32767;
  // Over the character it clings to.
  static constexpr int kOrderOverTarget = 4;

  MothController(MothsController& moths, GameController& controller)
      : _moths(&moths), _controller(&controller) {}

  void Update() override;

  // Starts an approach to `targetCharacter` from a screen edge.
  void Init(CharacterManager& targetCharacter);
  // Lets go and flies off the screen.
  void Leave();

  Status CurrentStatus() const { return _status; }
  bool Active() const { return _active; }
  CharacterManager* TargetCharacter() const { return _targetCharacter.get(); }
  // The "fly" parameter of its animation.
  bool Fly() const { return _fly; }
  int SpriteOrder() const { return _spriteOrder; }
  float Stickiness() const { return _cling.Stickiness(); }
  const MothFlight& Flight() const { return _flight; }

 private:
  void UpdateFlying(float dt);
  void UpdateAttached(float dt);
  void UpdateLeaving(float dt);
  // Where the moth rides on its target.
  Point2 TargetPoint() const;
  // Puts the moth at `p`, turned along the step when `turn`.
  void Place(Point2 p, bool turn);
  void BackToPool();
  ScreenEdges Screen() const;

  MothsController* _moths;
  GameController* _controller;
  MothCling _cling;
  MothFlight _flight;
  Status _status = Status::FlyingToTarget;
  engine::Handle<CharacterManager> _targetCharacter;
  Point2 _targetOffset;  // in the frame of the target's touchable area
  int _spriteOrder = kOrderFlying;
  bool _active = false;
  bool _fly = false;
};

}  // namespace sprigel
