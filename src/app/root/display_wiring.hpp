#pragma once

// Joins the engine's display settings to the game: the window's operations of the real backend
// and the game record, which holds the choices (applied once the record is loaded, written back
// and saved whenever they change).

namespace sprigel::engine {
class EngineContext;
class EngineLoop;
class SdlPlatform;
}  // namespace sprigel::engine

namespace sprigel {

class GameData;

// Before the first frame: the window (none headless) and the per-frame watch of its size.
void WireDisplaySettings(engine::EngineContext& engine, engine::EngineLoop& loop,
                         engine::SdlPlatform* platform);

// Applies the record's choices (once per run) and keeps every later choice in it.
void ApplyStoredDisplay(engine::EngineContext& engine, GameData& record);

}  // namespace sprigel
