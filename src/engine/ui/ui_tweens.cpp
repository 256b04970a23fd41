/*
 * Builds tweens that move one interface property from its present value to a target. Each function
 * gives the manager a getter and a setter that hold a plain pointer to the component, then links
 * the tween to that component. The link has to stay: a tween that outlived its component would
 * read and write freed memory through those pointers.
 */
#include "engine/ui/ui_tweens.hpp"

#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace sprigel::engine::ui {

TweenHandle DoFade(TweenManager& tweens, CanvasGroup& group, float to, float duration) {
  CanvasGroup* g = &group;
  return tweens.To([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, to, duration).SetLink(group);
}

// The Vec2 travels through the tween as a Vec3, and v.xy() cuts it back on each write. Both
// coordinates are written, so an x or y tween running on the same rect at the same time would
// conflict with this one.
TweenHandle DoAnchorPos(TweenManager& tweens, RectTransform& rect, Vec2 to, float duration) {
  RectTransform* r = &rect;
  return tweens
      .To([r] { return Vec3{r->anchoredPosition()}; }, [r](Vec3 v) { r->SetAnchoredPosition(v.xy()); },
          Vec3{to}, duration)
      .SetLink(rect);
}

TweenHandle DoAnchorPosX(TweenManager& tweens, RectTransform& rect, float to, float duration) {
  RectTransform* r = &rect;
  return tweens
      .To([r] { return r->anchoredPosition().x; }, [r](float x) { r->SetAnchoredPositionX(x); }, to, duration)
      .SetLink(rect);
}

TweenHandle DoAnchorPosY(TweenManager& tweens, RectTransform& rect, float to, float duration) {
  RectTransform* r = &rect;
  return tweens
      .To([r] { return r->anchoredPosition().y; }, [r](float y) { r->SetAnchoredPositionY(y); }, to, duration)
      .SetLink(rect);
}

TweenHandle DoSizeDelta(TweenManager& tweens, RectTransform& rect, Vec2 to, float duration) {
  RectTransform* r = &rect;
  return tweens
      .To([r] { return Vec3{r->sizeDelta()}; }, [r](Vec3 v) { r->SetSizeDelta(v.xy()); }, Vec3{to}, duration)
      .SetLink(rect);
}

TweenHandle DoColor(TweenManager& tweens, Graphic& graphic, Color to, float duration) {
  Graphic* g = &graphic;
  return tweens.To([g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, to, duration)
      .SetLink(graphic);
}

// The setter reads the colour afresh on each write, so red, green and blue changed meanwhile by
// other code are kept.
TweenHandle DoFade(TweenManager& tweens, Graphic& graphic, float to, float duration) {
  Graphic* g = &graphic;
  return tweens
      .To([g] { return g->color().a; }, [g](float a) { g->SetColor(g->color().WithAlpha(a)); }, to, duration)
      .SetLink(graphic);
}

TweenHandle DoFillAmount(TweenManager& tweens, Image& image, float to, float duration) {
  Image* i = &image;
  return tweens.To([i] { return i->fillAmount(); }, [i](float f) { i->SetFillAmount(f); }, to, duration)
      .SetLink(image);
}

}  // namespace sprigel::engine::ui
