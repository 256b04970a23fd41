/*
 * Holds an Animator's parameters, its current and fading states, and the queue that tells
 * behaviours and listeners about changes. Entry points that need the controller call EnsureBound
 * first, which binds once a finalised controller is present. State changes do not call out
 * directly: they push Enter and Exit records into pending_, and Dispatch delivers them in order.
 * Parameters and states are addressed by index into the controller's lists, so those indexes hold
 * only for the controller they came from.
 */
#include "engine/anim/animator.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace sprigel::engine {

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
  // Compares hashes, not text; Info fills tagHash with the same function, so the two sides agree.
  return AnimatorStringToHash(tag) == tagHash;
}

Animator::~Animator() = default;

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  // Unbinding comes first, while the old controller is still in place.
  if (bound_) Unbind(true);
  controller_ = std::move(controller);
  // Behaviours and queued records carry state indexes of the old controller, which could mean
  // other states in the new one. Behaviours therefore have to be attached again after this call.
  behaviours_.clear();
  pending_.clear();
  bound_ = false;
  // Before Awake the binding waits, as Awake does it itself.
  if (stage() != ComponentStage::Created) EnsureBound();
}

// Unlike SetController, keeps the controller and its attached behaviours and binds them afresh.
void Animator::Rebind() {
  if (bound_) Unbind(false);
  bound_ = false;
  EnsureBound();
  Dispatch();
}

void Animator::Awake() {
  EnsureBound();
  Dispatch();
}

void Animator::Update() {
  Tick(updateMode_ == AnimatorUpdateMode::UnscaledTime ? time().unscaledDeltaTime() : time().deltaTime());
}

void Animator::OnDestroy() {
  // With queue and listeners emptied, a late Dispatch has no event callback left to reach.
  pending_.clear();
  listeners_.clear();
}

void Animator::EnsureBound() {
  if (bound_ || !controller_ || stage() == ComponentStage::Destroyed) return;
  // bound_ stays false here, so a later call tries again once the controller is finalised.
  if (!controller_->finalized()) {
    spdlog::warn("[Animator] controller '{}' was not finalised; it is ignored", controller_->name);
    return;
  }
  Bind();
}

// ---- parameters ----------------------------------------------------------

int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type) const {
  if (!controller_) return -1;
  const int i = controller_->FindParameter(name);
  // The size test covers a controller that is set while params_ is not filled yet: the index
  // exists in the controller but has no value to point at.
  if (i >= 0 && controller_->parameters[static_cast<std::size_t>(i)].type == type &&
      static_cast<std::size_t>(i) < params_.size()) {
    return i;
  }
  const std::string key(name);
  // One warning per name, whatever the kind asked for, so a call repeated each frame does not
  // flood the log.
  if (std::find(warned_.begin(), warned_.end(), key) == warned_.end()) {
    warned_.push_back(key);
    spdlog::warn("[Animator] {}: parameter '{}' does not exist with that kind", ownerName_, key);
  }
  return -1;
}

// The hash lookup gives -1 on a miss without logging. paramHashes_ runs parallel to the
// controller's parameters, so one index serves both.
int Animator::ParameterIndex(int hash, AnimatorParameterType type) const {
  if (!controller_) return -1;
  for (std::size_t i = 0; i < paramHashes_.size(); ++i) {
    if (paramHashes_[i] == hash && controller_->parameters[i].type == type) return static_cast<int>(i);
  }
  return -1;
}

bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

// Generates the setters and getters by name and by hash for one kind. Setters bind first so that
// the value has a slot to land in; getters are const and do not bind. A missing name or wrong kind
// makes a setter do nothing and a getter return Type{}: false, 0 or 0.0f.
#define SPRIGEL_PARAM_ACCESSORS(Name, Type, Kind, field)                 \
  void Animator::Set##Name(std::string_view name, Type value) {          \
    EnsureBound();                                                       \
    if (const int i = ParameterIndex(name, Kind); i >= 0)                \
      params_[static_cast<std::size_t>(i)].field = value;                \
  }                                                                      \
  void Animator::Set##Name(int hash, Type value) {                       \
    EnsureBound();                                                       \
    if (const int i = ParameterIndex(hash, Kind); i >= 0)                \
      params_[static_cast<std::size_t>(i)].field = value;                \
  }                                                                      \
  Type Animator::Get##Name(std::string_view name) const {                \
    const int i = ParameterIndex(name, Kind);                            \
    return i >= 0 ? params_[static_cast<std::size_t>(i)].field : Type{}; \
  }                                                                      \
  Type Animator::Get##Name(int hash) const {                             \
    const int i = ParameterIndex(hash, Kind);                            \
    return i >= 0 ? params_[static_cast<std::size_t>(i)].field : Type{}; \
  }

SPRIGEL_PARAM_ACCESSORS(Bool, bool, AnimatorParameterType::Bool, b)
SPRIGEL_PARAM_ACCESSORS(Integer, int, AnimatorParameterType::Int, i)
SPRIGEL_PARAM_ACCESSORS(Float, float, AnimatorParameterType::Float, f)
#undef SPRIGEL_PARAM_ACCESSORS

void Animator::SetTrigger(std::string_view name) {
  // Binding first gives the trigger a slot; raising one that is already raised changes nothing.
  EnsureBound();
  if (const int i = ParameterIndex(name, AnimatorParameterType::Trigger); i >= 0) {
    params_[static_cast<std::size_t>(i)].b = true;
  }
}
void Animator::SetTrigger(int hash) {
  EnsureBound();
  if (const int i = ParameterIndex(hash, AnimatorParameterType::Trigger); i >= 0) {
    params_[static_cast<std::size_t>(i)].b = true;
  }
}
void Animator::ResetTrigger(std::string_view name) {
  if (const int i = ParameterIndex(name, AnimatorParameterType::Trigger); i >= 0) {
    params_[static_cast<std::size_t>(i)].b = false;
  }
}
void Animator::ResetTrigger(int hash) {
  if (const int i = ParameterIndex(hash, AnimatorParameterType::Trigger); i >= 0) {
    params_[static_cast<std::size_t>(i)].b = false;
  }
}

// ---- states ----------------------------------------------------------------

float Animator::StateLength(int state) const {
  const AnimatorState& s = controller_->states[static_cast<std::size_t>(state)];
  // A state without a clip counts as one second long, so it still has a length to report.
  return s.clip ? s.clip->length : 1.0f;
}

float Animator::StateSpeed(int state) const {
  const AnimatorState& s = controller_->states[static_cast<std::size_t>(state)];
  float v = s.speed;
  // The parameter scales the state's own speed: speed 2 with a parameter of 0.5 gives 1, and a
  // parameter of 0 gives 0.
  if (s.speedParameterIndex >= 0) v *= params_[static_cast<std::size_t>(s.speedParameterIndex)].f;
  return v;
}

AnimatorStateInfo Animator::Info(const StateRuntime& rt) const {
  AnimatorStateInfo info;
  // With no controller or no state the default info is returned, which also keeps a negative index
  // away from the lookups below.
  if (!controller_ || rt.state < 0) return info;
  const AnimatorState& s = controller_->states[static_cast<std::size_t>(rt.state)];
  info.name = s.name;
  info.nameHash = stateHashes_[static_cast<std::size_t>(rt.state)];
  info.tagHash = AnimatorStringToHash(s.tag);
  info.normalizedTime = rt.normalizedTime;
  info.length = StateLength(rt.state);
  info.speed = StateSpeed(rt.state);
  info.loop = s.clip && s.clip->loop;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
  // During a fade current_ already holds the state being entered, so the one being left is
  // reported from previous_. Outside a fade this and GetNextAnimatorStateInfo give the same state.
  return Info(fading_ ? previous_ : current_);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int /*layer*/) const {
  return Info(current_);
}

bool Animator::IsInTransition(int /*layer*/) const {
  return fading_;
}

void Animator::EnterState(int state, float normalizedTime) {
  current_ = {state, normalizedTime};
  justEntered_ = true;
  for (Binding& b : bindings_list_) b.written = false;
  // The info is taken now, after current_ is set, so behaviours see the state as it was on entry
  // even if delivery comes later.
  pending_.push_back({Pending::Kind::Enter, state, Info(current_), {}});
}

void Animator::FinishFade() {
  fading_ = false;
  // Queued before previous_ is cleared, because Info still reads it.
  pending_.push_back({Pending::Kind::Exit, previous_.state, Info(previous_), {}});
  previous_ = {};
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
  EnsureBound();
  if (!bound_) return;
  const int s = controller_->FindState(stateName);
  if (s < 0) {
    spdlog::warn("[Animator] {}: no state '{}' to play", gameObject().name(), stateName);
    return;
  }
  // Each state that was entered gets its Exit. Playing C while A fades into B queues Exit A, Exit
  // B, then Enter C. Playing the current state again exits and re-enters it.
  if (fading_) FinishFade();
  pending_.push_back({Pending::Kind::Exit, current_.state, Info(current_), {}});
  EnterState(s, normalizedTime);
  Dispatch();
}

void Animator::Play(int stateHash, float normalizedTime) {
  EnsureBound();
  if (!bound_) return;
  // Goes through the name so that both overloads share one path; an unknown hash is ignored
  // without a warning.
  const auto it = std::find(stateHashes_.begin(), stateHashes_.end(), stateHash);
  if (it != stateHashes_.end())
    Play(controller_->states[static_cast<std::size_t>(it - stateHashes_.begin())].name, normalizedTime);
}

bool Animator::AttachBehaviour(std::string_view stateName, std::unique_ptr<StateMachineBehaviour> behaviour) {
  if (!controller_) return false;
  const int s = controller_->FindState(stateName);
  // On failure the behaviour is destroyed with the parameter, as ownership has already passed in.
  if (s < 0) return false;
  behaviours_.push_back({s, std::move(behaviour)});
  return true;
}

std::vector<std::string> Animator::StatesListing(std::string_view behaviourName) const {
  std::vector<std::string> out;
  if (!controller_) return out;
  for (const AnimatorState& s : controller_->states) {
    if (std::find(s.behaviours.begin(), s.behaviours.end(), behaviourName) != s.behaviours.end()) {
      out.push_back(s.name);
    }
  }
  return out;
}

// A listener with an empty function name hears every event; removing by an empty name drops only
// those listeners.
void Animator::AddEventListener(std::string functionName, EventCallback callback) {
  listeners_.emplace_back(std::move(functionName), std::move(callback));
}

void Animator::RemoveEventListeners(std::string_view functionName) {
  std::erase_if(listeners_, [&](const auto& l) { return l.first == functionName; });
}

void Animator::Dispatch() {
  // A callback may call Play, which comes back here. The nested call returns at once and the outer
  // loop delivers its records, so callbacks for state changes do not run inside one another.
  if (dispatchDepth_ > 0) return;
  ++dispatchDepth_;
  while (!pending_.empty()) {
    std::vector<Pending> batch;
    // Swapping the queue out lets callbacks push new records without disturbing the loop. They
    // form the next batch, after the rest of this one.
    batch.swap(pending_);
    for (const Pending& p : batch) {
      if (p.kind == Pending::Kind::Event) {
        // Walks by index because a callback can add listeners and make the vector reallocate,
        // which would invalidate iterators.
        for (std::size_t i = 0; i < listeners_.size(); ++i) {
          if (listeners_[i].first.empty() || listeners_[i].first == p.event.functionName) {
            const EventCallback callback = listeners_[i].second;  // survives listeners added meanwhile
            callback(p.event);
          }
        }
        continue;
      }
      for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        if (behaviours_[i].state != p.state) continue;
        // Points at the behaviour itself, which stays where it is when attaching another makes
        // behaviours_ grow.
        StateMachineBehaviour* b = behaviours_[i].behaviour.get();
        if (p.kind == Pending::Kind::Enter) {
          b->OnStateEnter(*this, p.info, 0);
        } else {
          b->OnStateExit(*this, p.info, 0);
        }
      }
    }
  }
  --dispatchDepth_;
}

}  // namespace sprigel::engine
