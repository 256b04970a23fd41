#pragma once

// A listener attached to a state of an Animator, told when the state is
// entered and when it is left. Game code derives from it (for instance to
// report that an interaction's animation ended).

#include <string_view>

namespace sprigel::engine {

class Animator;

struct AnimatorStateInfo {
  std::string_view name;  // valid while the Animator keeps its controller
  int nameHash = 0;
  int tagHash = 0;
  float normalizedTime = 0.0f;  // 1 per clip length; keeps growing past 1
  float length = 1.0f;          // seconds
  float speed = 1.0f;
  bool loop = false;

  bool IsName(std::string_view stateName) const { return stateName == name; }
  bool IsTag(std::string_view tag) const;
};

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

}  // namespace sprigel::engine
