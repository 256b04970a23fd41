/*
 * Forwards each handle call to the pooled record behind its id, looked up afresh every time, and
 * returns the handle so that calls chain. Sequence calls build a timeline in the same kind of
 * record: they adopt child tweens, keep the items sorted by time and stretch the duration to cover
 * them. Calls that would alter the timeline are ignored once the sequence has started.
 */
#include "engine/tween/tween_handle.hpp"

#include "engine/tween/tween_manager.hpp"

#include <algorithm>
#include <utility>

namespace sprigel::engine {

// Gives nullptr for a default handle, an id whose slot has been recycled and a killed record,
// which is why callers only test for null. The manager is held by plain pointer and must still
// exist when a handle is used.
TweenRecord* TweenHandle::record() const {
  if (manager_ == nullptr) return nullptr;
  TweenRecord* r = manager_->Find(id_);
  return r != nullptr && !r->killed ? r : nullptr;
}

// A tween whose linked owner is gone is already inactive here, even before the next update marks
// it killed.
bool TweenHandle::IsActive() const {
  const TweenRecord* r = record();
  return r != nullptr && !TweenManager::Dead(*r);
}

bool TweenHandle::IsStarted() const {
  const TweenRecord* r = record();
  return r != nullptr && r->started;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (TweenRecord* r = record()) r->ease = EaseCurve(ease);
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (TweenRecord* r = record(); r != nullptr && !r->started) r->delay = std::max(0.0f, seconds);
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  // A sequence child is locked because Place has already counted its span, loops included, into
  // the sequence's duration. Zero loops become one pass.
  if (TweenRecord* r = record(); r != nullptr && !r->inSequence) {
    r->loops = loops == 0 ? 1 : loops;
    r->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::SetTimeMode(TimeMode mode) {
  if (TweenRecord* r = record()) r->mode = mode;
  return *this;
}

TweenHandle& TweenHandle::SetTarget(const void* target) {
  if (TweenRecord* r = record()) r->target = target;
  return *this;
}

// Replaces any key set earlier. A later SetTarget changes only the key; the tween still dies with
// this owner.
TweenHandle& TweenHandle::Link(Handle<Tracked> owner, const void* target) {
  if (TweenRecord* r = record()) {
    r->link = std::move(owner);
    r->linked = true;
    r->target = target;
  }
  return *this;
}

// A single number travels in the first channel, matching how the manager packs its end values.
TweenHandle& TweenHandle::From(float value) {
  return From(Color{value, 0.0f, 0.0f, 0.0f});
}

TweenHandle& TweenHandle::From(Vec3 value) {
  return From(Color{value.x, value.y, value.z, 0.0f});
}

TweenHandle& TweenHandle::From(Color value) {
  // Start values are accepted only before the tween starts.
  if (TweenRecord* r = record(); r != nullptr && !r->started) {
    r->from = TweenValue{{value.r, value.g, value.b, value.a}};
    r->hasFrom = true;
  }
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (TweenRecord* r = record()) r->onComplete = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
  if (TweenRecord* r = record()) r->onUpdate = std::move(callback);
  return *this;
}

void TweenHandle::Kill(bool complete) {
  TweenRecord* r = record();
  if (r == nullptr) return;
  // Keeps the record in its slot while callbacks run; if this is the outermost dispatch, killed
  // records are freed when it goes out of scope.
  TweenManager::Dispatch dispatch(*manager_);
  if (complete) {
    manager_->CompleteRecord(*r);
  } else {
    manager_->MarkKilled(*r);
  }
}

void TweenHandle::Complete() {
  Kill(true);
}

float TweenHandle::Duration() const {
  const TweenRecord* r = record();
  if (r == nullptr) return 0.0f;
  if (r->loops < 0) return std::numeric_limits<float>::infinity();
  // A delay of 0.5 and three passes of 2 seconds give 6.5.
  return r->delay + r->duration * static_cast<float>(r->loops);
}

float TweenHandle::Elapsed() const {
  const TweenRecord* r = record();
  return r != nullptr ? r->position : 0.0f;
}

SequenceHandle& SequenceHandle::Place(float at, const TweenHandle& tween, bool append) {
  TweenRecord* s = record();
  if (s == nullptr || s->kind != TweenKind::Sequence || s->started) return *this;
  // The child's id is looked up in this sequence's manager, so both must come from the same one. A
  // child that is killed, started, already in a sequence or the sequence itself is refused and
  // nothing changes.
  TweenRecord* c = manager_->Find(tween.id());
  if (c == nullptr || c == s || c->killed || c->inSequence || c->started) return *this;
  c->inSequence = true;
  // Must come before the span is measured, as an endless child has no finite length.
  if (c->loops < 0) c->loops = 1;
  if (append) at = s->duration;
  at = std::max(0.0f, at);
  // Join and Insert pass through here too, so they also move the point that the next Join uses.
  // Appending a child of span 0.5 to a 1 second sequence sets this to 1 and the duration to 1.5.
  s->lastAppendAt = at;
  s->duration = std::max(s->duration, at + TweenManager::ChildSpan(*c));
  // Items stay in time order, so callbacks passed in one frame run in order.
  auto it = std::upper_bound(s->items.begin(), s->items.end(), at,
                             [](float t, const SequenceItem& item) { return t < item.at; });
  // upper_bound places the item after those with an equal time, so ties keep the order in which
  // they were added.
  s->items.insert(it, SequenceItem{at, tween.id(), {}, false});
  return *this;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
  return Place(0.0f, tween, true);
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
  const TweenRecord* s = record();
  const float at = s != nullptr ? s->lastAppendAt : 0.0f;
  return Place(at, tween, false);
}

SequenceHandle& SequenceHandle::Insert(float at, const TweenHandle& tween) {
  return Place(at, tween, false);
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
  TweenRecord* s = record();
  if (s == nullptr || s->kind != TweenKind::Sequence || s->started) return *this;
  // A pause adds no item, only length. After 0.5 seconds appended to a 1 second sequence, Join
  // places at 1 and Append at 1.5.
  s->lastAppendAt = s->duration;
  s->duration += std::max(0.0f, seconds);
  return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
  const TweenRecord* s = record();
  return InsertCallback(s != nullptr ? s->duration : 0.0f, std::move(callback));
}

SequenceHandle& SequenceHandle::InsertCallback(float at, std::function<void()> callback) {
  TweenRecord* s = record();
  if (s == nullptr || s->kind != TweenKind::Sequence || s->started) return *this;
  at = std::max(0.0f, at);
  // A callback beyond the current end lengthens the sequence so that its time is covered.
  // lastAppendAt stays put, so a following Join still lines up with the earlier item.
  s->duration = std::max(s->duration, at);
  auto it = std::upper_bound(s->items.begin(), s->items.end(), at,
                             [](float t, const SequenceItem& item) { return t < item.at; });
  s->items.insert(it, SequenceItem{at, 0, std::move(callback), false});
  return *this;
}

}  // namespace sprigel::engine
