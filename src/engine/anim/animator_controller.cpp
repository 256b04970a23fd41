/*
 * Resolves the names in a controller's description to indices and checks that the parts agree, so
 * that users can follow indices instead of comparing strings. Finalize fills the two name maps
 * first, then uses the lookups below on them for speed parameters, transitions, conditions and the
 * default state. It returns at the first problem and sets finalized_ only at the very end, so a
 * failed run leaves indices partly filled and finalized() false.
 */
#include "engine/anim/animator_controller.hpp"

#include <cmath>

namespace sprigel::engine {
namespace {

bool ModeFits(ConditionMode mode, AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Bool:
    case AnimatorParameterType::Trigger:
      return mode == ConditionMode::If || mode == ConditionMode::IfNot;
    case AnimatorParameterType::Float:
      return mode == ConditionMode::Greater || mode == ConditionMode::Less;
    case AnimatorParameterType::Int:
      return mode != ConditionMode::If && mode != ConditionMode::IfNot;
  }
  return false;
}

}  // namespace

// The byte is widened as unsigned so that characters above 127 hash alike whether char is signed
// or not. The multiplication wraps modulo 2^32, and the result may be negative: an empty name
// gives -2128831035.
int AnimatorStringToHash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (const char c : name) {
    h ^= static_cast<std::uint8_t>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

// Gives -1 for an unknown name, and for every name until Finalize has filled the map. The map is
// keyed by std::string, hence the temporary copy.
int AnimatorController::FindState(std::string_view stateName) const {
  const auto it = stateIndex_.find(std::string(stateName));
  return it == stateIndex_.end() ? -1 : it->second;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
  const auto it = parameterIndex_.find(std::string(parameterName));
  return it == parameterIndex_.end() ? -1 : it->second;
}

std::string AnimatorController::Finalize() {
  finalized_ = false;
  stateIndex_.clear();
  parameterIndex_.clear();
  anyState_.clear();
  if (states.empty()) return "controller '" + name + "' has no states";
  for (std::size_t i = 0; i < states.size(); ++i) {
    AnimatorState& s = states[i];
    if (s.name.empty()) return "a state has no name";
    if (!stateIndex_.emplace(s.name, static_cast<int>(i)).second)
      return "state '" + s.name + "' is defined twice";
    if (!std::isfinite(s.speed)) return "state '" + s.name + "' has a speed that is not a number";
    // Written as a negated comparison so that a NaN length is refused along with zero and negative
    // ones.
    if (s.clip && !(s.clip->length > 0.0f)) return "clip of state '" + s.name + "' has no length";
    // The lists are appended to further down, so a second Finalize would double them without this.
    s.transitions.clear();
  }
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const AnimatorParameter& p = parameters[i];
    if (p.name.empty()) return "a parameter has no name";
    if (!parameterIndex_.emplace(p.name, static_cast<int>(i)).second) {
      return "parameter '" + p.name + "' is defined twice";
    }
  }
  // Needs the complete parameter map, so it cannot be merged into the first loop over the states.
  for (AnimatorState& s : states) {
    s.speedParameterIndex = -1;
    if (s.speedParameter.empty()) continue;
    s.speedParameterIndex = FindParameter(s.speedParameter);
    if (s.speedParameterIndex < 0 ||
        parameters[static_cast<std::size_t>(s.speedParameterIndex)].type != AnimatorParameterType::Float) {
      return "state '" + s.name + "': speed parameter '" + s.speedParameter + "' is not a float parameter";
    }
  }
  for (std::size_t i = 0; i < transitions.size(); ++i) {
    AnimatorTransition& t = transitions[i];
    const std::string where = "transition " +
                              (t.from.empty() ? std::string("from any state") : "from '" + t.from + "'") +
                              " to '" + t.to + "'";
    t.toIndex = FindState(t.to);
    if (t.toIndex < 0) return where + ": no state '" + t.to + "'";
    if (t.from.empty()) {
      t.fromIndex = -1;
      // Indices are appended in declaration order, here and in the per-state lists, which keeps
      // the order in which transitions are tried.
      anyState_.push_back(static_cast<int>(i));
    } else {
      t.fromIndex = FindState(t.from);
      if (t.fromIndex < 0) return where + ": no state '" + t.from + "'";
      states[static_cast<std::size_t>(t.fromIndex)].transitions.push_back(static_cast<int>(i));
    }
    if (!(t.duration >= 0.0f) || !std::isfinite(t.duration)) return where + ": bad duration";
    if (!(t.exitTime >= 0.0f) || !std::isfinite(t.exitTime)) return where + ": bad exit time";
    if (t.conditions.empty() && !t.hasExitTime) return where + ": needs a condition or an exit time";
    for (AnimatorCondition& c : t.conditions) {
      c.parameterIndex = FindParameter(c.parameter);
      if (c.parameterIndex < 0) return where + ": no parameter '" + c.parameter + "'";
      if (!ModeFits(c.mode, parameters[static_cast<std::size_t>(c.parameterIndex)].type)) {
        return where + ": condition does not fit the kind of parameter '" + c.parameter + "'";
      }
    }
  }
  if (defaultState.empty()) {
    // Index 0 is valid because an empty state list was refused at the top.
    defaultIndex_ = 0;
  } else {
    defaultIndex_ = FindState(defaultState);
    if (defaultIndex_ < 0) return "no default state '" + defaultState + "'";
  }
  finalized_ = true;
  return {};
}

}  // namespace sprigel::engine
