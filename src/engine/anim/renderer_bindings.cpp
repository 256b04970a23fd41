/*
 * Lets animated properties read and write sprite and line renderers through closures.
 * InstallAnimationBindings creates the service and passes it to AddRendererBinders, which
 * registers one binder per renderer type; both leave colour and enabled to BindCommon. A binder
 * returns false when the object lacks its renderer or the property is not one it handles. The
 * closures test a handle on each call, so once the renderer is gone they read zero or an empty
 * name and write nothing.
 */
#include "engine/anim/renderer_bindings.hpp"

#include "engine/assets/sprite_library.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"

#include <string>

namespace sprigel::engine {
namespace {

bool IsChannel(AnimProperty p) {
  return p == AnimProperty::ColorR || p == AnimProperty::ColorG || p == AnimProperty::ColorB ||
         p == AnimProperty::ColorA;
}

// Only for IsChannel properties.
float& Channel(Color& c, AnimProperty p) {
  if (p == AnimProperty::ColorR) return c.r;
  if (p == AnimProperty::ColorG) return c.g;
  if (p == AnimProperty::ColorB) return c.b;
  return c.a;
}

// Colour channels and the enabled flag of any renderer with color()/SetColor(Color).
template <typename R, typename GetColor, typename SetColor>
bool BindCommon(R& renderer, AnimProperty p, PropertyAccess& out, GetColor getColor, SetColor setColor) {
  Handle<R> h(renderer);
  if (p == AnimProperty::Enabled) {
    out.get = [h] { return h && h->enabled() ? 1.0f : 0.0f; };
    out.set = [h](float v) {
      if (h && h->enabled() != (v > 0.5f)) h->SetEnabled(v > 0.5f);
    };
    return true;
  }
  if (!IsChannel(p)) return false;
  out.get = [h, p, getColor] {
    if (!h) return 0.0f;
    Color c = getColor(*h);
    return Channel(c, p);
  };
  out.set = [h, p, getColor, setColor](float v) {
    if (!h) return;
    // The colour is fetched afresh for each write, so four channel curves can each change their
    // part without undoing the others.
    Color c = getColor(*h);
    Channel(c, p) = v;
    setColor(*h, c);
  };
  return true;
}

}  // namespace

void AddRendererBinders(AnimationBindings& bindings, SpriteLookup lookup) {
  bindings.AddBinder([](GameObject& target, AnimProperty p, PropertyAccess& out) {
    auto* line = target.GetComponent<LineRenderer>();
    if (line == nullptr) return false;
    if (p == AnimProperty::LineWidth) {
      Handle<LineRenderer> h(line);
      out.get = [h] { return h ? h->widthMultiplier() : 0.0f; };
      out.set = [h](float v) {
        if (h) h->SetWidthMultiplier(v);
      };
      return true;
    }
    // A line's colour is read from its start, so writing one channel also carries the start's
    // other channels over to the whole line.
    return BindCommon(
        *line, p, out, [](const LineRenderer& r) { return r.startColor(); },
        [](LineRenderer& r, Color c) { r.SetColor(c); });
  });
  bindings.AddBinder([lookup = std::move(lookup)](GameObject& target, AnimProperty p, PropertyAccess& out) {
    auto* sprite = target.GetComponent<SpriteRenderer>();
    if (sprite == nullptr) return false;
    if (p == AnimProperty::Sprite) {
      Handle<SpriteRenderer> h(sprite);
      out.getName = [h] { return h && h->sprite() ? h->sprite()->name : std::string(); };
      out.setName = [h, lookup](const std::string& name) {
        if (!h) return;
        const auto& current = h->sprite();
        // Having no sprite counts as having the empty name, so neither case swaps needlessly.
        if (current ? current->name == name : name.empty()) return;
        // An empty name or an empty lookup takes the sprite away.
        h->SetSprite(name.empty() || !lookup ? nullptr : lookup(name));
      };
      return true;
    }
    return BindCommon(
        *sprite, p, out, [](const SpriteRenderer& r) { return r.color(); },
        [](SpriteRenderer& r, Color c) { r.SetColor(c); });
  });
}

AnimationBindings& InstallAnimationBindings(EngineContext& engine) {
  auto bindings = std::make_unique<AnimationBindings>();
  EngineContext* e = &engine;
  AddRendererBinders(*bindings, [e](std::string_view name) -> std::shared_ptr<const Sprite> {
    if (auto* library = e->service<SpriteLibrary>()) return library->GetSprite(name);
    return nullptr;
  });
  return engine.SetService(std::move(bindings));
}

}  // namespace sprigel::engine
