#pragma once

// The hazards' rules, free of the scene: the mole's chase and attack, the moths' spawn timer with its
// warning and the damage of a clinging moth, and lightning's roll, strike radius and warning position.
// TopotaController, MothsController, MothController and RayoController apply them every frame.

#include "data/enums.hpp"
#include "lib/random_source.hpp"

#include <optional>

namespace sprigel {

// --- The mole ------------------------------------------------------------------------------------------
class MoleChase {
 public:
  // StartTopota: off the screen's lower left corner.
  void Start(float left) {
    _x = left - 2;
    _following = true;
  }
  void Stop() { _following = false; }
  // The world scrolled left by `amount`.
  void Scroll(float amount) { _x -= amount; }

  struct Step {
    bool attack = false;   // the mole passed 0: DoAttack
    bool warning = false;  // ShowWarning(Topota)
  };
  // UpdatePosition: the mole burrows at three quarters of the player's walking cap (a quarter of that
  // in slow mode) and attacks the moment it passes 0, where the player stands.
  Step Update(float dt, float playerMaxSpeedWalk, float playerSpeed, float left, bool slowMode = false);

  float X() const { return _x; }
  bool Following() const { return _following; }
  float Speed() const { return _speed; }

 private:
  float _x = 0;
  float _speed = 0;
  bool _following = false;
};

// --- Moths -------------------------------------------------------------------------------------------
class MothSpawnTimer {
 public:
  static constexpr float kFirstMoth = 9;
  static constexpr float kWarningAt = 2;

  // InitMothsController.
  void Init() {
    _spawnTimer = kFirstMoth;
    _showWarning = true;
    _spawning = true;
  }
  void Stop() { _spawning = false; }

  struct Step {
    bool warning = false;  // ShowWarning(Moths)
    bool spawn = false;    // borrow a moth and send it
  };
  // One frame: movement of the player re-arms everything; standing still counts down to the warning
  // and the moths, then a moth every 0.5 to 1.5 s.
  Step Update(float dt, float playerSpeed, RandomSource& random);

  bool Spawning() const { return _spawning; }
  float SpawnTimer() const { return _spawnTimer; }

 private:
  float _spawnTimer = kFirstMoth;
  bool _showWarning = true;
  bool _spawning = false;
};

// A spawned moth goes for a random character on screen 49 % of the time (a draw from 0..99 of 51 or
// more), else for the player.
bool MothTargetsSomeoneElse(RandomSource& random);

// A clinging moth eats a quarter year of life expectancy per second, never below the character's age
// nor below 8 (pets) or 12 (turnips).
float MothDamage(float lifeExpectancy, float ageYears, bool isPet, float dt);

// --- Lightning ---------------------------------------------------------------------------------------
inline constexpr float kLightningKillRadius = 1.5f;
inline constexpr float kLightningCoolDown = 10;  // real-time seconds after a roll that did not strike
inline constexpr float kLightningDelay = 5;      // game-time seconds from the warning to the strike
inline constexpr float kLightningTail = 2;       // after the animation ends

// TryThowLightning's roll: a strike when a uniform integer in 0..99 is below the mode's percentage
// (50 in a mission, 10 in a free life).
bool LightningStrikes(bool missionMode, RandomSource& random, int percentageFree = 10,
                      int percentageMission = 50);
// Where it strikes: uniform in [left, right + 2].
float LightningX(float left, float right, RandomSource& random);
// Who dies: strictly within 1.5 units.
bool StruckByLightning(float characterX, float strikeX);
// The warning icon stays a unit inside the screen.
float LightningWarningX(float strikeX, float left, float right);

}  // namespace sprigel
