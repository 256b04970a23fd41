#pragma once

// Runs an AnimatorController on a GameObject: parameters by name or hash,
// the current state and its normalised time, transitions on conditions (any
// state first, then the current state's, in order; triggers are consumed by
// the transition that uses them), cross-fades, state behaviours and clip
// events, and the pose written to the objects below it.
//
// Per step: time advances (animator speed x state speed x optional speed
// parameter), events passed on the way fire, then one transition may start,
// then the pose is written. While a cross-fade runs no other transition is
// taken; the old state is left (OnStateExit) when the fade ends. Events fire
// only while time moves forward, once per pass over their time (a step that
// spans several loops fires each pass, up to a few per step). Callbacks
// (events, behaviours) run after the step's bookkeeping, so they may set
// parameters or Play() freely.
//
// Curves are bound to objects by path when the Animator wakes (or gets a
// controller); parts created below it afterwards need Rebind(). Missing paths
// are logged and skipped.
//
// The Animator works in its Update (after the Updates of components created
// before it); parameters set later in the frame take effect the next frame.

#include "engine/anim/animation_bindings.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/anim/state_machine_behaviour.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sprigel::engine {

class GameObject;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator final : public Component {
 public:
  using EventCallback = std::function<void(const AnimationEvent&)>;

  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller)
      : controller_(std::move(controller)) {}
  ~Animator() override;

  // A finalised controller; binds at once when the component is awake.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  // The binders for renderer properties; by default the engine's AnimationBindings
  // service, installed with the renderer binders when the engine has none.
  void SetBindings(const AnimationBindings* bindings) { bindings_ = bindings; }

  // Binds again, taking the objects' current values as the rest pose (what
  // states that write defaults return to), resets the parameters and enters
  // the default state.
  void Rebind();

  static int StringToHash(std::string_view name) { return AnimatorStringToHash(name); }

  // Unknown names and kinds that do not match are ignored (and logged once).
  void SetBool(std::string_view name, bool value);
  void SetBool(int hash, bool value);
  bool GetBool(std::string_view name) const;
  bool GetBool(int hash) const;
  void SetInteger(std::string_view name, int value);
  void SetInteger(int hash, int value);
  int GetInteger(std::string_view name) const;
  int GetInteger(int hash) const;
  void SetFloat(std::string_view name, float value);
  void SetFloat(int hash, float value);
  float GetFloat(std::string_view name) const;
  float GetFloat(int hash) const;
  void SetTrigger(std::string_view name);
  void SetTrigger(int hash);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int hash);
  bool HasParameter(std::string_view name) const;

  // Jumps to a state (leaving any cross-fade); unknown names are ignored.
  void Play(std::string_view stateName, float normalizedTime = 0.0f);
  void Play(int stateHash, float normalizedTime = 0.0f);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  // The state being faded into; equal to the current one outside a fade.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const;
  bool IsInTransition(int layer = 0) const;

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  AnimatorUpdateMode updateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

  // Advances by `deltaSeconds` and writes the pose; Update calls it with the frame time.
  void Tick(float deltaSeconds);

  // Events by function name ("" receives every event).
  void AddEventListener(std::string functionName, EventCallback callback);
  void RemoveEventListeners(std::string_view functionName);

  // A behaviour on one state; nullptr for an unknown state.
  template <typename T, typename... Args>
  T* AddBehaviour(std::string_view stateName, Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* ref = owned.get();
    return AttachBehaviour(stateName, std::move(owned)) ? ref : nullptr;
  }
  // One new behaviour on every state whose data lists `name`; returns them.
  template <typename T, typename... Args>
  std::vector<T*> AttachBehaviours(std::string_view name, Args&&... args) {
    std::vector<T*> out;
    for (const std::string& state : StatesListing(name)) {
      if (T* b = AddBehaviour<T>(state, args...)) out.push_back(b);
    }
    return out;
  }
  template <typename T>
  std::vector<T*> GetBehaviours() const {
    std::vector<T*> out;
    for (const auto& entry : behaviours_) {
      if (auto* t = dynamic_cast<T*>(entry.behaviour.get())) out.push_back(t);
    }
    return out;
  }

  std::size_t boundPropertyCount() const { return bindings_list_.size(); }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Binding {
    Handle<GameObject> target;
    AnimProperty property = AnimProperty::PositionX;
    PropertyAccess access;  // renderer properties
    std::string path;
    float defaultValue = 0.0f;
    std::string defaultName;
    float lastValue = 0.0f;
    const std::string* lastName = nullptr;
    bool written = false;
  };
  struct StateRuntime {
    int state = -1;
    float normalizedTime = 0.0f;
  };
  struct Pending {
    enum class Kind { Enter, Exit, Event } kind;
    int state = -1;
    AnimatorStateInfo info;
    AnimationEvent event;
  };
  struct BehaviourEntry {
    int state;
    std::unique_ptr<StateMachineBehaviour> behaviour;
  };
  struct ParameterValue {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };

  bool AttachBehaviour(std::string_view stateName, std::unique_ptr<StateMachineBehaviour> behaviour);
  std::vector<std::string> StatesListing(std::string_view behaviourName) const;
  void EnsureBound();
  void Bind();
  void Unbind(bool restore);
  int ParameterIndex(std::string_view name, AnimatorParameterType type) const;
  int ParameterIndex(int hash, AnimatorParameterType type) const;
  float StateLength(int state) const;
  float StateSpeed(int state) const;
  AnimatorStateInfo Info(const StateRuntime& rt) const;
  bool ConditionsHold(const AnimatorTransition& t) const;
  bool ExitTimeReached(const AnimatorTransition& t, float before, float after, bool entered) const;
  void CollectEvents(int state, float before, float after, bool entered);
  void CheckTransitions(float before, float after, bool entered);
  void StartTransition(const AnimatorTransition& t);
  void EnterState(int state, float normalizedTime);
  void FinishFade();
  void EvaluateInto(const StateRuntime& rt, std::vector<float>& values,
                    std::vector<const std::string*>& names, std::vector<unsigned char>& touched) const;
  void WritePose();
  void Dispatch();

  std::shared_ptr<const AnimatorController> controller_;
  const AnimationBindings* bindings_ = nullptr;
  bool bound_ = false;
  float speed_ = 1.0f;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;

  std::vector<ParameterValue> params_;
  std::vector<int> paramHashes_;
  std::vector<int> stateHashes_;
  StateRuntime current_;
  StateRuntime previous_;  // the state faded out of, while fading
  bool fading_ = false;
  float fadeElapsed_ = 0.0f;
  float fadeDuration_ = 0.0f;
  bool justEntered_ = false;

  std::vector<Binding> bindings_list_;
  std::vector<std::vector<int>> curveBinding_;  // per state, per curve: binding index or -1
  std::vector<float> values_, fadeValues_;
  std::vector<const std::string*> names_, fadeNames_;
  std::vector<unsigned char> touched_, fadeTouched_;

  std::vector<BehaviourEntry> behaviours_;
  std::vector<std::pair<std::string, EventCallback>> listeners_;
  std::vector<Pending> pending_;
  int dispatchDepth_ = 0;
  mutable std::vector<std::string> warned_;
  std::string ownerName_ = "?";
};

}  // namespace sprigel::engine
