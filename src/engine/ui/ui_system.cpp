/*
 * Keeps the registered canvases and the font sets, and draws the interface as an overlay of the
 * render world. The constructor registers the overlay and the destructor removes it, so the
 * engine's render world must still exist at that point. Each DrawOverlay sizes and lays out the
 * root canvases before drawing them.
 */
#include "engine/ui/ui_system.hpp"

#include "engine/assets/font_set.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/canvas.hpp"

#include <algorithm>

namespace sprigel::engine::ui {

UiSystem::UiSystem(EngineContext& engine) : engine_(engine) {
  engine_.renderWorld().AddOverlay(*this);
}

UiSystem::~UiSystem() {
  engine_.renderWorld().RemoveOverlay(*this);
}

UiSystem& UiSystem::Of(EngineContext& engine) {
  if (UiSystem* ui = engine.service<UiSystem>()) return *ui;
  return engine.SetService(std::make_unique<UiSystem>(engine));
}

Vec2 UiSystem::screenSize() const {
  if (Renderer* r = engine_.renderer()) {
    const IntRect v = r->viewport();
    if (v.width > 0 && v.height > 0) return {static_cast<float>(v.width), static_cast<float>(v.height)};
  }
  return fallbackScreen_;
}

void UiSystem::AddCanvas(Canvas& c) {
  if (std::find(canvases_.begin(), canvases_.end(), &c) == canvases_.end()) canvases_.push_back(&c);
}

void UiSystem::RemoveCanvas(Canvas& c) {
  std::erase(canvases_, &c);
}

void UiSystem::RemoveSelectable(Selectable& s) {
  std::erase(selectables_, &s);
}

std::vector<Canvas*> UiSystem::CanvasesFrontToBack() const {
  std::vector<Canvas*> out;
  // Walking backwards before a stable sort puts the later registered canvas in front on equal
  // orders: A(0), B(0), C(5) come out as C, B, A.
  for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it) {
    if ((*it)->isRootCanvas()) out.push_back(*it);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder() > b->sortingOrder(); });
  return out;
}

void UiSystem::Refresh() {
  const Vec2 screen = screenSize();
  for (Canvas* c : canvases_) {
    if (!c->isRootCanvas()) continue;
    c->Refresh(screen);
    c->LayOut();
  }
}

FontSet* UiSystem::Fonts(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second.get();
  if (!facesSearched_) {
    faces_ = FontSet::FindFallbackChain();
    facesSearched_ = true;
  }
  auto set = faces_.empty() ? nullptr : FontSet::Create(pixelSize, faces_);
  FontSet* raw = set.get();
  // A null set is stored too, so a size that failed is not tried again. The returned pointer stays
  // owned by the map.
  fonts_.emplace(pixelSize, std::move(set));
  return raw;
}

void UiSystem::DrawOverlay(Renderer& renderer, DrawBatcher& batch) {
  Refresh();
  const IntRect v = renderer.viewport();
  // Flips y from up to down: in a viewport at 0 with height 1080, y 0 maps to 1080 and y 1080 to
  // 0.
  const Affine2 toPixels{
      1.0f, 0.0f, 0.0f, -1.0f, static_cast<float>(v.x), static_cast<float>(v.y + v.height)};
  UiDrawContext context{batch, toPixels, 1.0f, 1.0f, false, Rect{}};
  auto order = CanvasesFrontToBack();
  for (auto it = order.rbegin(); it != order.rend(); ++it) (*it)->Draw(context);
}

}  // namespace sprigel::engine::ui
