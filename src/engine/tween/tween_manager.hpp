#pragma once

// The tweening library: fades, slides, scales, colours and fills through a
// getter and a setter or a Transform, delayed calls and sequences, on scaled
// or unscaled time. The engine loop calls Update once per frame with the
// frame's scaled and unscaled delta (see InstallTweens).
//
// Records live in a pool: creating a tween may allocate (its callbacks),
// updating never does. Callbacks may create and kill tweens freely; a tween
// created during an update first moves on the next one. A tween linked to an
// object (every Transform tween is linked to its GameObject) is killed, with
// no callback, as soon as the object is gone, and never touches it afterwards.

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/tween/tween_record.hpp"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <type_traits>
#include <vector>

namespace sprigel::engine {

class Transform;

class TweenManager final : public Tracked {
 public:
  explicit TweenManager(std::size_t capacity = 256);
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;
  ~TweenManager() override;

  // Values through a getter and a setter: a group's alpha, an anchored x or
  // y, a fill amount, a colour. Link them to their owner with SetLink.
  TweenHandle To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
  TweenHandle To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration);
  TweenHandle To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);

  // Transform properties, linked to and keyed by the transform's GameObject.
  TweenHandle LocalMove(Transform& transform, Vec3 to, float duration);
  TweenHandle LocalMoveX(Transform& transform, float to, float duration);
  TweenHandle LocalMoveY(Transform& transform, float to, float duration);
  TweenHandle LocalScale(Transform& transform, Vec3 to, float duration);
  TweenHandle LocalScale(Transform& transform, float to, float duration) {
    return LocalScale(transform, Vec3{to, to, to}, duration);
  }

  // Runs `call` after `delay` seconds.
  TweenHandle DelayedCall(float delay, std::function<void()> call);
  SequenceHandle Sequence();

  // Every tween keyed by `target`; with `complete` each first jumps to its end.
  // Returns how many were ended.
  int Kill(const void* target, bool complete = false);
  template <typename T>
  requires(!std::is_pointer_v<T>) int Kill(const T& target, bool complete = false) {
    return Kill(static_cast<const void*>(&target), complete);
  }
  int Kill(const Transform& transform, bool complete = false);
  int KillAll(bool complete = false);
  int Complete(const void* target) { return Kill(target, true); }
  template <typename T>
  requires(!std::is_pointer_v<T>) int Complete(const T& target) { return Kill(target, true); }
  bool IsTweening(const void* target) const;
  template <typename T>
  requires(!std::is_pointer_v<T>) bool IsTweening(const T& target) const {
    return IsTweening(static_cast<const void*>(&target));
  }
  bool IsTweening(const Transform& transform) const;
  // Tweens, calls and sequences alive (sequence children included).
  int ActiveCount() const;

  void Update(float deltaTime, float unscaledDeltaTime);

 private:
  friend class TweenHandle;
  friend class SequenceHandle;

  // While any callback may run, killed records stay in place (a callback may
  // be the one being killed); they are freed when the outermost dispatch ends.
  struct Dispatch {
    explicit Dispatch(TweenManager& m) : manager(m) { ++manager.dispatchDepth_; }
    ~Dispatch() {
      if (--manager.dispatchDepth_ == 0 && manager.needsFlush_) manager.Flush();
    }
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;
    TweenManager& manager;
  };

  TweenRecord* Find(TweenId id);
  const TweenRecord* Find(TweenId id) const;
  TweenRecord& Create(TweenKind kind, float duration, TweenId& id);
  TweenHandle CreateValue(int channels, std::function<TweenValue()> get,
                          std::function<void(const TweenValue&)> set, TweenValue to, float duration);
  TweenHandle CreateTransform(Transform& transform, TransformProperty property, TweenValue to,
                              float duration);

  // Moves a record to `position` (its delay included); true once it reached its end.
  bool Play(TweenRecord& r, float position);
  void PlaySequence(TweenRecord& r, int loop, float inner, bool backwards);
  void PlayItems(TweenRecord& r, float inner, bool forward);
  void RewindItems(TweenRecord& r);
  TweenValue Read(const TweenRecord& r) const;
  void Write(TweenRecord& r, const TweenValue& value);
  void Apply(TweenRecord& r, float eased);
  static float ChildSpan(const TweenRecord& r);
  static bool Dead(const TweenRecord& r) { return r.killed || (r.linked && !r.link.alive()); }

  void Finish(TweenRecord& r);
  void CompleteRecord(TweenRecord& r);
  void MarkKilled(TweenRecord& r);
  void Flush();

  std::deque<TweenRecord> records_;
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> active_;  // slots in use, in creation order
  int dispatchDepth_ = 0;
  bool updating_ = false;
  bool needsFlush_ = false;
};

}  // namespace sprigel::engine
