#pragma once

// The state of one tween, delayed call or sequence inside the TweenManager.
// Internal to the tweening library: callers hold a TweenHandle.

#include "engine/core/handle.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/tween/easing.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace sprigel::engine {

class Transform;

// Up to four animated channels (a float, a position, a colour).
struct TweenValue {
  std::array<float, 4> v{};
};

using TweenId = std::uint64_t;  // slot in the low half, generation in the high half

enum class LoopType { Restart, Yoyo };

enum class TweenKind {
  Value,      // through a getter and a setter
  Transform,  // a property of a Transform, reached while its object lives
  Call,       // a delayed call
  Sequence,
};

enum class TransformProperty { LocalPosition, LocalPositionX, LocalPositionY, LocalScale };

enum class TweenState { Waiting, Playing, Finished };

struct SequenceItem {
  float at = 0.0f;
  TweenId child = 0;  // 0 for a callback
  std::function<void()> callback;
  bool childDone = false;  // the child's end was reached in this pass
};

struct TweenRecord {
  std::uint32_t generation = 1;
  bool used = false;
  bool killed = false;
  bool fresh = false;  // created during an update: it first moves on the next one
  bool inSequence = false;
  bool started = false;  // the start value has been taken
  bool hasFrom = false;
  bool linked = false;
  TweenKind kind = TweenKind::Value;
  TweenState state = TweenState::Waiting;
  TimeMode mode = TimeMode::Scaled;
  LoopType loopType = LoopType::Restart;
  int loops = 1;  // < 0: endless
  int loopIndex = 0;
  float delay = 0.0f;
  float duration = 0.0f;
  float position = 0.0f;  // seconds since the tween was created, its delay included
  EaseFunction ease = nullptr;
  int channels = 1;
  TweenValue from, to;
  const void* target = nullptr;
  Handle<Tracked> link;

  std::function<TweenValue()> get;
  std::function<void(const TweenValue&)> set;
  Transform* transform = nullptr;
  TransformProperty property = TransformProperty::LocalPosition;

  std::function<void()> onComplete;
  std::function<void()> onUpdate;

  // Sequences: their items, where the last append started, and the inner
  // time reached in the current pass (-1 before the first).
  std::vector<SequenceItem> items;
  float lastAppendAt = 0.0f;
  float innerTime = -1.0f;
};

}  // namespace sprigel::engine
