#pragma once

// The turnip walking behind the main menu. The stage is a game controller with no life on it, far
// from where lives are played: its menu turnip walks on the spot while tufts of a meadow strip pass
// it by, and a preview camera films it, every other frame, into a small render texture (drawn
// straight from the target, never read back) that the menu shows. It shares the art the game has
// loaded, is made when the menu opens and is gone when the menu closes, so a life never has it.

#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "lib/random_source.hpp"
#include "simulation/stage/tally_game_menu.hpp"

#include <memory>
#include <vector>

namespace sprigel::engine {
class GameObject;
class Image;
class RenderTexture;
}  // namespace sprigel::engine

namespace sprigel {

class GameController;
struct MenuActions;
class ZevovaManager;

class MenuNaboStage : public engine::Component {
 public:
  // The picture: as many pixels as the game's camera gives the same stretch of world at 1080 lines.
  static constexpr int kTextureWidth = 560;
  static constexpr int kTextureHeight = 300;
  static constexpr float kPixelsPerUnit = 100.0f;
  // Where the stage stands, out of sight of the game's camera.
  static constexpr engine::Vec3 kPlace{-4000.0f, -4000.0f, 0.0f};
  // How high above the picture's bottom edge the turnip's feet stand, in world units.
  static constexpr float kFeetAbove = 0.35f;
  // How fast the meadow passes, in world units per second.
  static constexpr float kWalkSpeed = 0.8f;
  static constexpr int kTufts = 4;

  // `game` is the game record (a default one when none is given); it outlives the stage.
  explicit MenuNaboStage(GameData* game);
  ~MenuNaboStage() override;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // What the menu shows.
  std::shared_ptr<const engine::Image> Picture() const;
  ZevovaManager* Nabo() const;

  // Makes `actions` open a stage under the scene's root when the menu opens and remove it when the
  // menu closes, unless they already do something.
  static void Wire(engine::EngineContext& engine, MenuActions& actions);

 private:
  void BuildMeadow();

  GameData _ownGame;
  GameData* _game;
  LifeData _life;
  TallyGameMenu _hud;
  RandomSource _random;
  std::shared_ptr<engine::RenderTexture> _texture;
  engine::Handle<GameController> _controller;
  std::vector<engine::Handle<engine::GameObject>> _tufts;
};

}  // namespace sprigel
