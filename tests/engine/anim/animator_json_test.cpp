/*
 * Feeds JSON text to the controller reader and checks both outcomes: a filled controller, or no
 * controller plus an error message. One large sample covers parameters, clips, states and
 * transitions together, and a table of broken inputs then pairs each mistake with a fragment of
 * the message it must give. The last test covers the two other ways in, reading a file and reading
 * a single clip that is already parsed. Results convert to true only on success, so each test
 * checks that before it looks inside.
 */
#include "engine/anim/animator_json.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace sprigel::engine {
namespace {

TEST(AnimatorJson, ReadsAWholeController) {
  const auto r = ReadAnimatorController(R"({
    "name": "mole",
    "parameters": [{"name": "triggerAttack", "type": "trigger"}, {"name": "age", "type": "int", "default": 2},
                   {"name": "speed", "type": "float", "default": 1.5}, {"name": "walk", "type": "bool", "default": true}],
    "clips": {"attack": {"length": 1.2, "curves": [
                {"path": "head", "property": "sprite", "keys": [[0, "mole_a"], [0.6, "mole_b"]]},
                {"path": "head", "property": "scale.y", "interpolation": "step", "keys": [[0, 1], [0.5, true]]}],
              "events": [{"time": 1.2, "function": "OnEndAttack"}, {"time": 0.7, "function": "OnEat", "int": 4}]}},
    "states": [{"name": "HIDDEN"}, {"name": "ATTACK", "clip": "attack", "tag": "attack", "behaviours": ["Exit"]}],
    "defaultState": "HIDDEN",
    "transitions": [{"to": "ATTACK", "conditions": [{"parameter": "triggerAttack"}], "canTransitionToSelf": false},
                    {"from": "ATTACK", "to": "HIDDEN", "hasExitTime": true, "duration": 0.1}]})");
  // Stops here on failure, since the controller is dereferenced on the next line.
  ASSERT_TRUE(r) << r.error;
  const AnimatorController& c = *r.controller;
  EXPECT_EQ(c.name, "mole");
  // The default state is named in the JSON but held as an index into the states; HIDDEN is the
  // first, hence 0.
  EXPECT_EQ(c.defaultStateIndex(), 0);
  ASSERT_EQ(c.parameters.size(), 4u);
  EXPECT_EQ(c.parameters[1].defaultInt, 2);
  EXPECT_FLOAT_EQ(c.parameters[2].defaultFloat, 1.5f);
  EXPECT_TRUE(c.parameters[3].defaultBool);
  const AnimationClip& clip = *c.states[1].clip;
  EXPECT_FLOAT_EQ(clip.length, 1.2f);
  ASSERT_EQ(clip.events.size(), 2u);
  // The JSON lists the event at 1.2 before the one at 0.7, so finding OnEat first proves that the
  // reader reorders them.
  EXPECT_EQ(clip.events[0].functionName, "OnEat");  // sorted by time
  EXPECT_EQ(clip.events[0].intParameter, 4);
  EXPECT_EQ(clip.curves[0].keys[1].name, "mole_b");
  EXPECT_EQ(clip.curves[1].interpolation, Interpolation::Step);
  // The key value true is read as 1. Step interpolation holds the latest key, so 0.7 still gives
  // the value set at 0.5.
  EXPECT_FLOAT_EQ(clip.curves[1].Evaluate(0.7f), 1.0f);
  // A transition without "from" applies to any state and is counted here. The one with "from" is
  // counted under ATTACK, its source state, while both share the one transitions list.
  EXPECT_EQ(c.anyStateTransitions().size(), 1u);
  EXPECT_FALSE(c.transitions[0].canTransitionToSelf);
  EXPECT_EQ(c.states[1].transitions.size(), 1u);
}

TEST(AnimatorJson, BadInputGivesAClearErrorAndNoController) {
  // A valid states list appended to most cases, so that the part under test is the only mistake
  // and its message is the one reported.
  const std::string ok_states = R"("states": [{"name": "A"}])";
  struct Case {
    std::string json;
    const char* error;
  };
  // Each case holds one input and a fragment of the expected message, so the rest of the wording
  // may change freely. Some inputs also fix which check comes first: the case with mode "between"
  // names an undeclared parameter as well, yet must report the mode. The default 5000000000 is a
  // whole number but exceeds the 32-bit limit of 2147483647, so it must fail on range and not on
  // type.
  const Case cases[] = {
      {"{", "not valid JSON"},
      {"[]", "must be an object"},
      {"{}", "needs 'states'"},
      {R"({"states": [{"name": "A"}, {"name": "A"}]})", "defined twice"},
      {R"({"states": [{"name": "A", "clip": "nope"}]})", "no clip 'nope'"},
      {R"({"states": "A"})", "'states' must be a list"},
      {R"({"parameters": [{"name": "x", "type": "double"}], )" + ok_states + "}",
       "unknown parameter type 'double'"},
      {R"({"parameters": [{"name": "x", "type": "int", "default": 1.5}], )" + ok_states + "}",
       "whole number"},
      {R"({"parameters": [{"name": "t", "type": "trigger", "default": true}], )" + ok_states + "}",
       "no default"},
      {R"({"parameters": [{"name": "x", "type": "int", "default": 5000000000}], )" + ok_states + "}",
       "out of range"},
      {R"({"clips": {"c": {"events": [{"time": 0, "function": "F", "int": 1.5}]}}, )" + ok_states + "}",
       "'int' must be a whole number"},
      {R"({"clips": {"c": {"length": 0}}, )" + ok_states + "}", "clips.c: 'length' must be above 0"},
      {R"({"clips": {"c": {"curves": [{"property": "pos.x", "keys": [[0, 1]]}]}}, )" + ok_states + "}",
       "unknown property 'pos.x'"},
      {R"({"clips": {"c": {"curves": [{"property": "position.x", "keys": []}]}}, )" + ok_states + "}",
       "at least one key"},
      {R"({"clips": {"c": {"curves": [{"property": "position.x", "keys": [[1, 0], [0.5, 1]]}]}}, )" +
           ok_states + "}",
       "time order"},
      {R"({"clips": {"c": {"curves": [{"property": "position.x", "keys": [[0, "a"]]}]}}, )" + ok_states + "}",
       "finite number"},
      {R"({"clips": {"c": {"curves": [{"property": "sprite", "keys": [[0, 3]]}]}}, )" + ok_states + "}",
       "sprite name"},
      {R"({"clips": {"c": {"curves": [{"property": "position.x", "interpolation": "cubic", "keys": [[0, 1]]}]}}, )" +
           ok_states + "}",
       "unknown interpolation"},
      {R"({"clips": {"c": {"length": 1, "events": [{"time": 2, "function": "F"}]}}, )" + ok_states + "}",
       "inside the clip"},
      {R"({"clips": {"c": {"events": [{"time": 0.5}]}}, )" + ok_states + "}", "needs a 'function'"},
      {R"({"transitions": [{"from": "A", "to": "Z", "hasExitTime": true}], )" + ok_states + "}",
       "no state 'Z'"},
      {R"({"transitions": [{"from": "A", "to": "A"}], )" + ok_states + "}",
       "needs a condition or an exit time"},
      {R"({"transitions": [{"to": "A", "conditions": [{"parameter": "q"}]}], )" + ok_states + "}",
       "no parameter 'q'"},
      {R"({"parameters": [{"name": "f", "type": "float"}], "transitions": [{"to": "A", "conditions": [{"parameter": "f", "mode": "equals"}]}], )" +
           ok_states + "}",
       "does not fit"},
      {R"({"transitions": [{"to": "A", "conditions": [{"parameter": "q", "mode": "between"}]}], )" +
           ok_states + "}",
       "unknown condition mode"},
      {R"({"defaultState": "B", )" + ok_states + "}", "no default state 'B'"},
      {R"({"states": [{"name": "A", "speed": "fast"}]})", "'speed' must be a number"},
      {R"({"states": [{"name": "A", "speedParameter": "w"}], "parameters": [{"name": "w", "type": "bool"}]})",
       "not a float parameter"},
  };
  for (const Case& c : cases) {
    const auto r = ReadAnimatorController(std::string_view(c.json));
    EXPECT_FALSE(r) << c.json;
    // The input and the actual message are printed because every case runs through this same line.
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.json << "\n  gave: " << r.error;
  }
  // Where it went wrong is named.
  const auto r = ReadAnimatorController(std::string_view(cases[14].json));
  // Index 14 is the time order case, where the key at 0.5 follows the key at 1, so keys[1] is at
  // fault. A case inserted above it shifts this index.
  EXPECT_NE(r.error.find("clips.c.curves[0].keys[1]"), std::string::npos) << r.error;
}

TEST(AnimatorJson, ReadsFilesAndSingleClips) {
  // The file is written through a temporary stream that is destroyed at the end of its statement,
  // so the text is flushed and closed before the reader opens it.
  const auto path = std::filesystem::temp_directory_path() / "sprigel_anim_controller_test.json";
  { std::ofstream(path) << R"({"states": [{"name": "IDLE"}]})"; }
  EXPECT_TRUE(ReadAnimatorControllerFile(path));
  // Removing the file cleans up and also makes the same path serve as the missing file below.
  std::filesystem::remove(path);
  const auto missing = ReadAnimatorControllerFile(path);
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.error.find("cannot read"), std::string::npos);

  std::string error;
  // The clip's name comes from the argument, not the JSON, and a failure is described in the error
  // string passed in. Neither curves nor events are required.
  auto clip = ReadAnimationClip(nlohmann::json::parse(R"({"length": 2, "loop": true})"), "walk", error);
  ASSERT_TRUE(clip) << error;
  EXPECT_TRUE(clip->loop);
  EXPECT_EQ(clip->name, "walk");
  EXPECT_FALSE(ReadAnimationClip(nlohmann::json::parse(R"({"length": -1})"), "bad", error));
  // The message carries the name passed in, so a caller loading many clips can tell which one
  // failed.
  EXPECT_NE(error.find("clip bad"), std::string::npos);
}

}  // namespace
}  // namespace sprigel::engine
