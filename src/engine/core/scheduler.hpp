#pragma once

// Delayed calls and routines on scaled or unscaled time.
//
// A call on scaled time waits while timeScale is 0. A routine is a step
// function: each time it runs it says how long to wait before the next step,
// or that it is done. Calls and routines owned by an object are dropped once
// the object is gone.

#include "engine/core/handle.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace sprigel::engine {

class Time;

enum class TimeMode { Scaled, Unscaled };

struct RoutineWait {
  enum class Kind { NextFrame, Seconds, Done };
  Kind kind = Kind::NextFrame;
  float seconds = 0.0f;

  static RoutineWait NextFrame() { return {Kind::NextFrame, 0.0f}; }
  static RoutineWait Seconds(float s) { return {Kind::Seconds, s}; }
  static RoutineWait Done() { return {Kind::Done, 0.0f}; }
};

using RoutineStep = std::function<RoutineWait()>;
using CallId = std::uint64_t;

class Scheduler {
 public:
  // Runs `fn` once after `delay` seconds (at the first tick for 0).
  CallId Invoke(float delay, std::function<void()> fn, TimeMode mode = TimeMode::Scaled,
                Handle<Tracked> owner = {});
  // Runs `fn` after `delay`, then every `interval` seconds until cancelled.
  CallId InvokeRepeating(float delay, float interval, std::function<void()> fn,
                         TimeMode mode = TimeMode::Scaled, Handle<Tracked> owner = {});
  // The first step runs at the next tick.
  CallId StartRoutine(RoutineStep step, TimeMode mode = TimeMode::Scaled, Handle<Tracked> owner = {});
  bool Cancel(CallId id);
  void CancelAll(const Tracked& owner);
  bool IsPending(CallId id) const;
  std::size_t pendingCount() const;

  // Brings the clocks to the frame's time; the loop calls it as a frame starts,
  // so a delay asked for during Update counts from this frame.
  void SyncClock(const Time& time);
  // Runs what is due; entries added while ticking wait for the next tick.
  void Tick(const Time& time);

 private:
  struct Entry {
    CallId id = 0;
    TimeMode mode = TimeMode::Scaled;
    double due = 0.0;
    float interval = -1.0f;  // < 0: once
    std::function<void()> call;
    RoutineStep routine;
    bool owned = false;
    Handle<Tracked> owner;
    bool cancelled = false;
  };
  CallId Add(Entry entry, float delay);

  std::vector<Entry> entries_;
  CallId nextId_ = 1;
  double scaledNow_ = 0.0;
  double unscaledNow_ = 0.0;
};

}  // namespace sprigel::engine
