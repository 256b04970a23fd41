#pragma once

// Puts the tweening library into a running engine: the TweenManager becomes a
// service of the context and is updated once per frame by the loop's frame
// hook, with the frame's scaled and unscaled delta.

namespace sprigel::engine {

class EngineContext;
class EngineLoop;
class TweenManager;

// Installs once per context; later calls return the same manager.
TweenManager& InstallTweens(EngineContext& engine, EngineLoop& loop);
// The installed manager, or nullptr.
TweenManager* Tweens(EngineContext& engine);

}  // namespace sprigel::engine
