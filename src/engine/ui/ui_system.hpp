#pragma once

// The interface's share of a running engine (a service of the context): the
// live canvases, drawn as the last pass of every frame, the live selectable
// controls for navigation, the current event system and the fonts of the
// text fields.

#include "engine/core/math.hpp"
#include "engine/render/render_world.hpp"

#include <map>
#include <memory>
#include <vector>

namespace sprigel::engine {
class EngineContext;
class FontSet;
struct FontFace;
}  // namespace sprigel::engine

namespace sprigel::engine::ui {

class Canvas;
class EventSystem;
class Selectable;

class UiSystem final : public OverlayDrawer {
 public:
  explicit UiSystem(EngineContext& engine);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // The context's interface, installed on first use.
  static UiSystem& Of(EngineContext& engine);

  // Pixels of the game viewport (the renderer's), or the size set for runs without one.
  Vec2 screenSize() const;
  void SetFallbackScreenSize(Vec2 size) { fallbackScreen_ = size; }

  void AddCanvas(Canvas& c);
  void RemoveCanvas(Canvas& c);
  // Live canvases, front-most first.
  std::vector<Canvas*> CanvasesFrontToBack() const;
  void AddSelectable(Selectable& s) { selectables_.push_back(&s); }
  void RemoveSelectable(Selectable& s);
  const std::vector<Selectable*>& selectables() const { return selectables_; }
  EventSystem* eventSystem() const { return eventSystem_; }
  void SetEventSystem(EventSystem* es) { eventSystem_ = es; }

  // Fits every canvas to the screen and places the rectangles and layouts.
  void Refresh();

  // The font chain at a pixel size (opened once per size); nullptr without fonts.
  FontSet* Fonts(int pixelSize);

  void DrawOverlay(Renderer& renderer, DrawBatcher& batch) override;

 private:
  EngineContext& engine_;
  std::vector<Canvas*> canvases_;
  std::vector<Selectable*> selectables_;
  EventSystem* eventSystem_ = nullptr;
  Vec2 fallbackScreen_{1920.0f, 1080.0f};
  bool facesSearched_ = false;
  std::vector<FontFace> faces_;
  std::map<int, std::unique_ptr<FontSet>> fonts_;
};

}  // namespace sprigel::engine::ui
