#pragma once

// A tree's leaves through the year: they show the season's sprites, fall once each Fall after their
// own moment, are hidden in early Winter, regrow from their own moment to the end of Winter and are
// back to full size in Spring; in sight, they sway. A crown drawn whole stays on its branches and lets
// loose leaves of its own fall instead, each from its place in the crown.

#include "data/enums.hpp"
#include "engine/core/math.hpp"

#include <vector>

namespace sprigel {
class RandomSource;
}
namespace sprigel::engine {
class Transform;
}

namespace sprigel::presentation {

class SpriteBlend;
class SpriteBlendYearSprites;
struct SceneView;

class HojasBlend {
 public:
  // `leaves` is the crown's transform (its position and rotation now are its rest), `blend` its two
  // sprite layers; all of them outlive the leaves' blend.
  HojasBlend(engine::Transform& leaves, SpriteBlend& blend, const SpriteBlendYearSprites& years,
             const SceneView& view, RandomSource& random, float rotateDuration, float rotateRelZ);

  void SetTimeOfYear(float percentageYear, Season season);
  // The sway and the fall, every frame while in sight.
  void Tick(float deltaTime);

  bool Falling() const { return _falling; }
  bool CanFall() const { return _canFall; }
  float TimeFall() const { return _timeFall; }
  void SetTimeFall(float value) { _timeFall = value; }
  float TimeGrow() const { return _timeGrow; }
  // Where the fall ends (local y; -0.5 unless the scene says otherwise).
  void SetEndY(float value) { _endY = value; }
  // A loose leaf that falls in the crown's stead (in the crown's parent's space, where it rests now);
  // it shows only while falling or fallen, during Fall.
  void AddFallingLeaf(engine::Transform& leaf);

  bool rotateEnabled = true;

 private:
  void ApplyYearSprites(float percentageYear, Season season);
  void ScaleToward(float target, float factor);
  void ShowFallingLeaves(bool shown);
  // The fall's step: the crown itself, or its loose leaves.
  void Fall(float deltaTime);

  struct Leaf {
    engine::Transform* transform;
    engine::Vec3 start;
  };

  engine::Transform* _leaves;
  SpriteBlend* _blend;
  const SpriteBlendYearSprites* _years;
  const SceneView* _view;

  float _timeFall;
  float _timeGrow;
  float _offsetX;
  engine::Vec3 _startPosition;
  engine::Vec3 _fallPoint;  // where the crown's path has come to
  float _rotateStartZ;
  float _endY = -0.5f;
  float _dir = 1;
  bool _canFall = true;

  bool _falling = false;
  float _timeFalling = 0;
  float _rotateDuration;
  float _rotAnimStart;
  float _rotAnimEnd;
  float _timerRotation = 0;
  std::vector<Leaf> _fallingLeaves;
  bool _leavesShown = true;
  float _fallFlip = 1;
};

}  // namespace sprigel::presentation
