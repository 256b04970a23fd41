/*
 * Offers static calls over a single Juggler, which hands tweens to its TweenRunner and lists those
 * started through TweenTo. A listed tween leaves the list through its onEnd callback or when it is
 * cancelled. The slot holding the instance and the shutdown flag are shared by all the calls and
 * decide whether a runner may be created.
 */
#include "lib/juggler.hpp"

#include "lib/tweens.hpp"

#include <algorithm>
#include <utility>

namespace sprigel {
namespace {

std::unique_ptr<Juggler>& Slot() {
  static std::unique_ptr<Juggler> instance;
  return instance;
}

// Tells an empty slot before first use, where Current() creates the runner, from one after
// Shutdown(), where it returns null.
bool& ShutDown() {
  static bool shutDown = false;
  return shutDown;
}

const std::vector<TweenPtr> kNoTweens;

}  // namespace

// The runner's own object, target of the delayed calls: it lives as long as the runner.
class Juggler::SelfTarget : public TweenTarget {
 public:
  explicit SelfTarget(const Juggler* owner) : owner_(owner) {}
  bool IsAlive() const override { return true; }
  // The owner's address serves as identity, which sets the delayed calls apart from tweens of
  // scene objects.
  const void* Identity() const override { return owner_; }
  bool Supports(TweenProperty) const override { return false; }

 private:
  const Juggler* owner_;
};

Juggler::Juggler() : runner_(TweenRunner::Create()), self_(std::make_shared<SelfTarget>(this)) {}

Juggler::~Juggler() {
  // Routines may still hold tweens whose callbacks point here; stop them first.
  runner_->StopAll();
}

Juggler& Juggler::Instance() {
  auto& slot = Slot();
  ShutDown() = false;
  if (!slot) slot.reset(new Juggler());
  return *slot;
}

bool Juggler::Alive() {
  return Slot() != nullptr;
}

void Juggler::Shutdown() {
  // Set before the reset: a callback that calls Current() during destruction then gets null
  // instead of building a new runner.
  ShutDown() = true;
  Slot().reset();
}

Juggler* Juggler::Current() {
  if (auto& slot = Slot()) return slot.get();
  if (ShutDown()) return nullptr;
  return &Instance();
}

TweenPtr Juggler::TweenTo(std::shared_ptr<TweenTarget> target, float time, Tween settings) {
  if (!Current()) return nullptr;
  auto tween = std::make_shared<Tween>(std::move(settings));
  tween->target = std::move(target);
  tween->time = time;
  return TweenTo(std::move(tween));
}

TweenPtr Juggler::TweenTo(TweenPtr tween) {
  Juggler* j = Current();
  if (!j || !tween) return nullptr;
  j->tweensActivos_.push_back(tween);
  // Replaces any onEnd the caller had set. The lambda captures nothing and looks the runner up
  // again, so a tween that outlives the runner just finds an empty slot.
  tween->onEnd = [](const TweenPtr& t) { OnTweenEnd(t); };
  Tweens::TweenTo(*j->runner_, tween);
  return tween;
}

void Juggler::OnTweenEnd(const TweenPtr& tween) {
  // Goes through the slot, not Current(), so that a tween ending does not create a runner. An
  // unlisted tween changes nothing.
  if (auto& slot = Slot()) std::erase(slot->tweensActivos_, tween);
}

void Juggler::CancelTween(const TweenPtr& tween) {
  if (!tween) return;
  OnTweenEnd(tween);
  Tweens::CancelTween(tween);
}

void Juggler::CancelTweens(const TweenTarget& go) {
  Juggler* j = Slot().get();
  if (!j || !go.IsAlive()) return;
  std::vector<TweenPtr> matching;
  // Matches are taken off the list first and cancelled afterwards, so a callback that edits the
  // list cannot upset this pass.
  std::erase_if(j->tweensActivos_, [&](const TweenPtr& t) {
    if (!t->target || t->target->Identity() != go.Identity()) return false;
    matching.push_back(t);
    return true;
  });
  for (const auto& t : matching) Tweens::CancelTween(t);
}

void Juggler::CancelAllTweens() {
  Juggler* j = Slot().get();
  if (!j) return;
  // The list is emptied before cancelling; tweens that callbacks register meanwhile enter the new
  // list and are kept.
  auto listed = std::move(j->tweensActivos_);
  j->tweensActivos_.clear();
  for (const auto& t : listed) Tweens::CancelTween(t);
}

TweenPtr Juggler::DelayCall(std::function<void()> delayedFunction, float delay, bool timescaled) {
  Juggler* j = Current();
  if (!j) return nullptr;
  auto tween = std::make_shared<Tween>();
  tween->target = j->self_;
  tween->ease = Ease::Linear;
  tween->time = delay;
  tween->timeScaled = timescaled;
  tween->onComplete = std::move(delayedFunction);
  Tweens::TweenTo(*j->runner_, tween);
  return tween;
}

// Refers to the live list, which changes as tweens start and end; copy it before cancelling tweens
// in a loop over it.
const std::vector<TweenPtr>& Juggler::tweensActivos() {
  if (auto& slot = Slot()) return slot->tweensActivos_;
  return kNoTweens;
}

}  // namespace sprigel
