#pragma once

// The description of an animation state machine: parameters with their
// defaults, states playing clips, and transitions between them on conditions.
// It is data shared by every Animator that uses it; an Animator holds the
// running values.

#include "engine/anim/animation_clip.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sprigel::engine {

enum class AnimatorParameterType : std::uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

// If/IfNot for bools and triggers; Greater/Less for floats and ints;
// Equals/NotEqual for ints.
enum class ConditionMode : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0.0f;
  int parameterIndex = -1;  // filled by Finalize
};

struct AnimatorTransition {
  std::string from;  // empty for a transition from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  // With exit time the transition waits until the state's normalised time
  // reaches exitTime (for a looping state with exitTime < 1: each time the
  // loop passes that point).
  bool hasExitTime = false;
  float exitTime = 1.0f;
  float duration = 0.0f;            // seconds of cross-fade; 0 snaps
  float offset = 0.0f;              // normalised start time in the destination
  bool canTransitionToSelf = true;  // for any-state transitions
  int fromIndex = -1;               // filled by Finalize (-1: any state)
  int toIndex = -1;
};

struct AnimatorState {
  std::string name;
  std::string tag;
  std::shared_ptr<const AnimationClip> clip;  // may be null: an empty state of length 1
  float speed = 1.0f;
  // A float parameter that multiplies the speed; empty for none.
  std::string speedParameter;
  int speedParameterIndex = -1;  // filled by Finalize
  // Properties the controller animates but this clip does not are reset to the
  // values they had when the Animator bound its objects.
  bool writeDefaults = true;
  // Names of the behaviours to attach (see Animator::BindBehaviours).
  std::vector<std::string> behaviours;
  std::vector<int> transitions;  // indices into the controller's, filled by Finalize
};

class AnimatorController {
 public:
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;  // any-state ones first in evaluation
  std::string defaultState;                     // empty: the first state

  // Resolves names to indices and checks the description. Returns an empty
  // string when it is sound, otherwise what is wrong.
  std::string Finalize();

  int FindState(std::string_view stateName) const;
  int FindParameter(std::string_view parameterName) const;
  int defaultStateIndex() const { return defaultIndex_; }
  const std::vector<int>& anyStateTransitions() const { return anyState_; }
  bool finalized() const { return finalized_; }

 private:
  std::unordered_map<std::string, int> stateIndex_;
  std::unordered_map<std::string, int> parameterIndex_;
  std::vector<int> anyState_;
  int defaultIndex_ = 0;
  bool finalized_ = false;
};

// The hash the state machine uses for names (32-bit FNV-1a).
int AnimatorStringToHash(std::string_view name);

}  // namespace sprigel::engine
