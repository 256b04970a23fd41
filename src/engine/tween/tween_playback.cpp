/*
 * Turns a timeline position into values and callbacks. Play takes a position in seconds, works out
 * the loop and the fraction inside it, then either writes an eased value through Apply and Write
 * or hands the inner time to PlaySequence. A sequence goes through PlayItems, which calls Play
 * again for its children, so nesting is plain recursion over the same records. The started,
 * loopIndex, innerTime and childDone fields carry progress between calls, and killed is checked
 * again after user callbacks.
 */
#include "engine/core/transform.hpp"
#include "engine/tween/tween_manager.hpp"

#include <algorithm>
#include <cmath>

// How a tween, a delayed call or a sequence moves to a point of its timeline.

namespace sprigel::engine {
namespace {

TweenValue Pack(float a, float b = 0.0f, float c = 0.0f) {
  return TweenValue{{a, b, c, 0.0f}};
}
TweenValue Pack(Vec3 v) {
  return Pack(v.x, v.y, v.z);
}

}  // namespace

TweenValue TweenManager::Read(const TweenRecord& r) const {
  if (r.kind == TweenKind::Value) return r.get ? r.get() : TweenValue{};
  if (r.kind != TweenKind::Transform || r.transform == nullptr) return {};
  switch (r.property) {
    case TransformProperty::LocalPosition:
      return Pack(r.transform->localPosition());
    case TransformProperty::LocalPositionX:
      return Pack(r.transform->localPosition().x);
    case TransformProperty::LocalPositionY:
      return Pack(r.transform->localPosition().y);
    case TransformProperty::LocalScale:
      return Pack(r.transform->localScale());
  }
  return {};
}

void TweenManager::Write(TweenRecord& r, const TweenValue& value) {
  const auto& v = value.v;
  if (r.kind == TweenKind::Value) {
    if (r.set) r.set(value);
    return;
  }
  if (r.kind != TweenKind::Transform || r.transform == nullptr) return;
  Transform& t = *r.transform;
  switch (r.property) {
    case TransformProperty::LocalPosition:
      t.SetLocalPosition(Vec3{v[0], v[1], v[2]});
      break;
    case TransformProperty::LocalPositionX: {
      // Starts from the current position so that only x changes, which lets another tween drive y
      // at the same time.
      Vec3 p = t.localPosition();
      p.x = v[0];
      t.SetLocalPosition(p);
      break;
    }
    case TransformProperty::LocalPositionY: {
      Vec3 p = t.localPosition();
      p.y = v[0];
      t.SetLocalPosition(p);
      break;
    }
    case TransformProperty::LocalScale:
      t.SetLocalScale(Vec3{v[0], v[1], v[2]});
      break;
  }
}

void TweenManager::Apply(TweenRecord& r, float eased) {
  TweenValue value;
  for (int i = 0; i < r.channels; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // The eased factor is not clamped, so an overshooting curve passes the target: from 10 to 20
    // at 1.1 gives 21.
    value.v[k] = r.from.v[k] + (r.to.v[k] - r.from.v[k]) * eased;
  }
  Write(r, value);
}

float TweenManager::ChildSpan(const TweenRecord& r) {
  // An endless child counts as a single pass here, which keeps its span finite.
  return r.delay + r.duration * static_cast<float>(std::max(r.loops, 1));
}

bool TweenManager::Play(TweenRecord& r, float position) {
  r.position = position;
  if (position < r.delay) return false;
  if (r.kind == TweenKind::Call) {
    r.started = true;
    return true;
  }
  if (!r.started) {
    r.started = true;
    r.state = TweenState::Playing;
    // The start value is read only once the delay has run out, so the tween sets off from whatever
    // the property holds then.
    if (!r.hasFrom && r.kind != TweenKind::Sequence) r.from = Read(r);
  }
  const float t = position - r.delay;
  int loop = 0;
  float fraction = 1.0f;
  bool end = false;
  if (r.duration <= 0.0f) {
    end = true;
    loop = std::max(r.loops, 1) - 1;
  } else {
    const double passes = std::floor(static_cast<double>(t) / static_cast<double>(r.duration));
    // The cap comes before the cast because converting an out-of-range double to int is undefined.
    loop = passes > 1e9 ? 1000000000 : static_cast<int>(passes);
    // With delay 0.5, duration 2 and position 3, t is 2.5, so loop is 1 and fraction 0.25; under
    // Yoyo that odd loop runs backwards and f becomes 0.75.
    fraction = (t - static_cast<float>(loop) * r.duration) / r.duration;
    if (r.loops >= 0 && loop >= r.loops) {
      end = true;
      loop = r.loops - 1;
      fraction = 1.0f;
    }
  }
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  const bool backwards = r.loopType == LoopType::Yoyo && loop % 2 == 1;
  const float f = backwards ? 1.0f - fraction : fraction;
  if (r.kind == TweenKind::Sequence) {
    PlaySequence(r, loop, f * r.duration, backwards);
  } else {
    Apply(r, r.ease(f));
  }
  // Stored only after PlaySequence, which compares the new loop with the old index to notice a
  // pass change.
  r.loopIndex = loop;
  if (!r.killed && r.onUpdate) r.onUpdate();
  return end;
}

void TweenManager::PlaySequence(TweenRecord& r, int loop, float inner, bool backwards) {
  if (loop != r.loopIndex) {
    // Close the pass that just ended before the next one begins.
    const bool wasBackwards = r.loopType == LoopType::Yoyo && r.loopIndex % 2 == 1;
    // Runs the old pass to its edge so that its remaining callbacks and child ends are not lost
    // when a frame steps over the boundary.
    PlayItems(r, wasBackwards ? 0.0f : r.duration, !wasBackwards);
    if (r.killed) return;
    if (r.loopType == LoopType::Restart) {
      RewindItems(r);
    } else {
      for (SequenceItem& item : r.items) item.childDone = false;
      // Starting at -1 lets a callback placed at 0 satisfy previous < at again in the new forward
      // pass.
      if (!backwards) r.innerTime = -1.0f;
    }
  }
  PlayItems(r, inner, !backwards);
}

void TweenManager::PlayItems(TweenRecord& r, float inner, bool forward) {
  const float previous = r.innerTime;
  for (std::size_t i = 0; i < r.items.size(); ++i) {
    const float at = r.items[i].at;
    const TweenId childId = r.items[i].child;
    if (childId == 0) {
      // The interval excludes its start and includes its end, so a callback at 1.0 fires on
      // reaching 1.0 and not again on the next step. Backward passes fire none.
      if (forward && previous < at && at <= inner && r.items[i].callback) {
        r.items[i].callback();
        if (r.killed) return;
      }
      continue;
    }
    TweenRecord* c = Find(childId);
    if (c == nullptr || c->killed) continue;
    if (Dead(*c)) {
      MarkKilled(*c);
      continue;
    }
    // An unstarted child is left alone until its time comes, otherwise Play could take its start
    // value too early.
    if (!c->started && inner < at) continue;
    // A child that is over stays at its end: at 1 with span 2.5, inner time 5 gives 2.5 rather
    // than 4.
    const float local = std::clamp(inner - at, 0.0f, ChildSpan(*c));
    if (c->started && local < c->delay) {
      // Back before the child's start: it shows its start value.
      if (c->kind != TweenKind::Call && c->kind != TweenKind::Sequence) Apply(*c, c->ease(0.0f));
      continue;
    }
    const bool end = Play(*c, local);
    if (r.killed) return;
    if (end && forward && !r.items[i].childDone) {
      r.items[i].childDone = true;
      if (!c->killed && c->onComplete) c->onComplete();
      if (r.killed) return;
    }
  }
  r.innerTime = inner;
}

void TweenManager::RewindItems(TweenRecord& r) {
  // Goes last to first so that, where several children drive one property, the earliest child's
  // start value is written last and stays.
  for (std::size_t i = r.items.size(); i > 0; --i) {
    SequenceItem& item = r.items[i - 1];
    item.childDone = false;
    if (item.child == 0) continue;
    TweenRecord* c = Find(item.child);
    if (c == nullptr || Dead(*c) || !c->started) continue;
    if (c->kind == TweenKind::Value || c->kind == TweenKind::Transform) Apply(*c, c->ease(0.0f));
  }
  r.innerTime = -1.0f;
}

}  // namespace sprigel::engine
