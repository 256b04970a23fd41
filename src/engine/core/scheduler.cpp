/*
 * Keeps one-shot calls, repeating calls and routines in a single list and runs those whose due
 * time has come. Add stamps each entry against the clock of its time mode, and Tick updates both
 * clocks before walking the list. Cancelling only sets a flag; Tick removes flagged entries after
 * its walk, so indexes stay stable while callbacks run.
 */
#include "engine/core/scheduler.hpp"

#include "engine/core/time.hpp"

#include <algorithm>

namespace sprigel::engine {

CallId Scheduler::Add(Entry entry, float delay) {
  entry.id = nextId_++;
  entry.due = (entry.mode == TimeMode::Scaled ? scaledNow_ : unscaledNow_) + std::max(0.0f, delay);
  // Remembers that there was a live owner, so Tick can tell an entry without one from an entry
  // whose owner has since gone.
  entry.owned = entry.owner.alive();
  entries_.push_back(std::move(entry));
  return entries_.back().id;
}

CallId Scheduler::Invoke(float delay, std::function<void()> fn, TimeMode mode, Handle<Tracked> owner) {
  Entry e;
  e.mode = mode;
  e.call = std::move(fn);
  e.owner = std::move(owner);
  return Add(std::move(e), delay);
}

CallId Scheduler::InvokeRepeating(float delay, float interval, std::function<void()> fn, TimeMode mode,
                                  Handle<Tracked> owner) {
  Entry e;
  e.mode = mode;
  e.call = std::move(fn);
  // The floor keeps a negative interval from being read as the mark of a one-shot call.
  e.interval = std::max(interval, 1e-4f);
  e.owner = std::move(owner);
  return Add(std::move(e), delay);
}

CallId Scheduler::StartRoutine(RoutineStep step, TimeMode mode, Handle<Tracked> owner) {
  Entry e;
  e.mode = mode;
  e.routine = std::move(step);
  e.owner = std::move(owner);
  return Add(std::move(e), 0.0f);
}

bool Scheduler::Cancel(CallId id) {
  // Returns false for an unknown id and for an entry already finished or cancelled.
  for (Entry& e : entries_) {
    if (e.id == id && !e.cancelled) {
      e.cancelled = true;
      return true;
    }
  }
  return false;
}

void Scheduler::CancelAll(const Tracked& owner) {
  for (Entry& e : entries_) {
    if (e.owned && e.owner.get() == &owner) e.cancelled = true;
  }
}

bool Scheduler::IsPending(CallId id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [id](const Entry& e) { return e.id == id && !e.cancelled; });
}

std::size_t Scheduler::pendingCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.cancelled; }));
}

void Scheduler::SyncClock(const Time& time) {
  scaledNow_ = time.time();
  unscaledNow_ = time.unscaledTime();
}

void Scheduler::Tick(const Time& time) {
  SyncClock(time);
  // Fixed before the walk, so entries added by callbacks wait for the next tick.
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Index access: callbacks may add entries and reallocate the vector.
    if (entries_[i].cancelled) continue;
    if (entries_[i].owned && !entries_[i].owner.alive()) {
      entries_[i].cancelled = true;
      continue;
    }
    const double now = entries_[i].mode == TimeMode::Scaled ? scaledNow_ : unscaledNow_;
    // Delays arrive as floats: a microsecond of slack keeps 0.1f from missing the frame at 0.1 s.
    if (now + 1e-6 < entries_[i].due) continue;
    if (entries_[i].routine) {
      RoutineStep step = entries_[i].routine;  // a copy: the step may start routines
      const RoutineWait wait = step();
      // Looked up only after the step, which may have grown the vector. The step may also have
      // cancelled its own entry, and that must not be undone.
      Entry& e = entries_[i];
      if (e.cancelled) continue;
      switch (wait.kind) {
        case RoutineWait::Kind::Done:
          e.cancelled = true;
          break;
        case RoutineWait::Kind::NextFrame:
          // Lies before any clock value, so the entry counts as due at the next tick.
          e.due = -1.0;
          break;  // the next tick, even while paused
        case RoutineWait::Kind::Seconds:
          e.due = now + std::max(0.0f, wait.seconds);
          break;
      }
      continue;
    }
    std::function<void()> call = entries_[i].call;
    // A one-shot is retired before its call, so it is no longer pending inside it. A repeat
    // advances from its due time, not from now: due at 1.0 with interval 0.5 and run at 1.1, it is
    // next due at 1.5.
    if (entries_[i].interval < 0.0f) {
      entries_[i].cancelled = true;
    } else {
      entries_[i].due += entries_[i].interval;
    }
    call();
  }
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace sprigel::engine
