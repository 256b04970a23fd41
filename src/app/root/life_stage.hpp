#pragma once

// A life in the game scene: the record in Global::LifeData (a new one with a fresh seed, or the
// stored free life), and the stage the in-game HUD plays it on: the controller with the looks, the
// sound, the pop-ups and the player's controls.

#include "data/enums.hpp"
#include "screens/game_menu/game_menu.hpp"

#include <cstdint>
#include <functional>
#include <optional>

namespace sprigel {

class AchievementEvents;
class GameController;
class Main;

struct LifeStageOptions {
  // Where the life's achievements and statistics go; it outlives the scene.
  AchievementEvents* storefront = nullptr;
  // Told of each life's stage once it is built (the command line's life summary listens there).
  std::function<void(GameController&)> onStageBuilt;
};

// The HUD's actions over the global records.
GameMenu::Actions GameMenuActions(LifeStageOptions options);

// A new life in Global::LifeData: `seed`, or a fresh one, seeds both random sources and is kept in
// the record.
void CreateNewLife(GameMode mode, int mission, std::optional<std::uint64_t> seed);

// The ended life in Global::LifeData set up again as it began (same seed, cast and landscape),
// unnamed, for the sprout menu.
void ReplayLife();

// The stored free life when there is one still alive, else a new one; then the HUD over it.
void OpenFreeLife(Main& main, std::optional<std::uint64_t> seed);
// The main menu's sweep: the stored life is loaded and the polaroids it does not list are deleted.
void SweepPolaroids();

// The HUD over the life in Global::LifeData (named in the sprout menu, or the stored one continued).
void PlayLife(Main& main);
// A new life of `mode` at once (the command line's --scene life).
void OpenNewLife(Main& main, GameMode mode, int mission, std::optional<std::uint64_t> seed);

}  // namespace sprigel
