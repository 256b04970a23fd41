// The Animator's stepping: binding curves to objects, time, events,
// transitions and the pose.

#include "engine/anim/animator.hpp"
#include "engine/anim/renderer_bindings.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace sprigel::engine {
namespace {

// At most this many passes of one event (or exit point) per step.
constexpr int kMaxPassesPerStep = 8;

// Handles the transform properties alone; Bind and WritePose test IsTransformProperty first, so
// the zero fallback is not reached from them.
float ReadTransform(const Transform& t, AnimProperty p) {
  switch (p) {
    case AnimProperty::PositionX:
      return t.localPosition().x;
    case AnimProperty::PositionY:
      return t.localPosition().y;
    case AnimProperty::RotationZ:
      return t.localRotationZ();
    case AnimProperty::ScaleX:
      return t.localScale().x;
    case AnimProperty::ScaleY:
      return t.localScale().y;
    default:
      return 0.0f;
  }
}

// Reads the whole vector, changes one component and writes it back, so the axes no curve drives
// keep what game code gave them. An equal value returns before the setter is called.
void WriteTransform(Transform& t, AnimProperty p, float v) {
  switch (p) {
    case AnimProperty::PositionX:
    case AnimProperty::PositionY: {
      Vec3 lp = t.localPosition();
      float& c = p == AnimProperty::PositionX ? lp.x : lp.y;
      if (c == v) return;
      c = v;
      t.SetLocalPosition(lp);
      return;
    }
    case AnimProperty::RotationZ:
      if (t.localRotationZ() != v) t.SetLocalRotationZ(v);
      return;
    case AnimProperty::ScaleX:
    case AnimProperty::ScaleY: {
      Vec3 ls = t.localScale();
      float& c = p == AnimProperty::ScaleX ? ls.x : ls.y;
      if (c == v) return;
      c = v;
      t.SetLocalScale(ls);
      return;
    }
    default:
      return;
  }
}

// The passes over k + point (k = 0, 1, ...) in (before, after], or [before, after] when `closed`.
int Passes(float before, float after, float point, bool loop, bool closed) {
  // Time that ran backwards passes nothing, so a negative speed fires no events and reaches no
  // looping exit point.
  if (after < before) return 0;
  if (!loop) return ((closed ? before <= point : before < point) && point <= after) ? 1 : 0;
  // The first k whose pass lies in the range. With before 0.9, after 2.3 and point 0.25 the open
  // form gives floor(0.65) + 1 = 1, so 1.25 and 2.25 count and the result is 2. With before and
  // point both 0, the closed form starts at k = 0 and the open one at k = 1, so a point at the
  // start counts on entry and is not counted again on the next step.
  float k = closed ? std::ceil(before - point) : std::floor(before - point) + 1.0f;
  // Before time 0 there are no passes, even when the normalised time has gone negative.
  k = std::max(k, 0.0f);
  int n = 0;
  while (k + point <= after && n < kMaxPassesPerStep) {
    ++n;
    k += 1.0f;
  }
  return n;
}

}  // namespace

// Gives each distinct pair of path and property one slot in bindings_list_, shared by the states
// whose clips animate it, and records the object's present value as the slot's default. The
// scratch arrays used by WritePose are sized to the slots. Binding again resets the parameters and
// starts over in the default state.
void Animator::Bind() {
  ownerName_ = gameObject().name();
  if (bindings_ == nullptr) bindings_ = engine().service<AnimationBindings>();
  if (bindings_ == nullptr) bindings_ = &InstallAnimationBindings(engine());
  const AnimatorController& c = *controller_;
  params_.assign(c.parameters.size(), {});
  paramHashes_.clear();
  for (std::size_t i = 0; i < c.parameters.size(); ++i) {
    const AnimatorParameter& p = c.parameters[i];
    // A trigger starts unset, even if its description has defaultBool true.
    params_[i] = {p.defaultFloat, p.defaultInt, p.type == AnimatorParameterType::Bool && p.defaultBool};
    paramHashes_.push_back(AnimatorStringToHash(p.name));
  }
  stateHashes_.clear();
  for (const AnimatorState& s : c.states) stateHashes_.push_back(AnimatorStringToHash(s.name));

  bindings_list_.clear();
  curveBinding_.assign(c.states.size(), {});
  // Failed lookups are remembered too, as -1, so a missing object is warned about once per path
  // and property rather than once per state.
  std::map<std::pair<std::string, AnimProperty>, int> found;
  for (std::size_t si = 0; si < c.states.size(); ++si) {
    const AnimatorState& s = c.states[si];
    if (!s.clip) continue;
    for (const AnimationCurve& curve : s.clip->curves) {
      const auto key = std::make_pair(curve.path, curve.property);
      auto it = found.find(key);
      if (it == found.end()) {
        int index = -1;
        // An empty path means the Animator's own object.
        Transform* t = curve.path.empty() ? &transform() : transform().Find(curve.path);
        Binding b;
        b.property = curve.property;
        b.path = curve.path;
        if (t != nullptr) {
          GameObject& go = t->gameObject();
          // The target may be destroyed while bound, so Unbind and WritePose fetch it through the
          // handle and skip a null result.
          b.target = Handle<GameObject>(go);
          bool ok = true;
          if (IsTransformProperty(curve.property)) {
            b.defaultValue = ReadTransform(*t, curve.property);
          } else if (curve.property == AnimProperty::Active) {
            b.defaultValue = go.activeSelf() ? 1.0f : 0.0f;
          } else if (bindings_ != nullptr && bindings_->Bind(go, curve.property, b.access)) {
            if (curve.property == AnimProperty::Sprite) {
              b.defaultName = b.access.getName();
            } else {
              b.defaultValue = b.access.get();
            }
          } else {
            ok = false;
            spdlog::warn("[Animator] {}: nothing at '{}' takes '{}'", ownerName_, curve.path,
                         AnimPropertyName(curve.property));
          }
          if (ok) {
            index = static_cast<int>(bindings_list_.size());
            bindings_list_.push_back(std::move(b));
          }
        } else {
          spdlog::warn("[Animator] {}: no object at path '{}'", ownerName_, curve.path);
        }
        it = found.emplace(key, index).first;
      }
      // Pushed for unbound curves as well: the list must stay parallel to the clip's curves,
      // because EvaluateInto looks slots up by curve index.
      curveBinding_[si].push_back(it->second);
    }
  }
  const std::size_t n = bindings_list_.size();
  values_.assign(n, 0.0f);
  fadeValues_.assign(n, 0.0f);
  names_.assign(n, nullptr);
  fadeNames_.assign(n, nullptr);
  touched_.assign(n, 0);
  fadeTouched_.assign(n, 0);

  bound_ = true;
  fading_ = false;
  previous_ = {};
  EnterState(c.defaultStateIndex(), 0.0f);
}

// With `restore`, puts back the values Bind recorded; without it, the objects keep the last pose.
// Either way the slots are dropped, so a later Bind records its defaults from whatever the objects
// hold then.
void Animator::Unbind(bool restore) {
  if (restore) {
    for (Binding& b : bindings_list_) {
      GameObject* go = b.target.get();
      if (go == nullptr) continue;
      if (IsTransformProperty(b.property)) {
        WriteTransform(go->transform(), b.property, b.defaultValue);
      } else if (b.property == AnimProperty::Active) {
        go->SetActive(b.defaultValue > 0.5f);
      } else if (b.property == AnimProperty::Sprite) {
        b.access.setName(b.defaultName);
      } else {
        b.access.set(b.defaultValue);
      }
    }
  }
  bindings_list_.clear();
  curveBinding_.clear();
  fading_ = false;
  bound_ = false;
}

// Advances time, collects the events passed, then moves the fade on, tries transitions, writes the
// pose and dispatches. Events are collected before transitions, so those of the last stretch of a
// state are still queued when it is left in the same tick. Dispatch comes after WritePose, so the
// objects already hold the new pose.
void Animator::Tick(float deltaSeconds) {
  EnsureBound();
  if (!bound_) return;
  // A NaN or infinite step would stay in normalizedTime for good, as later steps only add to it.
  if (!std::isfinite(deltaSeconds)) deltaSeconds = 0.0f;
  const float step = deltaSeconds * speed_;
  const bool entered = justEntered_;
  justEntered_ = false;
  const float before = current_.normalizedTime;
  // Normalised time counts lengths, not seconds: a step of 0.1 at state speed 2 and length 0.5
  // adds 0.4.
  current_.normalizedTime += step * StateSpeed(current_.state) / StateLength(current_.state);
  const float after = current_.normalizedTime;
  // A state just entered collects even on a zero step, so an event exactly at its start time is
  // not lost.
  if (after > before || (entered && after == before)) CollectEvents(current_.state, before, after, entered);
  if (fading_) {
    // The outgoing state keeps moving during the fade, but its events are not collected.
    previous_.normalizedTime += step * StateSpeed(previous_.state) / StateLength(previous_.state);
    // The absolute value lets a fade finish under a negative speed too.
    fadeElapsed_ += std::abs(step);
    if (fadeElapsed_ >= fadeDuration_) FinishFade();
  }
  // Transitions are not tried while a fade runs, so previous_ needs to hold only one outgoing
  // state. The flag is read after the FinishFade call above, not before it.
  if (!fading_) CheckTransitions(before, after, entered);
  WritePose();
  Dispatch();
}

// Queues the current state's events rather than calling anything. Info is taken here, before
// CheckTransitions can replace current_, so the queued entry describes the state the event belongs
// to.
void Animator::CollectEvents(int state, float before, float after, bool entered) {
  const AnimatorState& s = controller_->states[static_cast<std::size_t>(state)];
  if (!s.clip || s.clip->events.empty()) return;
  const float length = s.clip->length;
  // Event order in time: by pass, then by time inside the clip.
  std::vector<std::pair<float, const AnimationEvent*>> fired;
  for (const AnimationEvent& e : s.clip->events) {
    // Clip seconds become normalised time: an event at 0.8 in a looping clip of length 0.8 has
    // point 1 and is passed at 1, 2, 3 and so on.
    const float point = e.time / length;
    const int n = Passes(before, after, point, s.clip->loop, entered);
    // The same first pass as in Passes, which returns only the count; the two formulas must change
    // together.
    float k = s.clip->loop
                  ? std::max(entered ? std::ceil(before - point) : std::floor(before - point) + 1.0f, 0.0f)
                  : 0.0f;
    for (int i = 0; i < n; ++i, k += 1.0f) fired.emplace_back(k + point, &e);
  }
  // Stable, so events at the same moment keep their order in the clip.
  std::stable_sort(fired.begin(), fired.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [when, e] : fired) pending_.push_back({Pending::Kind::Event, state, Info(current_), *e});
}

// All conditions must hold, so an empty list holds at once. The parameter indices must have been
// filled by Finalize, as they are used unchecked.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    const ParameterValue& v = params_[static_cast<std::size_t>(c.parameterIndex)];
    const AnimatorParameterType type =
        controller_->parameters[static_cast<std::size_t>(c.parameterIndex)].type;
    const float x = type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If:
        ok = v.b;
        break;
      case ConditionMode::IfNot:
        ok = !v.b;
        break;
      case ConditionMode::Greater:
        ok = x > c.threshold;
        break;
      case ConditionMode::Less:
        ok = x < c.threshold;
        break;
      case ConditionMode::Equals:
        // The threshold is a float, so it is rounded to the nearest integer before the exact
        // comparison.
        ok = v.i == static_cast<int>(std::lround(c.threshold));
        break;
      case ConditionMode::NotEqual:
        ok = v.i != static_cast<int>(std::lround(c.threshold));
        break;
    }
    if (!ok) return false;
  }
  return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t, float before, float after, bool entered) const {
  if (!t.hasExitTime) return true;
  const AnimatorState& s = controller_->states[static_cast<std::size_t>(current_.state)];
  const bool loop = s.clip && s.clip->loop;
  // True only in the step that passes the point. With exitTime 0.75, a step from 1.5 to 2.0 passes
  // 1.75; if the conditions fail then, the transition waits for 2.75.
  if (loop && t.exitTime < 1.0f) return Passes(before, after, t.exitTime, true, entered) > 0;
  // Stays true once reached, so the transition can start on any later tick when its conditions
  // come to hold.
  return after >= t.exitTime;
}

// Starts at most one transition per call: the first that holds, any-state ones before the state's
// own.
void Animator::CheckTransitions(float before, float after, bool entered) {
  const auto tryOne = [&](int index) {
    const AnimatorTransition& t = controller_->transitions[static_cast<std::size_t>(index)];
    // Applies to any-state transitions only; one that names the same state as source and
    // destination is not held back.
    if (t.fromIndex < 0 && t.toIndex == current_.state && !t.canTransitionToSelf) return false;
    if (!ExitTimeReached(t, before, after, entered) || !ConditionsHold(t)) return false;
    // Triggers are used up only once the exit time and all conditions hold, so one set too early
    // stays set for a later tick. Bools keep their value.
    for (const AnimatorCondition& c : t.conditions) {
      if (controller_->parameters[static_cast<std::size_t>(c.parameterIndex)].type ==
          AnimatorParameterType::Trigger) {
        params_[static_cast<std::size_t>(c.parameterIndex)].b = false;
      }
    }
    StartTransition(t);
    return true;
  };
  for (const int i : controller_->anyStateTransitions()) {
    if (tryOne(i)) return;
  }
  const std::vector<int>& own = controller_->states[static_cast<std::size_t>(current_.state)].transitions;
  for (const int i : own) {
    if (tryOne(i)) return;
  }
}

void Animator::StartTransition(const AnimatorTransition& t) {
  if (t.duration <= 0.0f) {
    // Queued before EnterState, so the exit stands ahead of anything entering adds to the queue.
    pending_.push_back({Pending::Kind::Exit, current_.state, Info(current_), {}});
    EnterState(t.toIndex, t.offset);
    return;
  }
  // Copied before EnterState moves current_ on to the destination; the fade blends from this copy.
  previous_ = current_;
  fading_ = true;
  fadeElapsed_ = 0.0f;
  fadeDuration_ = t.duration;
  EnterState(t.toIndex, t.offset);
}

// Samples one state's clip into the slot arrays. Only slots marked in `touched` are meaningful
// afterwards; the others still hold values from earlier calls.
void Animator::EvaluateInto(const StateRuntime& rt, std::vector<float>& values,
                            std::vector<const std::string*>& names,
                            std::vector<unsigned char>& touched) const {
  std::fill(touched.begin(), touched.end(), static_cast<unsigned char>(0));
  const AnimatorState& s = controller_->states[static_cast<std::size_t>(rt.state)];
  if (!s.clip) return;
  const AnimationClip& clip = *s.clip;
  float n = rt.normalizedTime;
  // A looping time wraps, 2.25 to 0.25, while any other is clamped and holds the clip's last pose.
  n = clip.loop ? n - std::floor(n) : std::clamp(n, 0.0f, 1.0f);
  const float time = n * clip.length;
  const std::vector<int>& map = curveBinding_[static_cast<std::size_t>(rt.state)];
  for (std::size_t i = 0; i < clip.curves.size(); ++i) {
    const int b = map[i];
    if (b < 0) continue;
    const AnimationCurve& curve = clip.curves[i];
    const auto bi = static_cast<std::size_t>(b);
    if (curve.property == AnimProperty::Sprite) {
      // Points into the clip's own key, so the name lives as long as the clip the controller
      // holds.
      names[bi] = &curve.keys[curve.KeyIndexAt(time)].name;
    } else {
      values[bi] = curve.Evaluate(time);
    }
    touched[bi] = 1;
  }
}

// Mixes the current state with the outgoing one while a fade runs. A state knows a slot if its
// clip animates it or if writeDefaults supplies the recorded default; a slot neither state knows
// is left untouched. When only one knows it, that value is taken whole, without blending.
void Animator::WritePose() {
  EvaluateInto(current_, values_, names_, touched_);
  const bool curDefaults = controller_->states[static_cast<std::size_t>(current_.state)].writeDefaults;
  bool prevDefaults = false;
  float w = 1.0f;
  if (fading_) {
    EvaluateInto(previous_, fadeValues_, fadeNames_, fadeTouched_);
    prevDefaults = controller_->states[static_cast<std::size_t>(previous_.state)].writeDefaults;
    w = fadeDuration_ > 0.0f ? std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f) : 1.0f;
  }
  for (std::size_t i = 0; i < bindings_list_.size(); ++i) {
    Binding& b = bindings_list_[i];
    const bool curKnown = touched_[i] || curDefaults;
    const bool prevKnown = fading_ && (fadeTouched_[i] || prevDefaults);
    if (!curKnown && !prevKnown) continue;
    GameObject* go = b.target.get();
    if (go == nullptr) continue;
    // Discrete properties cannot be blended, so they switch from the old state to the new one
    // halfway through the fade.
    const bool useCur = curKnown && (!prevKnown || !IsDiscreteProperty(b.property) || w >= 0.5f);
    if (b.property == AnimProperty::Sprite) {
      const std::string* name = useCur ? (touched_[i] ? names_[i] : &b.defaultName)
                                       : (fadeTouched_[i] ? fadeNames_[i] : &b.defaultName);
      // Compares addresses, not text: staying on the same key skips the lookup, while another key
      // with the same name sets the sprite again.
      if (b.written && b.lastName == name) continue;
      b.access.setName(*name);
      b.lastName = name;
      b.written = true;
      continue;
    }
    const float cur = touched_[i] ? values_[i] : b.defaultValue;
    const float prev = fading_ && fadeTouched_[i] ? fadeValues_[i] : b.defaultValue;
    float v = useCur ? cur : prev;
    // With prev 2, cur 6 and w 0.25 this gives 3.
    if (curKnown && prevKnown && !IsDiscreteProperty(b.property)) v = prev + (cur - prev) * w;
    if (IsTransformProperty(b.property)) {
      WriteTransform(go->transform(), b.property, v);
    } else if (b.property == AnimProperty::Active) {
      if (go->activeSelf() != (v > 0.5f)) go->SetActive(v > 0.5f);
    } else {
      // Compared with the last value written here, not the renderer's present one, so a change
      // made elsewhere stays until the animated value moves. Transforms and the active flag are
      // compared with the object itself.
      if (b.written && b.lastValue == v) continue;
      b.access.set(v);
      b.lastValue = v;
      b.written = true;
    }
  }
}

}  // namespace sprigel::engine
