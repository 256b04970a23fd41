/*
 * Drives an animator through small controllers written as JSON and checks its state, time, pose,
 * events and callbacks. Most tests build a Rig, set parameters and call Tick with chosen steps, so
 * each expected time can be added up by hand. Tests of pausing, disabling and destroying objects
 * go through the engine loop instead, because those effects depend on the frame. Times are in
 * seconds, while normalised time counts clip lengths and keeps growing past 1.
 */
#include "engine/anim/animator.hpp"

#include "engine/anim/anim_test_support.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sprigel::engine {
namespace {

using anim_test::Rig;

// IDLE plays "move" (armL x 0 -> 10 over 1 s); A and B are empty states.
std::string TwoStates(const std::string& params, const std::string& transitions, bool loop = false) {
  // No default state is given, so the animator starts in IDLE, the first one listed. Both
  // arguments are pasted between list brackets and may be empty or hold several objects separated
  // by commas.
  return R"({"parameters": [)" + params + R"(],
    "clips": {"move": {"length": 1, "loop": )" +
         (loop ? "true" : "false") + R"(,
      "curves": [{"path": "body/armL", "property": "position.x", "keys": [[0, 0], [1, 10]]}]}},
    "states": [{"name": "IDLE", "clip": "move"}, {"name": "A"}, {"name": "B"}],
    "transitions": [)" +
         transitions + "]}";
}

TEST(Animator, TransitionsOnEveryKindOfCondition) {
  struct Case {
    const char* param;
    const char* condition;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*set)(Animator&);
    bool fires;
  };
  // The cases include the edges: "greater" than 2 must not fire at 2, so the comparison is strict.
  // Cases for "ifNot" and "less" start from defaults of true, 5 and 1, which keep their condition
  // false until the setter runs.
  const Case cases[] = {
      {R"({"name": "p", "type": "bool"})", R"("mode": "if")", [](Animator& a) { a.SetBool("p", true); },
       true},
      {R"({"name": "p", "type": "bool"})", R"("mode": "if")", [](Animator& a) { a.SetBool("p", false); },
       false},
      {R"({"name": "p", "type": "bool", "default": true})", R"("mode": "ifNot")",
       [](Animator& a) { a.SetBool("p", false); }, true},
      {R"({"name": "p", "type": "int"})", R"("mode": "equals", "threshold": 16)",
       [](Animator& a) { a.SetInteger("p", 16); }, true},
      {R"({"name": "p", "type": "int"})", R"("mode": "equals", "threshold": 16)",
       [](Animator& a) { a.SetInteger("p", 15); }, false},
      {R"({"name": "p", "type": "int"})", R"("mode": "notEqual", "threshold": 0)",
       [](Animator& a) { a.SetInteger("p", 4); }, true},
      {R"({"name": "p", "type": "int"})", R"("mode": "greater", "threshold": 2)",
       [](Animator& a) { a.SetInteger("p", 2); }, false},
      {R"({"name": "p", "type": "int", "default": 5})", R"("mode": "less", "threshold": 2)",
       [](Animator& a) { a.SetInteger("p", 1); }, true},
      {R"({"name": "p", "type": "float"})", R"("mode": "greater", "threshold": 0.5)",
       [](Animator& a) { a.SetFloat("p", 0.6f); }, true},
      {R"({"name": "p", "type": "float", "default": 1})", R"("mode": "less", "threshold": 0.5)",
       [](Animator& a) { a.SetFloat(Animator::StringToHash("p"), 0.7f); }, false},
      {R"({"name": "p", "type": "trigger"})", R"("mode": "if")", [](Animator& a) { a.SetTrigger("p"); },
       true},
      {R"({"name": "p", "type": "trigger"})", R"("mode": "if")",
       [](Animator& a) {
         // Both calls happen before the next tick, so the reset must cancel the trigger before any
         // transition sees it.
         a.SetTrigger("p");
         a.ResetTrigger("p");
       },
       false},
      // A parameter of another kind is ignored.
      {R"({"name": "p", "type": "int"})", R"("mode": "equals", "threshold": 1)",
       [](Animator& a) { a.SetFloat("p", 1.0f); }, false},
  };
  for (const Case& c : cases) {
    Rig rig(
        TwoStates(c.param, std::string(R"({"from": "IDLE", "to": "A", "conditions": [{"parameter": "p", )") +
                               c.condition + "}]}"));
    // A tick before the setter proves that the starting values alone do not fire the transition.
    rig.animator->Tick(0.1f);
    ASSERT_EQ(rig.State(), "IDLE") << c.param << c.condition;
    c.set(*rig.animator);
    rig.animator->Tick(0.1f);
    // The transition gives no duration, so one tick is enough to complete the change.
    EXPECT_EQ(rig.State(), c.fires ? "A" : "IDLE") << c.param << c.condition;
  }
}

TEST(Animator, TriggersAreConsumedByTheTransitionThatUsesThem) {
  Rig rig(TwoStates(R"({"name": "go", "type": "trigger"}, {"name": "hold", "type": "bool"})",
                    R"({"to": "A", "canTransitionToSelf": false, "conditions": [{"parameter": "go"}]},
                       {"from": "A", "to": "B", "conditions": [{"parameter": "go"}]},
                       {"from": "IDLE", "to": "B", "conditions": [{"parameter": "hold"}]})"));
  // One trigger could satisfy both the any-state transition to A and the one from A to B, so a
  // trigger left set would carry the state on to B.
  rig.animator->SetTrigger("go");
  rig.animator->Tick(0.1f);
  EXPECT_EQ(rig.State(), "A");  // any state is checked first
  rig.Run(3, 0.1f);
  EXPECT_EQ(rig.State(), "A");  // the trigger was used up; A -> B needs a new one

  // A trigger that no transition can take stays set until one can.
  Rig waiting(TwoStates(
      R"({"name": "go", "type": "trigger"}, {"name": "ready", "type": "bool"})",
      R"({"from": "IDLE", "to": "A", "conditions": [{"parameter": "go"}, {"parameter": "ready"}]})"));
  // The other condition, "ready", is still false, so no transition is taken and the trigger must
  // survive all five ticks.
  waiting.animator->SetTrigger("go");
  waiting.Run(5, 0.1f);
  EXPECT_EQ(waiting.State(), "IDLE");
  waiting.animator->SetBool("ready", true);
  waiting.animator->Tick(0.1f);
  EXPECT_EQ(waiting.State(), "A");
}

TEST(Animator, ExitTimeWaitsForTheClipAndLoopsWaitForTheirNextPass) {
  Rig once(TwoStates("", R"({"from": "IDLE", "to": "A", "hasExitTime": true, "exitTime": 1})"));
  // Nine steps reach 0.9 of the one-second clip, just short of exit time 1; the next step of 0.15
  // crosses it at 1.05.
  once.Run(9, 0.1f);
  EXPECT_EQ(once.State(), "IDLE");
  once.animator->Tick(0.15f);
  EXPECT_EQ(once.State(), "A");

  // Looping, exit at 0.5 with a condition that comes true at 0.7: it waits for 1.5.
  Rig loop(TwoStates(R"({"name": "p", "type": "bool"})",
                     R"({"from": "IDLE", "to": "A", "hasExitTime": true, "exitTime": 0.5,
                         "conditions": [{"parameter": "p"}]})",
                     true));
  loop.Run(7, 0.1f);
  // At 0.7 the exit point 0.5 of this pass has gone by, so the condition alone must not let the
  // state leave.
  loop.animator->SetBool("p", true);
  loop.Run(7, 0.1f);  // 1.4
  EXPECT_EQ(loop.State(), "IDLE");
  // Goes from 1.4 to 1.51, which crosses 1.5, the exit point of the second pass.
  loop.animator->Tick(0.11f);
  EXPECT_EQ(loop.State(), "A");
}

TEST(Animator, LoopingAndOneShotNormalisedTimeAndPose) {
  for (const bool loop : {true, false}) {
    Rig rig(TwoStates(R"({"name": "p", "type": "bool"})",
                      R"({"from": "IDLE", "to": "A", "conditions": [{"parameter": "p"}]})", loop));
    rig.Run(15, 0.1f);
    const AnimatorStateInfo info = rig.animator->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.IsName("IDLE"));
    EXPECT_EQ(info.nameHash, Animator::StringToHash("IDLE"));
    // The time runs past 1 in both modes, so a one-shot clip is not clamped. The tolerance absorbs
    // the rounding of fifteen added steps of 0.1.
    EXPECT_NEAR(info.normalizedTime, 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_EQ(info.loop, loop);
    // At 1.5 the looping clip is halfway through its second pass, which gives x 5 on the way from
    // 0 to 10. The one-shot clip holds its last key, 10.
    EXPECT_NEAR(rig.ArmX(), loop ? 5.0f : 10.0f, 1e-3f);
  }
}

TEST(Animator, SpeedScalesTimeAndUnscaledModeIgnoresThePause) {
  // The exit time of 9 is far beyond the time this test covers, so the state stays IDLE and its
  // time can be read throughout.
  Rig rig(TwoStates("", R"({"from": "IDLE", "to": "A", "hasExitTime": true, "exitTime": 9})", true));
  rig.animator->SetSpeed(2.0f);
  rig.animator->Tick(0.1f);
  // 0.1 s at speed 2 is 0.2 s of a one-second clip.
  EXPECT_NEAR(rig.animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.2f, 1e-5f);

  // Through the engine's frames: a paused time scale stops the normal mode only.
  rig.animator->SetSpeed(1.0f);
  // The time scale acts through the engine's frames, so this part uses loop steps; a direct Tick
  // is handed its own time step.
  rig.engine.time().SetTimeScale(0.0f);
  const float before = rig.animator->GetCurrentAnimatorStateInfo().normalizedTime;
  rig.loop.Step(0.05, false);
  rig.loop.Step(0.05, false);
  EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo().normalizedTime, before);
  rig.animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  rig.loop.Step(0.05, false);
  // The two paused steps must not be made up for: only the last step of 0.05 is added.
  EXPECT_NEAR(rig.animator->GetCurrentAnimatorStateInfo().normalizedTime, before + 0.05f, 1e-5f);

  // A float parameter can drive a state's speed (the walk follows the walking speed).
  Rig walk(R"({"parameters": [{"name": "speed", "type": "float", "default": 0.5}],
               "clips": {"w": {"length": 2, "loop": true}},
               "states": [{"name": "WALK", "clip": "w", "speed": 2, "speedParameter": "speed"}]})");
  walk.animator->Tick(1.0f);
  // The state speed 2 times the parameter 0.5 gives 1, so one second covers half of the two-second
  // clip.
  EXPECT_NEAR(walk.animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-5f);
}

// Writes state entries and exits to a vector owned by the test. It keeps only a pointer, so all
// attached instances append to one log and their relative order can be checked.
struct CountingBehaviour : StateMachineBehaviour {
  std::vector<std::string>* log;
  explicit CountingBehaviour(std::vector<std::string>& l) : log(&l) {}
  void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override {
    log->push_back("enter " + std::string(s.name));
  }
  void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override {
    log->push_back("exit " + std::string(s.name));
  }
};

TEST(Animator, ExitBehavioursFireOnceWhenTheStateIsLeft) {
  Rig rig(R"({"parameters": [{"name": "go", "type": "trigger"}],
    "clips": {"hug": {"length": 0.5}},
    "states": [{"name": "IDLE"}, {"name": "HUG", "clip": "hug", "behaviours": ["ExitStateAnimation"]},
               {"name": "HUG_END", "behaviours": ["ExitStateAnimation"]}],
    "transitions": [{"from": "IDLE", "to": "HUG", "conditions": [{"parameter": "go"}]},
                    {"from": "HUG", "to": "HUG_END", "hasExitTime": true, "exitTime": 1},
                    {"from": "HUG_END", "to": "IDLE", "hasExitTime": true, "exitTime": 1, "duration": 0.25}]})");
  std::vector<std::string> log;
  // Two states carry this behaviour name, so two instances are attached. IDLE has none, which is
  // why it is missing from the log.
  EXPECT_EQ(rig.animator->AttachBehaviours<CountingBehaviour>("ExitStateAnimation", log).size(), 2u);
  EXPECT_EQ(rig.animator->GetBehaviours<CountingBehaviour>().size(), 2u);
  rig.animator->SetTrigger("go");
  // Three seconds cover the whole trip: HUG ends after 0.5 s, and HUG_END then waits for its exit
  // time and fades for 0.25 s. The trigger is spent, so IDLE does not start it again.
  rig.Run(30, 0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"enter HUG", "exit HUG", "enter HUG_END", "exit HUG_END"}));

  // During the cross-fade the old state is still current and not yet left.
  log.clear();
  rig.animator->Play("HUG_END");
  // Drops the entry that Play itself logs, so that only what happens during the fade is left to
  // see.
  log.clear();
  // HUG_END has no clip, yet it reaches exit time 1 within 1.05 s, which starts the fade of 0.25
  // s.
  rig.animator->Tick(1.05f);
  EXPECT_TRUE(rig.animator->IsInTransition());
  EXPECT_EQ(rig.State(), "HUG_END");
  EXPECT_EQ(std::string(rig.animator->GetNextAnimatorStateInfo().name), "IDLE");
  EXPECT_TRUE(log.empty());
  // Another 0.3 s outlasts the fade, and only then is the exit logged.
  rig.Run(3, 0.1f);
  EXPECT_FALSE(rig.animator->IsInTransition());
  EXPECT_EQ(log, (std::vector<std::string>{"exit HUG_END"}));
}

TEST(Animator, EventsFireOncePerPassEvenWhenAStepJumpsOverThem) {
  Rig rig(R"({"clips": {"attack": {"length": 1, "loop": true,
      "events": [{"time": 0.5, "function": "OnEat", "int": 3, "string": "gulp"}, {"time": 0, "function": "OnStart"}]}},
    "states": [{"name": "ATTACK", "clip": "attack"}]})");
  std::vector<std::string> got;
  // Both listeners write to the same vector, so it records the order across event names as well as
  // the counts.
  rig.animator->AddEventListener("OnEat", [&](const AnimationEvent& e) {
    got.push_back(e.functionName + ":" + e.stringParameter + ":" + std::to_string(e.intParameter));
  });
  rig.animator->AddEventListener("OnStart", [&](const AnimationEvent& e) { got.push_back(e.functionName); });
  rig.animator->Tick(0.1f);
  EXPECT_EQ(got, (std::vector<std::string>{"OnStart"}));  // time 0 fires on entry
  // The clip time goes from 0.1 to 0.9, so the event is found by the interval crossed and not by
  // landing on it.
  rig.animator->Tick(0.8f);                               // jumps over 0.5
  EXPECT_EQ(got.size(), 2u);
  EXPECT_EQ(got.back(), "OnEat:gulp:3");
  rig.Run(3, 0.03f);  // 0.99: still the same pass
  EXPECT_EQ(got.size(), 2u);
  // 0.99 plus 0.02 is 1.01, just past the start of the second pass.
  rig.animator->Tick(0.02f);  // the loop wraps: OnStart again
  EXPECT_EQ(got.back(), "OnStart");
  got.clear();
  // From 1.01 to 3.01 the step crosses 1.5, 2, 2.5 and 3, so the four events must come in that
  // order and not grouped by name.
  rig.animator->Tick(2.0f);  // two whole loops in one step
  EXPECT_EQ(got, (std::vector<std::string>{"OnEat:gulp:3", "OnStart", "OnEat:gulp:3", "OnStart"}));

  // A one-shot clip's end event fires once, however long the state lasts.
  Rig death(R"({"clips": {"die": {"length": 0.5, "events": [{"time": 0.5, "function": "OnDeathEnded"}]}},
    "states": [{"name": "DIE", "clip": "die"}]})");
  int ended = 0;
  // An empty name listens to every event.
  death.animator->AddEventListener("", [&](const AnimationEvent&) { ++ended; });
  // Two seconds are four times the clip's length, so an end event that repeated with each length
  // would be counted more than once.
  death.Run(20, 0.1f);
  EXPECT_EQ(ended, 1);
}

TEST(Animator, CallbacksMayDriveTheAnimatorAgain) {
  Rig rig(R"({"parameters": [{"name": "next", "type": "trigger"}],
    "clips": {"a": {"length": 1, "events": [{"time": 0.5, "function": "Half"}]}},
    "states": [{"name": "IDLE", "clip": "a"}, {"name": "A"}, {"name": "B"}],
    "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "next"}]}]})");
  // The listener runs while Tick is still under way, and both changes state and sets a trigger.
  // Tick must therefore cope with a current state that is no longer the one it started with.
  rig.animator->AddEventListener("Half", [&](const AnimationEvent&) {
    rig.animator->Play("A");
    rig.animator->SetTrigger("next");
  });
  rig.Run(6, 0.1f);
  // Reaching B shows that the trigger set inside the callback was kept and used by the state that
  // the callback chose.
  EXPECT_EQ(rig.State(), "B");
}

TEST(Animator, WriteDefaultsCrossFadesPlayAndRebind) {
  Rig rig(R"({"parameters": [{"name": "rest", "type": "bool"}, {"name": "keep", "type": "bool"}],
    "clips": {"move": {"length": 1, "curves": [
        {"path": "body/armL", "property": "position.x", "keys": [[0, 10]]},
        {"path": "body/armR", "property": "rotation.z", "interpolation": "step", "keys": [[0, 0], [0.5, 90]]},
        {"path": "missing/bone", "property": "scale.x", "keys": [[0, 2]]}]}},
    "states": [{"name": "MOVE", "clip": "move"}, {"name": "REST"}, {"name": "KEEP", "writeDefaults": false}],
    "transitions": [{"from": "MOVE", "to": "REST", "duration": 1, "conditions": [{"parameter": "rest"}]},
                    {"from": "MOVE", "to": "KEEP", "conditions": [{"parameter": "keep"}]}]})");
  // Moved before Rebind so that the rest value is 2, which differs from both the clip's 10 and the
  // default 0.
  rig.armL.transform().SetLocalPosition({2, 0, 0});
  rig.animator->Rebind();                             // the rest pose is what the objects hold now
  EXPECT_EQ(rig.animator->boundPropertyCount(), 2u);  // the missing path is skipped
  // 0.6 is past the key at 0.5, so the stepped rotation has jumped to 90. The position curve has a
  // single key and holds 10 throughout.
  rig.animator->Tick(0.6f);
  EXPECT_FLOAT_EQ(rig.ArmX(), 10.0f);
  EXPECT_FLOAT_EQ(rig.armR.transform().localRotationZ(), 90.0f);

  rig.animator->SetBool("rest", true);
  rig.animator->Tick(0.1f);  // the fade starts
  rig.animator->Tick(0.5f);  // halfway between the clip's 10 and the rest value 2
  // Half of 10 plus half of 2 is 6. The 0.1 of the tick that started the fade does not count
  // towards it; if it did, the result would be 5.2.
  EXPECT_NEAR(rig.ArmX(), 6.0f, 1e-4f);
  // The fade has now had 1.1 s of its 1 s, so it is complete and REST, which has no clip, writes
  // the rest value 2.
  rig.animator->Tick(0.6f);
  EXPECT_FLOAT_EQ(rig.ArmX(), 2.0f);
  EXPECT_EQ(rig.State(), "REST");

  // A state that does not write defaults leaves the last pose alone.
  rig.animator->Play("MOVE");
  // With "rest" still true, the transition to REST would be open as well as the one to KEEP.
  rig.animator->SetBool("rest", false);
  rig.animator->SetBool("keep", true);
  rig.animator->Tick(0.1f);
  EXPECT_EQ(rig.State(), "KEEP");
  // A value that neither the clip nor the rest pose holds, so any write by the animator would
  // show.
  rig.armL.transform().SetLocalPosition({-1, 0, 0});
  rig.animator->Tick(0.1f);
  EXPECT_FLOAT_EQ(rig.ArmX(), -1.0f);

  // Rebind puts the rest pose back, resets parameters and starts over.
  rig.armL.transform().SetLocalPosition({10, 0, 0});
  rig.animator->Rebind();
  EXPECT_FLOAT_EQ(rig.ArmX(), 10.0f);  // this is now the rest pose
  // It was set to true above, so false shows that the parameter returned to its default.
  EXPECT_FALSE(rig.animator->GetBool("keep"));
  EXPECT_EQ(rig.State(), "MOVE");
  rig.animator->Play("NOWHERE");  // ignored
  EXPECT_EQ(rig.State(), "MOVE");
}

TEST(Animator, DisabledAnimatorDoesNotMove) {
  Rig rig(TwoStates("", R"({"from": "IDLE", "to": "A", "hasExitTime": true, "exitTime": 5})", true));
  rig.loop.Step(0.02, false);  // Start
  rig.loop.Step(0.1, false);
  // The time is positive before disabling, so the equality below cannot pass merely because the
  // animator never ran.
  const float t = rig.animator->GetCurrentAnimatorStateInfo().normalizedTime;
  EXPECT_GT(t, 0.0f);
  rig.animator->SetEnabled(false);
  rig.loop.Step(0.1, false);
  EXPECT_FLOAT_EQ(rig.animator->GetCurrentAnimatorStateInfo().normalizedTime, t);
}

TEST(Animator, KeepsRunningWhenAnimatedPartsAreDestroyed) {
  Rig rig(TwoStates("", R"({"from": "IDLE", "to": "A", "hasExitTime": true, "exitTime": 5})", true));
  rig.loop.Step(0.02, false);
  rig.engine.Destroy(rig.body);  // takes armL, the animated part, with it
  rig.loop.Step(0.02, false);
  rig.loop.Step(0.1, false);
  // At most 0.02 s had passed before the body was destroyed, so a value above 0.1 shows that time
  // still advances without the animated part.
  EXPECT_GT(rig.animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.1f);
  rig.animator->Rebind();
  // The path to armL no longer leads to an object, so the curve is skipped just like one with a
  // missing path.
  EXPECT_EQ(rig.animator->boundPropertyCount(), 0u);
}

}  // namespace
}  // namespace sprigel::engine
