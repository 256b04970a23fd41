/*
 * Animates the properties of one tween's target by moving a resumable phase machine forward until
 * it must wait for the next frame or has ended. Start values and ranges are first gathered into
 * slots_; a cycle then checks those slots, writes eased values frame by frame and finishes on the
 * exact goals. The goals stay in the tween itself, so a back-and-forth cycle changes the tween's
 * own fields while it runs. A callback may stop the routine in the middle of a step, so stopped_
 * is tested after onStart, onRepeat and onComplete before anything else happens.
 */
#include "lib/tween_routine.hpp"

#include <algorithm>
#include <utility>

namespace sprigel {
namespace {
// Compared with squared differences, so it accepts a distance of about 0.00001. PrepareCycle uses
// it for 2D vectors and colours; the other kinds need exact equality.
constexpr float kSquaredEqual = 1e-10f;

// A cycle that reached its goal starts over: back and forth swaps its ends, otherwise the value
// jumps back to the start. True when the ends were swapped.
template <typename Goal, typename V, typename SetStart>
bool StartOver(bool reached, bool backAndForth, Goal& goal, V& start, const V& now, SetStart&& setStart) {
  if (!reached) return false;
  if (!backAndForth) {
    // Start, goal and range stay valid on this path, so false tells the caller that nothing needs
    // recomputing.
    setStart(start);
    return false;
  }
  // The goal must take the old start before start is overwritten. Start 2 and goal 10, with the
  // value now at 10, become start 10 and goal 2, and the caller then recomputes the range as -8.
  goal = start;
  start = now;
  return true;
}
}  // namespace

TweenRoutine::TweenRoutine(TweenPtr tween) : tween_(std::move(tween)) {}

// A tween without a target counts as dead, just like one whose object is gone.
bool TweenRoutine::Alive() const {
  return tween_->target && tween_->target->IsAlive();
}

bool TweenRoutine::Step(float frameTime) {
  Tween& t = *tween_;
  // Phases with nothing to wait for follow one another inside this loop, so without delays a
  // single call goes from Begin to the first written frame.
  while (!stopped_) {
    switch (phase_) {
      case Phase::Begin:
        if (!Alive()) return End();
        elapsed_ = 0.f;
        cycleLength_ = t.time;
        counter_ = 0;
        endless_ = false;
        cycleCount_ = 1;
        backAndForth_ = false;
        if (t.repeatCount) {
          cycleCount_ = *t.repeatCount;
          // A count of zero means endless: the limit is kept one above the counter. A tween
          // without a count keeps the single cycle set above.
          if (cycleCount_ == 0) {
            endless_ = true;
            cycleCount_ = counter_ + 1;
          }
        }
        if (t.reverse) backAndForth_ = *t.reverse;
        // Starts are read before the delay, so a change made to a property while the delay runs
        // does not become its new start.
        ReadStarts();
        remainingDelay_ = t.delay.value_or(0.f);
        // The repeat delay also precedes the first cycle. With delay 1 and repeat delay 0.5 both
        // must pass before the first write, and onStart is called between them.
        remainingRepeatDelay_ = t.repeatDelay.value_or(0.f);
        phase_ = Phase::Delay;
        break;
      case Phase::Delay:
        if (remainingDelay_ > 0.f) {
          // Waiting uses up whole steps and any excess is dropped: a delay of 0.5 with frames of
          // 0.2 leaves 0.3, 0.1 and -0.1, and the fourth step moves on.
          remainingDelay_ -= frameTime;
          return true;
        }
        if (!Call(t.onStart)) return false;
        phase_ = Phase::CycleCheck;
        break;
      case Phase::CycleCheck:
        if (counter_ < cycleCount_ && Alive()) {
          phase_ = Phase::RepeatDelay;
          break;
        }
        // onComplete needs a living target, while End calls onEnd either way.
        if (Alive() && !Call(t.onComplete)) return false;
        return End();
      case Phase::RepeatDelay:
        if (remainingRepeatDelay_ > 0.f) {
          remainingRepeatDelay_ -= frameTime;
          return true;
        }
        // The counter is still zero before the first cycle, so onRepeat is called only from the
        // second cycle on.
        if (counter_ > 0 && !Call(t.onRepeat)) return false;
        PrepareCycle();
        phase_ = Phase::Frames;
        break;
      case Phase::Frames:
        // A length of zero skips this branch, which also keeps the division below from dividing by
        // zero.
        if (elapsed_ < cycleLength_) {
          if (!Alive()) return End();
          const float step = std::min(frameTime, cycleLength_ - elapsed_);
          const Easer ease = t.ease ? t.ease : Ease::Linear;
          // The value is written before time advances, so the first frame shows ease(0). With
          // length 1 and frames of 0.4 the easing gets 0, 0.4 and 0.8, and the fourth step writes
          // the goals.
          Write(ease(elapsed_ / cycleLength_));
          elapsed_ += step;
          return true;
        }
        // Ends the cycle on the exact goals whatever the easing returned last; PrepareCycle relies
        // on this to recognise a reached goal.
        WriteTargets();
        ++counter_;
        // Must come before the parity test below. In an endless back-and-forth tween the new limit
        // is odd after 2, 4, ... finished cycles, so the repeat delay returns after each full
        // round trip.
        if (endless_) cycleCount_ = counter_ + 1;
        if ((!backAndForth_ || cycleCount_ % 2 != 0) && t.repeatDelay) remainingRepeatDelay_ = *t.repeatDelay;
        elapsed_ = 0.f;
        if (!Alive()) return End();
        phase_ = Phase::CycleCheck;
        break;
    }
  }
  return false;
}

// An empty callback is skipped. The flag is read after the call because the callback may have
// stopped this very routine.
bool TweenRoutine::Call(const std::function<void()>& callback) {
  if (callback) callback();
  return !stopped_;
}

// The flag is set after onEnd, so the routine still counts as running during that callback. A
// routine stopped by onStart, onRepeat or onComplete leaves Step without coming here.
bool TweenRoutine::End() {
  if (tween_->onEnd) {
    // The callback may drop the last other owner of the tween.
    auto keep = tween_;
    keep->onEnd(keep);
  }
  stopped_ = true;
  return false;
}

// Builds one slot for each property that the tween gives a goal for and the target supports. The
// later loops walk only these slots, so they can dereference the goal without testing it again.
void TweenRoutine::ReadStarts() {
  Tween& t = *tween_;
  TweenTarget& target = *t.target;
  slots_.clear();
  for (TweenProperty p : EnumTraits<TweenProperty>::values) {
    Slot slot;
    slot.property = p;
    slot.kind = KindOf(p);
    bool given = false;
    switch (slot.kind) {
      case TweenPropertyKind::Plain:
        given = FloatField(t, p)->has_value();
        break;
      case TweenPropertyKind::Approach2:
        given = Vector2Field(t, p)->has_value();
        break;
      case TweenPropertyKind::Approach3:
        given = Vector3Field(t, p)->has_value();
        break;
      case TweenPropertyKind::Turn:
        given = QuaternionField(t, p)->has_value();
        break;
      case TweenPropertyKind::Colour:
        given = ColorField(t, p)->has_value();
        break;
    }
    if (!given || !target.Supports(p)) continue;
    switch (slot.kind) {
      case TweenPropertyKind::Plain:
        slot.startFloat = target.GetFloat(p);
        break;
      case TweenPropertyKind::Approach2:
        slot.start2 = target.GetVector2(p);
        break;
      case TweenPropertyKind::Approach3:
        slot.start3 = target.GetVector3(p);
        break;
      case TweenPropertyKind::Turn:
        slot.startRotation = target.GetQuaternion(p);
        break;
      case TweenPropertyKind::Colour:
        slot.startColour = target.GetColor(p);
        break;
    }
    ComputeRange(slot);
    slots_.push_back(slot);
  }
}

// Needs the slot's start and the tween's goal in place, so it runs again after a swap. Only plain
// values have a signed range; vectors get a distance and rotations an angle, both without
// direction.
void TweenRoutine::ComputeRange(Slot& s) {
  Tween& t = *tween_;
  switch (s.kind) {
    case TweenPropertyKind::Plain:
      s.range = **FloatField(t, s.property) - s.startFloat;
      break;
    case TweenPropertyKind::Approach2:
      s.range = tween_math::Distance(s.start2, **Vector2Field(t, s.property));
      break;
    case TweenPropertyKind::Approach3:
      s.range = tween_math::Distance(s.start3, **Vector3Field(t, s.property));
      break;
    case TweenPropertyKind::Turn:
      s.range = tween_math::Angle(s.startRotation, **QuaternionField(t, s.property));
      break;
    // Colours need no range because Lerp works from the two ends directly.
    case TweenPropertyKind::Colour:
      break;
  }
}

// Runs before each cycle and compares what the target reads back with the goal. A property that is
// not at its goal, as is usual in the first cycle, keeps its start and range.
void TweenRoutine::PrepareCycle() {
  Tween& t = *tween_;
  TweenTarget& target = *t.target;
  for (Slot& s : slots_) {
    const TweenProperty p = s.property;
    switch (s.kind) {
      case TweenPropertyKind::Plain: {
        // This refers to the optional inside the tween, so a swap in StartOver stores the new goal
        // there.
        auto& goal = *FloatField(t, p);
        const float now = target.GetFloat(p);
        if (StartOver(now == *goal, backAndForth_, goal, s.startFloat, now,
                      [&](float v) { target.SetFloat(p, v); })) {
          ComputeRange(s);
        }
        break;
      }
      case TweenPropertyKind::Approach2: {
        auto& goal = *Vector2Field(t, p);
        const TweenVector2 now = target.GetVector2(p);
        if (StartOver(tween_math::SquaredDifference(now, *goal) < kSquaredEqual, backAndForth_, goal,
                      s.start2, now, [&](const TweenVector2& v) { target.SetVector2(p, v); })) {
          ComputeRange(s);
        }
        break;
      }
      case TweenPropertyKind::Approach3: {
        auto& goal = *Vector3Field(t, p);
        const TweenVector3 now = target.GetVector3(p);
        if (StartOver(now == *goal, backAndForth_, goal, s.start3, now,
                      [&](const TweenVector3& v) { target.SetVector3(p, v); })) {
          ComputeRange(s);
        }
        break;
      }
      case TweenPropertyKind::Turn: {
        auto& goal = *QuaternionField(t, p);
        const TweenQuaternion now = target.GetQuaternion(p);
        if (StartOver(now == *goal, backAndForth_, goal, s.startRotation, now,
                      [&](const TweenQuaternion& v) { target.SetQuaternion(p, v); })) {
          ComputeRange(s);
        }
        break;
      }
      case TweenPropertyKind::Colour: {
        auto& goal = *ColorField(t, p);
        const TweenColor now = target.GetColor(p);
        if (tween_math::SquaredDifference(now, *goal) >= kSquaredEqual) break;
        // Colours are never set back: without back-and-forth they stay where they are.
        if (backAndForth_) {
          goal = s.startColour;
          s.startColour = now;
        }
        break;
      }
    }
  }
}

// An easing value outside 0..1 acts differently by kind. Start 2 with range 8 and e 1.1 gives a
// plain value of 10.8, while vectors and rotations stop at the goal and colours are clamped. Below
// zero, vectors and rotations move away from the goal.
void TweenRoutine::Write(float e) {
  Tween& t = *tween_;
  TweenTarget& target = *t.target;
  for (const Slot& s : slots_) {
    const TweenProperty p = s.property;
    switch (s.kind) {
      case TweenPropertyKind::Plain:
        target.SetFloat(p, s.startFloat + s.range * e);
        break;
      case TweenPropertyKind::Approach2:
        target.SetVector2(p, tween_math::MoveTowards(s.start2, **Vector2Field(t, p), s.range * e));
        break;
      case TweenPropertyKind::Approach3:
        target.SetVector3(p, tween_math::MoveTowards(s.start3, **Vector3Field(t, p), s.range * e));
        break;
      case TweenPropertyKind::Turn:
        target.SetQuaternion(
            p, tween_math::RotateTowards(s.startRotation, **QuaternionField(t, p), s.range * e));
        break;
      case TweenPropertyKind::Colour:
        target.SetColor(p, tween_math::Lerp(s.startColour, **ColorField(t, p), e));
        break;
    }
  }
}

void TweenRoutine::WriteTargets() {
  Tween& t = *tween_;
  TweenTarget& target = *t.target;
  for (const Slot& s : slots_) {
    const TweenProperty p = s.property;
    switch (s.kind) {
      case TweenPropertyKind::Plain:
        target.SetFloat(p, **FloatField(t, p));
        break;
      case TweenPropertyKind::Approach2:
        target.SetVector2(p, **Vector2Field(t, p));
        break;
      case TweenPropertyKind::Approach3:
        target.SetVector3(p, **Vector3Field(t, p));
        break;
      case TweenPropertyKind::Turn:
        target.SetQuaternion(p, **QuaternionField(t, p));
        break;
      case TweenPropertyKind::Colour:
        target.SetColor(p, **ColorField(t, p));
        break;
    }
  }
}

}  // namespace sprigel
