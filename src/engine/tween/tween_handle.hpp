#pragma once

// A caller's view of one running tween, delayed call or sequence. A handle is
// a small value: it names its tween by id, so once the tween has finished or
// been killed every call on it does nothing and IsActive() is false.
//
//   tweens.To(getAlpha, setAlpha, 1.0f, 0.15f).SetEase(Ease::OutQuad).SetTimeMode(TimeMode::Unscaled)
//       .SetLink(group).OnComplete([] { ... });

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/tween/tween_record.hpp"

#include <concepts>
#include <functional>
#include <limits>
#include <type_traits>

namespace sprigel::engine {

class TweenManager;

class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(TweenManager* manager, TweenId id) : manager_(manager), id_(id) {}

  TweenId id() const { return id_; }
  // Neither finished nor killed.
  bool IsActive() const;
  // Past its delay.
  bool IsStarted() const;

  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(float seconds);
  // `loops` passes (< 0: endless); Yoyo plays every other pass backwards.
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Scaled time stops while the time scale is 0; unscaled (real) time does not.
  TweenHandle& SetTimeMode(TimeMode mode);
  TweenHandle& SetUnscaled(bool unscaled = true) {
    return SetTimeMode(unscaled ? TimeMode::Unscaled : TimeMode::Scaled);
  }
  // The key that Kill(target), Complete(target) and IsTweening(target) match.
  TweenHandle& SetTarget(const void* target);
  // The tween dies silently with `owner` and is keyed by it.
  template <typename T>
  requires std::is_base_of_v<Tracked, T> TweenHandle& SetLink(T& owner) {
    return Link(Handle<Tracked>(static_cast<Tracked*>(&owner)), static_cast<const void*>(&owner));
  }
  // Start values instead of the ones read when the tween starts.
  TweenHandle& From(float value);
  TweenHandle& From(Vec3 value);
  TweenHandle& From(Color value);
  TweenHandle& OnComplete(std::function<void()> callback);
  TweenHandle& OnUpdate(std::function<void()> callback);

  // Stops at once; with `complete` it first jumps to the end (callbacks run).
  void Kill(bool complete = false);
  // Jumps to the end, runs the completion callbacks and ends the tween. An
  // endless tween ends as after its first pass.
  void Complete();

  // Delay plus every pass; infinity for endless loops.
  float Duration() const;
  // Seconds since the tween was created, its delay included.
  float Elapsed() const;

 protected:
  TweenRecord* record() const;
  TweenHandle& Link(Handle<Tracked> owner, const void* target);
  TweenManager* manager_ = nullptr;
  TweenId id_ = 0;
};

// A timeline of tweens, intervals and callbacks, built before its first frame.
// Children take the sequence's clock and time mode; an endless child plays one pass.
class SequenceHandle : public TweenHandle {
 public:
  using TweenHandle::TweenHandle;

  // At the current end of the sequence.
  SequenceHandle& Append(const TweenHandle& tween);
  // At the start of the last appended item.
  SequenceHandle& Join(const TweenHandle& tween);
  SequenceHandle& Insert(float at, const TweenHandle& tween);
  SequenceHandle& AppendInterval(float seconds);
  SequenceHandle& AppendCallback(std::function<void()> callback);
  SequenceHandle& InsertCallback(float at, std::function<void()> callback);

 private:
  SequenceHandle& Place(float at, const TweenHandle& tween, bool append);
};

}  // namespace sprigel::engine
