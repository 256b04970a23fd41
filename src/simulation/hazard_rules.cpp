/*
 * Holds the per-frame rules of the mole and the moth spawner, and the odds, positions and damage
 * of the hazards. The mole closes in on x = 0 and attacks once; the moth timer runs down only
 * while the player stands still.
 */
#include "simulation/hazard_rules.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel {

MoleChase::Step MoleChase::Update(float dt, float playerMaxSpeedWalk, float playerSpeed, float left,
                                  bool slowMode) {
  Step step;
  if (!_following || _x >= 0) return step;
  // With a walking maximum of 4 the mole moves at 3, or at 0.75 in slow mode.
  _speed = playerMaxSpeedWalk * 0.75f;
  if (slowMode) _speed *= 0.25f;
  _x += dt * _speed;
  if (_x > 0) {
    _x = 0;
    _following = false;
    step.attack = true;
    return step;
  }
  step.warning = _x > left - 1.5f && _x < left + 0.25f && _speed > playerSpeed;
  return step;
}

MothSpawnTimer::Step MothSpawnTimer::Update(float dt, float playerSpeed, RandomSource& random) {
  Step step;
  if (!_spawning) return step;
  // Any movement restarts the full wait and re-arms the warning, which otherwise shows once per
  // standstill, however many moths follow.
  if (playerSpeed != 0) {
    _spawnTimer = kFirstMoth;
    _showWarning = true;
    return step;
  }
  _spawnTimer -= dt;
  if (_spawnTimer <= kWarningAt && _showWarning) {
    _showWarning = false;
    step.warning = true;
  }
  if (_spawnTimer <= 0) {
    _spawnTimer = random.Range(0.5f, 1.5f);
    step.spawn = true;
  }
  return step;
}

bool MothTargetsSomeoneElse(RandomSource& random) {
  return random.Range(0, 100) >= 51;
}

float MothDamage(float lifeExpectancy, float ageYears, bool isPet, float dt) {
  const float floor = isPet ? 8.0f : 12.0f;
  // The age is a lower bound too: at age 20, an expectancy of 20.1 after one second gives 20, not
  // 19.85.
  return std::max({lifeExpectancy - 0.25f * dt, floor, ageYears});
}

bool LightningStrikes(bool missionMode, RandomSource& random, int percentageFree, int percentageMission) {
  const int p = missionMode ? percentageMission : percentageFree;
  return random.Range(0, 100) < p;
}

float LightningX(float left, float right, RandomSource& random) {
  return random.Range(left, right + 2);
}

bool StruckByLightning(float characterX, float strikeX) {
  return std::fabs(characterX - strikeX) < kLightningKillRadius;
}

float LightningWarningX(float strikeX, float left, float right) {
  // With a right edge of 9.6, a strike at 11 has its warning at 8.6.
  return std::clamp(strikeX, left + 1, right - 1);
}

}  // namespace sprigel
