#pragma once

// The scene's three hazard controllers, kept on one "Hazards" object under the game controller and
// made the first time a life asks for them. A controller whose instance belongs to another stage is
// left out (null).

namespace sprigel {

class GameController;
class MothsController;
class RayoController;
class TopotaController;

struct StageHazards {
  TopotaController* topota = nullptr;
  MothsController* moths = nullptr;
  RayoController* rayo = nullptr;
};

// The controllers of `controller`'s stage, made when missing.
StageHazards EnsureHazards(GameController& controller);
// The same, without making any.
StageHazards FindHazards(const GameController& controller);

}  // namespace sprigel
