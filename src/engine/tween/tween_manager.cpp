#include "engine/tween/tween_manager.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sprigel::engine {

namespace {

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
  for (std::size_t i = capacity; i > 0; --i) free_.push_back(static_cast<std::uint32_t>(i - 1));
}

TweenManager::~TweenManager() = default;

TweenRecord* TweenManager::Find(TweenId id) {
  const auto slot = static_cast<std::size_t>(id & kSlotMask);
  if (slot >= records_.size()) return nullptr;
  TweenRecord& r = records_[slot];
  return r.used && r.generation == static_cast<std::uint32_t>(id >> 32) ? &r : nullptr;
}

const TweenRecord* TweenManager::Find(TweenId id) const {
  return const_cast<TweenManager*>(this)->Find(id);
}

TweenRecord& TweenManager::Create(TweenKind kind, float duration, TweenId& id) {
  std::uint32_t slot = 0;
  if (free_.empty()) {
    slot = static_cast<std::uint32_t>(records_.size());
    records_.emplace_back();
  } else {
    slot = free_.back();
    free_.pop_back();
  }
  TweenRecord& r = records_[slot];
  r.used = true;
  r.kind = kind;
  r.duration = std::max(0.0f, duration);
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
  r.channels =
      property == TransformProperty::LocalPositionX || property == TransformProperty::LocalPositionY ? 1 : 3;
  r.to = to;
  GameObject& owner = transform.gameObject();
  r.linked = true;
  r.link = Handle<Tracked>(static_cast<Tracked*>(&owner));
  r.target = static_cast<const void*>(&owner);
  return {this, id};
}

TweenHandle TweenManager::To(std::function<float()> get, std::function<void(float)> set, float to,
                             float duration) {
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
  r.onComplete = std::move(call);
  return {this, id};
}

SequenceHandle TweenManager::Sequence() {
  TweenId id = 0;
  Create(TweenKind::Sequence, 0.0f, id);
  return {this, id};
}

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
    value.v[k] = r.from.v[k] + (r.to.v[k] - r.from.v[k]) * eased;
  }
  Write(r, value);
}

float TweenManager::ChildSpan(const TweenRecord& r) {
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
    loop = passes > 1e9 ? 1000000000 : static_cast<int>(passes);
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
  r.loopIndex = loop;
  if (!r.killed && r.onUpdate) r.onUpdate();
  return end;
}

void TweenManager::PlaySequence(TweenRecord& r, int loop, float inner, bool backwards) {
  if (loop != r.loopIndex) {
    // Close the pass that just ended before the next one begins.
    const bool wasBackwards = r.loopType == LoopType::Yoyo && r.loopIndex % 2 == 1;
    PlayItems(r, wasBackwards ? 0.0f : r.duration, !wasBackwards);
    if (r.killed) return;
    if (r.loopType == LoopType::Restart) {
      RewindItems(r);
    } else {
      for (SequenceItem& item : r.items) item.childDone = false;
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
    if (!c->started && inner < at) continue;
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

void TweenManager::Finish(TweenRecord& r) {
  r.state = TweenState::Finished;
  if (r.onComplete) r.onComplete();
  MarkKilled(r);
}

void TweenManager::CompleteRecord(TweenRecord& r) {
  if (r.killed) return;
  if (Dead(r)) {
    MarkKilled(r);
    return;
  }
  if (r.loops < 0) r.loops = 1;
  const float end = r.delay + r.duration * static_cast<float>(r.loops);
  Play(r, end);
  if (!r.killed) Finish(r);
}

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
  return Kill(static_cast<const void*>(&transform.gameObject()), complete);
}

int TweenManager::KillAll(bool complete) {
  Dispatch dispatch(*this);
  int count = 0;
  const std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    TweenRecord& r = records_[active_[i]];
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
    return !Dead(r) && r.target == target;
  });
}

bool TweenManager::IsTweening(const Transform& transform) const {
  return IsTweening(static_cast<const void*>(&transform.gameObject()));
}

int TweenManager::ActiveCount() const {
  return static_cast<int>(std::count_if(active_.begin(), active_.end(),
                                        [&](std::uint32_t slot) { return !records_[slot].killed; }));
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  Dispatch dispatch(*this);
  updating_ = true;
  const std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    TweenRecord& r = records_[active_[i]];
    if (r.killed || r.fresh || r.inSequence) continue;
    if (Dead(r)) {
      MarkKilled(r);
      continue;
    }
    const float step = r.mode == TimeMode::Scaled ? deltaTime : unscaledDeltaTime;
    if (step <= 0.0f) continue;
    if (Play(r, r.position + step) && !r.killed) Finish(r);
  }
  updating_ = false;
  for (std::uint32_t slot : active_) records_[slot].fresh = false;
}

}  // namespace sprigel::engine
