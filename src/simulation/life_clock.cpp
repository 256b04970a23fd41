/*
 * Turns scrolled distance into years lived and derives season and weather from the fraction of the
 * year. MoveScrolls caches the growth factor, the years added and the year fraction, which the
 * accessors and GetRelativeSpeed then read; SyncYear refreshes the fraction alone.
 */
#include "simulation/life_clock.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel {

namespace {
float Lerp(float from, float to, float t) {
  return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}
}  // namespace

float LifeClock::GrowthFactor(float a) {
  if (a <= 2) return 0.7f;
  // The ramp starts at 5, so from 2 to 5 the clamp in Lerp holds the factor at 0.7.
  if (a < 7) return Lerp(0.7f, 0.8f, (a - 5) / 2);
  if (a < 18) return Lerp(0.8f, 0.9f, (a - 7) / 11);
  if (a < 41) return Lerp(0.9f, 1.2f, (a - 18) / 23);
  if (a < 70) return Lerp(1.2f, 1.7f, (a - 41) / 29);
  return 1.7f;
}

float LifeClock::HatTimeDivisor(Hats playerHat) {
  if (playerHat == Hats::HAT_26_Cyberpunk) return 0.75f;
  if (playerHat == Hats::HAT_47_Explorer) return 1.25f;
  return 1;
}

float LifeClock::MoveScrolls(float amount, float playerAgeYears, Hats playerHat, float& timeYears,
                             float& distance) {
  distance += amount;
  _crecFac = GrowthFactor(playerAgeYears);
  // A divisor below 1 speeds up ageing: at age 41 the factor is 1.2, so 2 units add 2 × 1.2 / 20 =
  // 0.12 years, or 0.16 with the cyberpunk hat.
  _deltaTime = amount * _crecFac / (timeMultiplierScenario * HatTimeDivisor(playerHat));
  timeYears += _deltaTime;
  SyncYear(timeYears);
  return _deltaTime;
}

void LifeClock::SyncYear(float timeYears) {
  _timeYearPercentage = timeYears - std::trunc(timeYears);
}

Season LifeClock::SeasonAt(float p) {
  if (p < 0.25f) return Season::Summer;
  if (p < 0.5f) return Season::Fall;
  if (p < 0.75f) return Season::Winter;
  return Season::Spring;
}

bool LifeClock::IsRainingAt(float p) {
  // Rain overlaps snow from 0.4 to 0.45, where both are true.
  return (p >= 0.25f && p < 0.45f) || (p >= 0.7f && p < 0.85f);
}

bool LifeClock::IsSnowingAt(float p) {
  return p >= 0.4f && p < 0.65f;
}

float LifeClock::GetRelativeSpeed(float playerSpeed) const {
  return playerSpeed > 0 ? std::min(playerSpeed, 1.0f) * _crecFac : 0;
}

}  // namespace sprigel
