#pragma once

// The life's clock: how the distance the world scrolls turns into years, and the season and weather
// that follow from the fraction of the year. GameController owns one and drives it from MoveScrolls;
// the clock itself reads no time of its own.

#include "data/enums.hpp"

namespace sprigel {

class LifeClock {
 public:
  // Years added by one scroll step of `amount` world units (MoveScrolls steps 1 to 4): `distance` and
  // `timeYears` are the life record's and are advanced in place.
  float MoveScrolls(float amount, float playerAgeYears, Hats playerHat, float& timeYears, float& distance);
  // Recomputes the fraction of the year from the clock (PrepareGame, a resumed life).
  void SyncYear(float timeYears);

  // The growth factor of the clock for the player's age.
  static float GrowthFactor(float playerAgeYears);
  // The divisor a hat puts on the clock's rate: 0.75 for the cyberpunk hat, 1.25 for the explorer's.
  static float HatTimeDivisor(Hats playerHat);
  static Season SeasonAt(float yearPercentage);
  static bool IsRainingAt(float yearPercentage);
  static bool IsSnowingAt(float yearPercentage);

  Season CurrentSeason() const { return SeasonAt(_timeYearPercentage); }
  bool IsRaining() const { return IsRainingAt(_timeYearPercentage); }
  bool IsSnowing() const { return IsSnowingAt(_timeYearPercentage); }
  float TimeYearPercentage() const { return _timeYearPercentage; }
  float DeltaTime() const { return _deltaTime; }
  float CrecFac() const { return _crecFac; }
  // min(speed, 1) × the growth factor while the player walks, else 0 (the scenery's pace).
  float GetRelativeSpeed(float playerSpeed) const;

  float timeMultiplierZevova = 1;
  float timeMultiplierScenario = 20;

 private:
  float _timeYearPercentage = 0;
  float _deltaTime = 0;
  float _crecFac = 0.7f;
};

}  // namespace sprigel
