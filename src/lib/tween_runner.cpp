/*
 * Keeps the started tween routines and steps them, once inside Start and then once per Update in
 * later frames. BeginFrame must come first in a frame, since it sets the times and the frame
 * number that Start and Update use. Callbacks may start or stop routines during a step, so
 * stopping only marks an entry and Sweep removes it when no step is in progress.
 */
#include "lib/tween_runner.hpp"

#include <algorithm>

namespace sprigel {

std::shared_ptr<TweenRunner> TweenRunner::Create() {
  return std::shared_ptr<TweenRunner>(new TweenRunner());
}

TweenRunner::~TweenRunner() = default;

void TweenRunner::BeginFrame(float scaledDeltaTime, float unscaledDeltaTime) {
  ++frame_;
  scaledDelta_ = scaledDeltaTime;
  unscaledDelta_ = unscaledDeltaTime;
}

void TweenRunner::Update() {
  // Keep this runner alive even if a callback drops its owner's reference.
  auto self = shared_from_this();
  ++busy_;
  // Routines started while this loop runs are appended and wait for the next frame.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The entry lives on the heap, so this reference holds even if a callback starts a tween and
    // the vector grows.
    Entry& e = *entries_[i];
    if (e.routine.Stopped() || e.startFrame >= frame_) continue;
    if (!e.routine.Step(FrameTimeFor(*e.routine.tween()))) e.routine.Stop();
  }
  --busy_;
  Sweep();
}

TweenRunner::RoutineId TweenRunner::Start(const TweenPtr& tween) {
  // Handles count up from 1, so 0 can stand for no routine.
  if (!tween) return 0;
  auto self = shared_from_this();
  const RoutineId id = nextId_++;
  entries_.push_back(std::make_unique<Entry>(Entry{id, frame_, TweenRoutine(tween)}));
  Entry* entry = entries_.back().get();
  ++busy_;
  if (!entry->routine.Step(FrameTimeFor(*tween))) entry->routine.Stop();
  --busy_;
  Sweep();
  // The routine may already have ended in its first step; the handle then matches no running
  // entry.
  return id;
}

void TweenRunner::Stop(RoutineId id) {
  for (auto& e : entries_) {
    if (e->id == id) e->routine.Stop();
  }
  Sweep();
}

void TweenRunner::StopAll() {
  for (auto& e : entries_) e->routine.Stop();
  Sweep();
}

bool TweenRunner::IsRunning(RoutineId id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [id](const auto& e) { return e->id == id && !e->routine.Stopped(); });
}

std::size_t TweenRunner::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->routine.Stopped(); }));
}

void TweenRunner::Sweep() {
  // Erasing during a step would shift the indices of Update and destroy the routine being run.
  if (busy_ > 0) return;
  std::erase_if(entries_, [](const auto& e) { return e->routine.Stopped(); });
}

}  // namespace sprigel
