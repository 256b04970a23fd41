#pragma once

// Tweens of interface properties: a group's alpha, an anchored x or y (or
// both), a graphic's colour or alpha, an image's fill. Each is linked to its
// component (it dies silently with it) and keyed by it, so
// tweens.Kill(group) stops the fades of that group. Scales and local moves
// are the Transform tweens of the library itself.

#include "engine/core/math.hpp"
#include "engine/tween/tween_handle.hpp"

namespace sprigel::engine {
class TweenManager;
}

namespace sprigel::engine::ui {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

TweenHandle DoFade(TweenManager& tweens, CanvasGroup& group, float to, float duration);
TweenHandle DoAnchorPos(TweenManager& tweens, RectTransform& rect, Vec2 to, float duration);
TweenHandle DoAnchorPosX(TweenManager& tweens, RectTransform& rect, float to, float duration);
TweenHandle DoAnchorPosY(TweenManager& tweens, RectTransform& rect, float to, float duration);
TweenHandle DoSizeDelta(TweenManager& tweens, RectTransform& rect, Vec2 to, float duration);
TweenHandle DoColor(TweenManager& tweens, Graphic& graphic, Color to, float duration);
TweenHandle DoFade(TweenManager& tweens, Graphic& graphic, float to, float duration);
TweenHandle DoFillAmount(TweenManager& tweens, Image& image, float to, float duration);

}  // namespace sprigel::engine::ui
