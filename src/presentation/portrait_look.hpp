#pragma once

// A character's portrait in the interface: a turnip's head (bulb, face, leaves and hat) or a whole
// pet, drawn with the drawings its record wears on the stage, fitted into a square frame.

namespace sprigel {
class CharacterData;
}  // namespace sprigel

namespace sprigel::engine {
class GameObject;
}  // namespace sprigel::engine

namespace sprigel::presentation {

// Adds the portrait's images under `frame` (a rectangle); nothing without the drawings.
void PaintPortrait(engine::GameObject& frame, const CharacterData& who);

}  // namespace sprigel::presentation
