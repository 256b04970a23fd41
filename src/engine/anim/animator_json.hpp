#pragma once

// Animation data as JSON, so presenters ship their state machines as data.
//
// {
//   "name": "turnip",
//   "parameters": [{"name": "walk", "type": "bool", "default": false},
//                  {"name": "die", "type": "trigger"}, {"name": "age", "type": "int"}],
//   "clips": {
//     "walk": {"length": 0.8, "loop": true,
//              "curves": [{"path": "body/footL", "property": "position.y",
//                          "interpolation": "linear", "keys": [[0, 0], [0.4, 0.1], [0.8, 0]]},
//                         {"path": "face", "property": "sprite", "keys": [[0, "face_a"]]}],
//              "events": [{"time": 0.8, "function": "OnStep", "string": "", "int": 0, "float": 0}]}
//   },
//   "states": [{"name": "IDLE", "clip": "idle", "speed": 1, "speedParameter": "speed",
//               "tag": "", "writeDefaults": true, "behaviours": ["ExitStateAnimation"]}],
//   "defaultState": "IDLE",
//   "transitions": [{"from": "IDLE", "to": "WALK", "hasExitTime": false, "exitTime": 1,
//                    "duration": 0.1, "offset": 0, "canTransitionToSelf": true,
//                    "conditions": [{"parameter": "walk", "mode": "if"},
//                                   {"parameter": "age", "mode": "equals", "threshold": 2}]}]
// }
//
// A transition without "from" (or with "from": "any") starts from any state.
// Properties: position.x/y, rotation.z, scale.x/y, color.r/g/b/a, enabled,
// active, sprite, line.width. Modes: if, ifNot, greater, less, equals,
// notEqual. Interpolation: linear (default) or step.

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator_controller.hpp"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace sprigel::engine {

struct AnimatorControllerRead {
  std::shared_ptr<AnimatorController> controller;  // finalised; null on error
  std::string error;                               // what is wrong and where

  explicit operator bool() const { return controller != nullptr; }
};

// Never throws: bad input yields a null controller and the error.
AnimatorControllerRead ReadAnimatorController(std::string_view jsonText);
AnimatorControllerRead ReadAnimatorControllerJson(const nlohmann::json& json);
AnimatorControllerRead ReadAnimatorControllerFile(const std::filesystem::path& path);

// One clip in the form of a "clips" entry; null and `error` set on bad input.
std::shared_ptr<AnimationClip> ReadAnimationClip(const nlohmann::json& json, std::string name,
                                                 std::string& error);

}  // namespace sprigel::engine
