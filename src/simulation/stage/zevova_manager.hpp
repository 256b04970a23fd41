#pragma once

// A turnip on stage, the player's or an NPC's: it forwards to its TurnipLife for ageing, mood, bars,
// the ladder and the walks hand in hand, and moves each frame: the player by its controls (walking up
// to the screen centre, then scrolling the world), an NPC around the player's speed.

#include "data/zevova_data.hpp"
#include "simulation/npc_speed_review.hpp"
#include "simulation/stage/character_manager.hpp"
#include "simulation/stage/player_controls.hpp"
#include "simulation/turnip_life.hpp"

#include <functional>
#include <memory>

namespace sprigel {

class ZevovaManager : public CharacterManager {
 public:
  void Init(GameController& controller, ZevovaData& data);

  bool IsPet() const override { return false; }
  bool IsPlayer() const override { return _life && _life->IsPlayer(); }
  ZevovaData& Zevova() const { return _life->Data(); }
  TurnipLife& Life() const { return *_life; }
  float TargetSpeed() const override { return IsPlayer() ? _speed : _review.TargetSpeedNpc(); }

  void UpdateTime(float deltaTime) override;
  void FrameStep(float dt, std::size_t self) override;
  void DoDie(bool lightning) override;
  void DoDieByTopota();
  void WalkOutHand() override;
  RungChange SetNextRelationshipProgressBar(RelationshipType next) override;
  // Adds relationship points with their follow-ups (the bar, then the ladder).
  void ChangeRelationshipProgressPoints(int points);
  void WalkInHand(CharacterManager& other);
  // Keeps hold of the partner whose rules already walk hand in hand (an interaction's result).
  void HoldHand(CharacterManager& other);
  // The follow-ups of points an interaction changed (the bar, then the ladder).
  void FollowUpChangedPoints(const PointsChange& change);
  CharacterManager* WalkHandInHandZevova() const;
  // An enemy close to the player shows its mark (goCircleEnemy).
  bool EnemyMarkShown() const { return _enemyMark; }

  // --- Birth and waiting -----------------------------------------------------------------------
  void SetBorn(std::function<void()> onComplete);
  void ShowBornLook();
  void PlayWaiting();
  void StopWaiting();
  bool waiting = false;

  // --- The player's control --------------------------------------------------------------------
  void DisableControl() { _controlEnabled = false; }
  void EnableControl() { _controlEnabled = true; }
  bool ControlEnabled() const { return _controlEnabled; }
  void SetControls(const PlayerControls& controls) { _controls = controls; }
  // The run layer follows the player's speed, every frame (also while the game is paused).
  void UpdateRunVolume();
  // Walks at `speed` without moving (the menu turnip, whose ground passes it by instead).
  void WalkOnTheSpot(float speed);

 private:
  void OnBorn() override;
  void OnOffendAnimationEnded() override;
  void CheckRelationshipProgressPoints();
  void StepPlayer(float dt);
  void StepNpc(float dt, std::size_t self);
  void PlayMotion();

  std::unique_ptr<TurnipLife> _life;
  NpcSpeedReview _review;
  engine::Handle<engine::Tracked> _walkHandInHand;
  CharacterManager* _walkPartner = nullptr;
  std::function<void()> _onBorn;
  PlayerControls _controls;
  bool _controlEnabled = false;
  bool _enemyMark = false;
  float _secondsSinceLastPress = 10;
};

}  // namespace sprigel
