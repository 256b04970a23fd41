/*
 * Pins down when the engine calls its components: on waking, in each part of a frame, on enabling
 * and disabling, and on destruction. Tests drive the frames by hand, and recorders append a
 * labelled entry for each call to a shared log, which is compared whole or filtered by prefix.
 * Waking and changes of active state are reported at once, inside the call that causes them. Start
 * and the update calls wait for a frame, and destruction waits for the end of one.
 */
#include "engine/core/engine_context.hpp"
#include "engine/core/engine_loop.hpp"
#include "engine/core/recording_component.hpp"

#include <gtest/gtest.h>

namespace sprigel::engine {
namespace {

using testing::Log;
using testing::Only;
using testing::Recorder;

// The loop is built on the context, so the context must be declared first; it is then also
// destroyed last.
struct Engine {
  EngineContext context;
  EngineLoop loop{context};
  // The time is passed in, not read from a clock, so the number of fixed steps is the same on
  // every run. The default is one fixed step.
  void Frame(double seconds = 0.02) { loop.Step(seconds, false); }
};

TEST(Lifecycle, CallsComeInTheDocumentedOrder) {
  Log log;  // outlives the engine, whose shutdown still writes to it
  Engine e;
  GameObject& object = e.context.CreateGameObject("a");
  object.AddComponent<Recorder>(log, "a");
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));  // at once in a running scene

  e.Frame(0.02);  // one fixed step is owed
  e.Frame(0.02);
  e.context.Destroy(object);
  EXPECT_EQ(log.back(), "a.LateUpdate");  // nothing happens before the end of the frame
  e.Frame(0.02);
  // Three frames of one fixed step each give three rounds of FixedUpdate, Update and LateUpdate,
  // with Start only ahead of the first. The third round is complete although Destroy came before
  // it; OnDisable and OnDestroy follow it.
  const Log expected{"a.Awake",      "a.OnEnable",    "a.Start",     "a.FixedUpdate", "a.Update",
                     "a.LateUpdate", "a.FixedUpdate", "a.Update",    "a.LateUpdate",  "a.FixedUpdate",
                     "a.Update",     "a.LateUpdate",  "a.OnDisable", "a.OnDestroy"};
  EXPECT_EQ(log, expected);
}

TEST(Lifecycle, AComponentThatSkipsFrameCallsStillWakesEnablesAndIsDestroyed) {
  // The base class overrides the frame calls, so their absence from the log can come only from
  // SkipFrameCalls.
  struct Quiet : Recorder {
    Quiet(Log& log, std::string label) : Recorder(log, std::move(label)) { SkipFrameCalls(); }
  };
  Log log;
  Engine e;
  GameObject& object = e.context.CreateGameObject("a");
  object.AddComponent<Quiet>(log, "q");
  object.AddComponent<Recorder>(log, "r");
  e.Frame(0.02);
  object.SetActive(false);
  object.SetActive(true);
  e.Frame(0.02);
  e.context.Destroy(object);
  e.Frame(0.02);
  EXPECT_EQ(Only(log, "q."),
            (Log{"q.Awake", "q.OnEnable", "q.OnDisable", "q.OnEnable", "q.OnDisable", "q.OnDestroy"}));
  // Awake, OnEnable and Start make 3, three frames of three calls 9, switching the object off and
  // on 2, and OnDisable with OnDestroy the last 2.
  EXPECT_EQ(Only(log, "r.").size(), 16u);  // its neighbour is called as ever
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  // Adds a component to its own object while the updates are being called, once only, so the
  // second frame shows just the newcomer's calls.
  struct Spawner : Component {
    Log* log = nullptr;
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      gameObject().AddComponent<Recorder>(*log, "late");
    }
  };
  Log log;  // outlives the engine, whose shutdown still writes to it
  Engine e;
  auto& spawner = e.context.CreateGameObject("s").AddComponent<Spawner>();
  spawner.log = &log;
  e.Frame();
  // The first frame still had its LateUpdate part to come, yet the new component gets none of it
  // before its Start.
  EXPECT_EQ(log, (Log{"late.Awake", "late.OnEnable"}));
  e.Frame();
  EXPECT_EQ(Only(log, "late.S"), (Log{"late.Start"}));
  EXPECT_EQ(log.back(), "late.LateUpdate");
}

TEST(Lifecycle, DisabledComponentAwakesButNeitherStartsNorUpdates) {
  // Switches itself off while waking, before OnEnable would be called. The base Awake runs first
  // so that the waking is logged.
  struct Disabler : Recorder {
    using Recorder::Recorder;
    void Awake() override {
      Recorder::Awake();
      SetEnabled(false);
    }
  };
  Log log;  // outlives the engine, whose shutdown still writes to it
  Engine e;
  auto& c = e.context.CreateGameObject("d").AddComponent<Disabler>(log, "d");
  e.Frame();
  EXPECT_EQ(log, (Log{"d.Awake"}));
  // Enabling reports at once, but the Start that was held back comes only with the next frame.
  c.SetEnabled(true);
  EXPECT_EQ(log.back(), "d.OnEnable");
  e.Frame();
  EXPECT_EQ(Only(log, "d.Start"), (Log{"d.Start"}));
  c.SetEnabled(false);
  EXPECT_EQ(log.back(), "d.OnDisable");
  EXPECT_FALSE(c.isActiveAndEnabled());
}

TEST(Lifecycle, ActivationFollowsTheHierarchy) {
  Log log;  // outlives the engine, whose shutdown still writes to it
  Engine e;
  GameObject& parent = e.context.CreateGameObject("parent");
  GameObject& child = e.context.CreateGameObject("child", &parent.transform());
  // Done before the recorder is added, so its Awake is held back until the parent is switched on.
  parent.SetActive(false);
  child.AddComponent<Recorder>(log, "child");
  EXPECT_TRUE(log.empty()) << "an inactive object does not wake its components";
  // The object's own flag stays set; being active in the hierarchy also needs every ancestor to be
  // active.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());

  parent.SetActive(true);
  EXPECT_EQ(log, (Log{"child.Awake", "child.OnEnable"}));
  parent.SetActive(false);
  EXPECT_EQ(log.back(), "child.OnDisable");
  e.Frame();
  EXPECT_TRUE(Only(log, "child.Update").empty());

  // Moving it under an active parent makes it live again.
  GameObject& other = e.context.CreateGameObject("other");
  // The child's own flag never changed, so leaving the inactive parent is enough to enable it,
  // without a frame.
  child.transform().SetParent(&other.transform());
  EXPECT_EQ(log.back(), "child.OnEnable");
}

TEST(Lifecycle, DestroyIsDeferredAndHandlesKnowWhenTheObjectIsGone) {
  Log log;  // outlives the engine, whose shutdown still writes to it
  Engine e;
  GameObject& parent = e.context.CreateGameObject("parent");
  GameObject& child = e.context.CreateGameObject("child", &parent.transform());
  parent.AddComponent<Recorder>(log, "parent");
  Recorder& childRecorder = child.AddComponent<Recorder>(log, "child");
  Handle<GameObject> parentHandle(parent);
  Handle<GameObject> childHandle(child);
  Handle<Recorder> componentHandle(childRecorder);
  e.Frame();

  e.context.Destroy(parent);
  // Until the frame ends the object still exists and its handle can be followed, though it is
  // marked and lookups pass over it.
  EXPECT_TRUE(parentHandle.alive());
  EXPECT_TRUE(childHandle->pendingDestroy()) << "children go with their parent";
  EXPECT_EQ(e.context.scenes().Find("parent"), nullptr) << "a dying object is no longer found";
  e.Frame();
  EXPECT_FALSE(parentHandle.alive());
  EXPECT_FALSE(childHandle.alive());
  EXPECT_FALSE(componentHandle);
  EXPECT_EQ(componentHandle.get(), nullptr);
  // Marked for destruction once and destroyed once, however many handles point at it.
  EXPECT_EQ(Only(log, "parent.OnDestroy").size(), 1u);
  // Children are destroyed before their parents.
  const Log destroys{log.end() - 4, log.end()};
  // The child goes through both calls before the parent begins; the disabling is not done for the
  // whole tree first.
  EXPECT_EQ(destroys, (Log{"child.OnDisable", "child.OnDestroy", "parent.OnDisable", "parent.OnDestroy"}));
  EXPECT_EQ(e.context.scenes().objectCount(), 0u);
}

TEST(Lifecycle, DestroyingOneComponentKeepsTheObject) {
  Log log;  // outlives the engine, whose shutdown still writes to it
  Engine e;
  GameObject& object = e.context.CreateGameObject("o");
  Recorder& a = object.AddComponent<Recorder>(log, "a");
  object.AddComponent<Recorder>(log, "b");
  Handle<Recorder> ha(a);
  e.context.Destroy(a);
  // The lookup leaves the component out at once, while the object lets go of it only at the end of
  // the frame.
  EXPECT_EQ(object.GetComponents<Recorder>().size(), 1u) << "a dying component is not found";
  e.Frame();
  EXPECT_FALSE(ha.alive());
  EXPECT_EQ(object.components().size(), 1u);
  e.Frame();
  // Destroy came before the first frame, so this one still updates in it, and its neighbour in
  // both.
  EXPECT_EQ(Only(log, "a.Update").size(), 1u) << "its last frame only";
  EXPECT_EQ(Only(log, "a.OnDestroy").size(), 1u);
  EXPECT_EQ(Only(log, "b.Update").size(), 2u);
}

TEST(Lifecycle, DelayedDestroyWaitsForScaledTime) {
  Engine e;
  Handle<GameObject> h(e.context.CreateGameObject("o"));
  e.context.Destroy(*h, 0.1f);
  // Four frames make 0.08 of the 0.1 seconds, so the object must live; the fifth reaches the delay
  // and it is gone when that frame ends.
  for (int i = 0; i < 4; ++i) e.Frame(0.02);
  EXPECT_TRUE(h.alive());
  e.Frame(0.02);
  EXPECT_FALSE(h.alive());
}

TEST(Lifecycle, InstantiateCopiesATemplateAndWakesItOnceBuilt) {
  Log log;  // outlives the engine, whose shutdown still writes to it
  Engine e;
  // Notes whether the child is there when Awake runs. The template adds this component before it
  // creates the child, so the child is found only if waking waits until the whole template is
  // built.
  struct SeesChild : Component {
    bool childFound = false;
    void Awake() override { childFound = transform().Find("btOk") != nullptr; }
  };
  e.context.resources().RegisterTemplate("Menus/MainMenu", [&log](GameObject& root) {
    root.AddComponent<SeesChild>();
    root.AddComponent<Recorder>(log, "menu");
    root.engine().CreateGameObject("btOk", &root.transform());
  });
  GameObject& holder = e.context.CreateGameObject("Canvas");
  GameObject* first = e.context.Instantiate("Menus/MainMenu", &holder.transform());
  GameObject* second = e.context.Instantiate("Menus/MainMenu");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // The name is the last part of the template's path with the suffix added.
  EXPECT_EQ(first->name(), "MainMenu (Clone)");
  EXPECT_NE(first, second);
  EXPECT_EQ(first->transform().parent(), &holder.transform());
  EXPECT_TRUE(first->GetComponent<SeesChild>()->childFound);
  EXPECT_EQ(Only(log, "menu.Awake").size(), 2u);
  // An unknown template gives null, so callers have to check the result.
  EXPECT_EQ(e.context.Instantiate("Menus/Missing"), nullptr);
}

TEST(Lifecycle, PauseAndFocusReachLiveComponents) {
  Log log;  // outlives the engine, whose shutdown still writes to it
  Engine e;
  e.context.CreateGameObject("a").AddComponent<Recorder>(log, "a");
  GameObject& off = e.context.CreateGameObject("off");
  off.AddComponent<Recorder>(log, "off");
  e.Frame();
  off.SetActive(false);
  // Drops the waking and frame calls, so that the comparison below sees only pause and focus.
  log.clear();
  e.context.SetFocused(false);
  e.context.SetPaused(true);
  e.context.SetPaused(true);  // no change, no call
  e.context.SetPaused(false);
  e.context.SetFocused(true);
  // Losing focus is reported first, so a context starts out focused. The inactive object appears
  // nowhere, as only live components are told.
  EXPECT_EQ(log, (Log{"a.Focus(false)", "a.Pause(true)", "a.Pause(false)", "a.Focus(true)"}));
}

// Components without frame calls are left out of the frame's lists: any one call, own or inherited,
// must keep a component in them.
TEST(Lifecycle, EachFrameCallReachesAComponentThatHasOnlyThatOne) {
  struct Starts : Component {
    Log* log = nullptr;
    void Start() override { log->push_back("Start"); }
  };
  struct Updates : Component {
    Log* log = nullptr;
    void Update() override { log->push_back("Update"); }
  };
  struct LateUpdates : Component {
    Log* log = nullptr;
    void LateUpdate() override { log->push_back("LateUpdate"); }
  };
  struct FixedUpdates : Component {
    Log* log = nullptr;
    void FixedUpdate() override { log->push_back("FixedUpdate"); }
  };
  struct Pauses : Component {
    Log* log = nullptr;
    void OnApplicationPause(bool) override { log->push_back("Pause"); }
  };
  struct Focuses : Component {
    Log* log = nullptr;
    void OnApplicationFocus(bool) override { log->push_back("Focus"); }
  };
  // Overrides nothing itself: the Update one level up must be enough to keep it in the lists.
  struct InheritsUpdate : Updates {};
  struct Quiet : Component {};
  Log log;
  Engine e;
  GameObject& object = e.context.CreateGameObject("a");
  // The log is set after adding, which is early enough because none of these types writes to it
  // while waking.
  object.AddComponent<Starts>().log = &log;
  object.AddComponent<Updates>().log = &log;
  object.AddComponent<LateUpdates>().log = &log;
  object.AddComponent<FixedUpdates>().log = &log;
  object.AddComponent<Pauses>().log = &log;
  object.AddComponent<Focuses>().log = &log;
  object.AddComponent<InheritsUpdate>().log = &log;
  Quiet& quiet = object.AddComponent<Quiet>();
  e.Frame(0.02);
  e.context.SetPaused(true);
  e.context.SetFocused(false);
  // Calls are grouped by stage and not by component. Update appears twice, once for the type that
  // declares it and once for the one that inherits it.
  EXPECT_EQ(log, (Log{"Start", "FixedUpdate", "Update", "Update", "LateUpdate", "Pause", "Focus"}));
  EXPECT_EQ(e.context.scenes().FindObjectOfType<Quiet>(), &quiet) << "still found";
  EXPECT_TRUE(quiet.isActiveAndEnabled());
}

TEST(Lifecycle, FindsObjectsByNameTagAndType) {
  Log log;  // outlives the engine, whose shutdown still writes to it
  Engine e;
  GameObject& floor = e.context.CreateGameObject("floor");
  floor.SetTag("FLOOR");
  floor.SetLayer(11);
  floor.AddComponent<Recorder>(log, "f");
  // Shares the tag but is inactive, so both the search by name and the one by tag must pass it
  // over.
  GameObject& hidden = e.context.CreateGameObject("hidden");
  hidden.SetTag("FLOOR");
  hidden.SetActive(false);
  EXPECT_EQ(e.context.scenes().Find("floor"), &floor);
  EXPECT_EQ(e.context.scenes().Find("hidden"), nullptr);
  EXPECT_EQ(e.context.scenes().FindGameObjectsWithTag("FLOOR").size(), 1u);
  EXPECT_TRUE(floor.CompareTag("FLOOR"));
  EXPECT_EQ(e.context.scenes().FindObjectOfType<Recorder>(), floor.GetComponent<Recorder>());
  // The search begins with the object itself, which has no children here.
  EXPECT_EQ(floor.GetComponentInChildren<Recorder>(), floor.GetComponent<Recorder>());
}

}  // namespace
}  // namespace sprigel::engine
