/*
 * Builds a single message band on demand and reuses it for later messages. Show finds the toast
 * through a slot kept as an engine service, creates the object tree if the slot or its toast is
 * gone, then sets the text and restarts the countdown. Update runs the countdown, derives the
 * alpha from it and deactivates the root at zero, so the next Show has to activate it again.
 */
#include "engine/ui/toast.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

#include <algorithm>
#include <memory>

namespace sprigel::engine::ui {

namespace {

constexpr int kSortingOrder = 30000;  // in front of every screen
constexpr float kBandWidth = 1100.0f;
constexpr float kBandHeight = 70.0f;
constexpr float kBottomMargin = 60.0f;

// The engine's one toast, hidden or not.
struct ToastSlot {
  Handle<Toast> toast;
};

}  // namespace

Toast& Toast::Show(EngineContext& engine, std::string message) {
  const ToastSlot* slot = engine.service<ToastSlot>();
  Toast* toast = slot != nullptr ? slot->toast.get() : nullptr;
  if (toast == nullptr) {
    GameObject& root = engine.CreateGameObject("Toast");
    root.AddComponent<Canvas>().SetSortingOrder(kSortingOrder);
    EnsureRectTransform(root);
    CanvasGroup& group = root.AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);

    GameObject& band = engine.CreateGameObject("Band", &root.transform());
    RectTransform& rect = EnsureRectTransform(band);
    // Both anchors sit at the parent's bottom centre, so sizeDelta is the whole size. With the
    // pivot on the band's lower edge, it spans 60 to 130 above the bottom.
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({kBandWidth, kBandHeight});
    rect.SetAnchoredPosition({0.0f, kBottomMargin});
    Image& back = band.AddComponent<Image>();
    back.SetColor(Color{0.08f, 0.07f, 0.1f, 0.78f});
    back.SetRaycastTarget(false);

    GameObject& label = engine.CreateGameObject("Message", &band.transform());
    EnsureRectTransform(label).Stretch();
    Text& text = label.AddComponent<Text>();
    text.SetFontSize(32);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetWrap(false);
    text.SetRaycastTarget(false);

    toast = &root.AddComponent<Toast>();
    toast->text_ = &text;
    toast->group_ = &group;
    engine.DontDestroyOnLoad(root);
    engine.SetService(std::make_unique<ToastSlot>(ToastSlot{toast}));
  }
  toast->text_->SetText(std::move(message));
  toast->group_->SetAlpha(1.0f);
  toast->left_ = kSeconds + kFadeSeconds;
  toast->gameObject().SetActive(true);
  return *toast;
}

void Toast::Update() {
  left_ -= time().unscaledDeltaTime();
  // The clamp holds full alpha until the last 0.4 seconds: 2.9 left gives 7.25, cut to 1, while
  // 0.2 left gives 0.5. Unscaled time keeps this running when game time is stopped.
  group_->SetAlpha(std::clamp(left_ / kFadeSeconds, 0.0f, 1.0f));
  if (left_ <= 0.0f) gameObject().SetActive(false);
}

}  // namespace sprigel::engine::ui
