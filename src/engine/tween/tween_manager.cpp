/*
 * Runs tweens out of a pool of slots. Create takes a free slot and lists it as active, Update
 * moves the active records forward, and Finish, Kill and CompleteRecord only mark records as
 * killed. Flush later resets the marked slots and returns them to the free list, once no dispatch
 * is left open. Sequence children stay in the active list but are skipped by Update, since their
 * sequence drives them.
 */
#include "engine/tween/tween_manager.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sprigel::engine {

namespace {

// An id holds the slot in its low 32 bits and the slot's generation above: generation 3 in slot 5
// is (3 << 32) | 5.
constexpr std::uint64_t kSlotMask = 0xffffffffu;

TweenValue Pack(float a, float b = 0.0f, float c = 0.0f, float d = 0.0f) {
  return TweenValue{{a, b, c, d}};
}
TweenValue Pack(Vec3 v) {
  return Pack(v.x, v.y, v.z);
}
TweenValue Pack(Color c) {
  return Pack(c.r, c.g, c.b, c.a);
}

}  // namespace

TweenManager::TweenManager(std::size_t capacity) {
  records_.resize(capacity);
  free_.reserve(capacity);
  active_.reserve(capacity);
  // Filled from the top down so that slot 0 is taken from the back first.
  for (std::size_t i = capacity; i > 0; --i) free_.push_back(static_cast<std::uint32_t>(i - 1));
}

TweenManager::~TweenManager() = default;

TweenRecord* TweenManager::Find(TweenId id) {
  const auto slot = static_cast<std::size_t>(id & kSlotMask);
  if (slot >= records_.size()) return nullptr;
  TweenRecord& r = records_[slot];
  // The generation goes up each time a slot is recycled, so an old id finds nothing instead of the
  // slot's new tenant.
  return r.used && r.generation == static_cast<std::uint32_t>(id >> 32) ? &r : nullptr;
}

const TweenRecord* TweenManager::Find(TweenId id) const {
  return const_cast<TweenManager*>(this)->Find(id);
}

TweenRecord& TweenManager::Create(TweenKind kind, float duration, TweenId& id) {
  std::uint32_t slot = 0;
  if (free_.empty()) {
    slot = static_cast<std::uint32_t>(records_.size());
    // Growing a deque at its end leaves references to its elements valid, so a callback may create
    // tweens while Update or Kill still holds a record.
    records_.emplace_back();
  } else {
    slot = free_.back();
    free_.pop_back();
  }
  TweenRecord& r = records_[slot];
  r.used = true;
  r.kind = kind;
  r.duration = std::max(0.0f, duration);
  // Set only during an update, which skips fresh records and clears the flag when it is done.
  r.fresh = updating_;
  r.ease = EaseCurve(Ease::OutQuad);
  active_.push_back(slot);
  id = (static_cast<TweenId>(r.generation) << 32) | slot;
  return r;
}

TweenHandle TweenManager::CreateValue(int channels, std::function<TweenValue()> get,
                                      std::function<void(const TweenValue&)> set, TweenValue to,
                                      float duration) {
  TweenId id = 0;
  TweenRecord& r = Create(TweenKind::Value, duration, id);
  r.channels = channels;
  r.get = std::move(get);
  r.set = std::move(set);
  r.to = to;
  return {this, id};
}

TweenHandle TweenManager::CreateTransform(Transform& transform, TransformProperty property, TweenValue to,
                                          float duration) {
  TweenId id = 0;
  TweenRecord& r = Create(TweenKind::Transform, duration, id);
  r.transform = &transform;
  r.property = property;
  // A single axis uses one channel; whole positions and scales use three.
  r.channels =
      property == TransformProperty::LocalPositionX || property == TransformProperty::LocalPositionY ? 1 : 3;
  r.to = to;
  GameObject& owner = transform.gameObject();
  // The transform is kept as a plain pointer, so this link matters: Update and CompleteRecord
  // check the owner before they play the record.
  r.linked = true;
  r.link = Handle<Tracked>(static_cast<Tracked*>(&owner));
  r.target = static_cast<const void*>(&owner);
  return {this, id};
}

TweenHandle TweenManager::To(std::function<float()> get, std::function<void(float)> set, float to,
                             float duration) {
  // The typed callables are wrapped to work on four packed floats. An empty getter reads as a
  // default TweenValue and an empty setter is skipped.
  return CreateValue(
      1, [g = std::move(get)] { return g ? Pack(g()) : TweenValue{}; },
      [s = std::move(set)](const TweenValue& v) {
        if (s) s(v.v[0]);
      },
      Pack(to), duration);
}

TweenHandle TweenManager::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                             float duration) {
  return CreateValue(
      3, [g = std::move(get)] { return g ? Pack(g()) : TweenValue{}; },
      [s = std::move(set)](const TweenValue& v) {
        if (s) s(Vec3{v.v[0], v.v[1], v.v[2]});
      },
      Pack(to), duration);
}

TweenHandle TweenManager::To(std::function<Color()> get, std::function<void(Color)> set, Color to,
                             float duration) {
  return CreateValue(
      4, [g = std::move(get)] { return g ? Pack(g()) : TweenValue{}; },
      [s = std::move(set)](const TweenValue& v) {
        if (s) s(Color{v.v[0], v.v[1], v.v[2], v.v[3]});
      },
      Pack(to), duration);
}

TweenHandle TweenManager::LocalMove(Transform& transform, Vec3 to, float duration) {
  return CreateTransform(transform, TransformProperty::LocalPosition, Pack(to), duration);
}
TweenHandle TweenManager::LocalMoveX(Transform& transform, float to, float duration) {
  return CreateTransform(transform, TransformProperty::LocalPositionX, Pack(to), duration);
}
TweenHandle TweenManager::LocalMoveY(Transform& transform, float to, float duration) {
  return CreateTransform(transform, TransformProperty::LocalPositionY, Pack(to), duration);
}
TweenHandle TweenManager::LocalScale(Transform& transform, Vec3 to, float duration) {
  return CreateTransform(transform, TransformProperty::LocalScale, Pack(to), duration);
}

TweenHandle TweenManager::DelayedCall(float delay, std::function<void()> call) {
  TweenId id = 0;
  TweenRecord& r = Create(TweenKind::Call, 0.0f, id);
  r.delay = std::max(0.0f, delay);
  // The call is the completion callback of a tween with no duration, so it runs once the delay is
  // over. Setting OnComplete on the returned handle replaces it.
  r.onComplete = std::move(call);
  return {this, id};
}

SequenceHandle TweenManager::Sequence() {
  TweenId id = 0;
  Create(TweenKind::Sequence, 0.0f, id);
  return {this, id};
}

void TweenManager::Finish(TweenRecord& r) {
  // The record is marked killed only after the callback, so handles still find it in there. If the
  // callback kills the tween itself, the MarkKilled below returns at once.
  r.state = TweenState::Finished;
  if (r.onComplete) r.onComplete();
  MarkKilled(r);
}

void TweenManager::CompleteRecord(TweenRecord& r) {
  if (r.killed) return;
  // With its owner gone, the tween ends without playing or calling back.
  if (Dead(r)) {
    MarkKilled(r);
    return;
  }
  // An endless tween has no end to jump to, so it is cut to one pass: delay 1 and duration 2 give
  // an end of 3.
  if (r.loops < 0) r.loops = 1;
  const float end = r.delay + r.duration * static_cast<float>(r.loops);
  Play(r, end);
  // The record may have been killed while it played, in which case its completion callback must
  // not run.
  if (!r.killed) Finish(r);
}

// Only marks; the slot is reused after Flush. Children go down with their sequence because Update
// would never advance or end them on their own. The early return makes repeated kills harmless.
void TweenManager::MarkKilled(TweenRecord& r) {
  if (r.killed) return;
  r.killed = true;
  r.state = TweenState::Finished;
  needsFlush_ = true;
  if (r.kind != TweenKind::Sequence) return;
  for (const SequenceItem& item : r.items) {
    if (item.child == 0) continue;
    if (TweenRecord* c = Find(item.child)) MarkKilled(*c);
  }
}

void TweenManager::Flush() {
  needsFlush_ = false;
  std::erase_if(active_, [this](std::uint32_t slot) {
    TweenRecord& r = records_[slot];
    if (!r.killed) return false;
    // Resetting the record drops its callbacks with whatever they captured. The raised generation
    // is put back afterwards, and so is the emptied item list, whose memory serves the slot's next
    // tween.
    const std::uint32_t generation = r.generation + 1;
    std::vector<SequenceItem> items = std::move(r.items);
    items.clear();
    r = TweenRecord{};
    r.generation = generation;
    r.items = std::move(items);
    free_.push_back(slot);
    return true;
  });
}

int TweenManager::Kill(const void* target, bool complete) {
  Dispatch dispatch(*this);
  int count = 0;
  // The count is fixed up front, so tweens created by completion callbacks are not ended as well.
  // Indexing is needed because such a creation may reallocate the active list. Unlike in KillAll,
  // sequence children are matched too.
  const std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    TweenRecord& r = records_[active_[i]];
    if (r.killed || r.target != target) continue;
    ++count;
    if (complete) {
      CompleteRecord(r);
    } else {
      MarkKilled(r);
    }
  }
  return count;
}

int TweenManager::Kill(const Transform& transform, bool complete) {
  // Transform tweens are keyed by their GameObject, so this also ends other tweens keyed by that
  // object.
  return Kill(static_cast<const void*>(&transform.gameObject()), complete);
}

int TweenManager::KillAll(bool complete) {
  Dispatch dispatch(*this);
  int count = 0;
  const std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    TweenRecord& r = records_[active_[i]];
    // Children are left to their sequence, which takes them down with it, and are not counted.
    if (r.killed || r.inSequence) continue;
    ++count;
    if (complete) {
      CompleteRecord(r);
    } else {
      MarkKilled(r);
    }
  }
  return count;
}

bool TweenManager::IsTweening(const void* target) const {
  return std::any_of(active_.begin(), active_.end(), [&](std::uint32_t slot) {
    const TweenRecord& r = records_[slot];
    // Dead also covers records whose owner is gone but which no update has marked yet.
    return !Dead(r) && r.target == target;
  });
}

bool TweenManager::IsTweening(const Transform& transform) const {
  return IsTweening(static_cast<const void*>(&transform.gameObject()));
}

int TweenManager::ActiveCount() const {
  // Looks at the killed flag alone, so a tween whose owner is gone still counts until it is
  // marked.
  return static_cast<int>(std::count_if(active_.begin(), active_.end(),
                                        [&](std::uint32_t slot) { return !records_[slot].killed; }));
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  // Holds back Flush for the whole pass; without it, a kill inside a callback would shrink the
  // active list under this loop.
  Dispatch dispatch(*this);
  updating_ = true;
  const std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    TweenRecord& r = records_[active_[i]];
    if (r.killed || r.fresh || r.inSequence) continue;
    // Tested before the step, so tweens of vanished owners are cleared even while time stands
    // still.
    if (Dead(r)) {
      MarkKilled(r);
      continue;
    }
    const float step = r.mode == TimeMode::Scaled ? deltaTime : unscaledDeltaTime;
    // With no time passed nothing moves or finishes, not even a tween of zero duration.
    if (step <= 0.0f) continue;
    // The position counts from creation, delay included. A tween killed while playing does not go
    // on to complete.
    if (Play(r, r.position + step) && !r.killed) Finish(r);
  }
  updating_ = false;
  // Tweens created during this pass may move from the next one on. The flush follows when the
  // dispatch goes out of scope.
  for (std::uint32_t slot : active_) records_[slot].fresh = false;
}

}  // namespace sprigel::engine
