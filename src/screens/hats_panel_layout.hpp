#pragma once

// The hats panel's layout: the darkening backdrop, the panel that slides up from below with its
// title, and the scrolling list of one row per hat (no hat included), each with the hat's drawing
// from the game's art, its texts, a highlight, a pad prompt and a lock. Built under `canvas`.

namespace sprigel::engine {
class GameObject;
}  // namespace sprigel::engine

namespace sprigel {

class HatsPanel;

HatsPanel& BuildHatsPanel(engine::GameObject& canvas);

}  // namespace sprigel
