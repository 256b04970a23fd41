/*
 * Holds three animator state machines as embedded JSON text and turns each into a controller the
 * first time it is asked for. Each accessor keeps its parsed controller and hands out the same
 * shared one on later calls. The mole's attack and the lightning's ray are one-shot clips entered
 * from any state by a trigger, and both fall back to their looping state when they finish; the
 * moth switches on a bool instead. Curve paths are names of child objects, so they have to match
 * the parts the look classes build.
 */
#include "presentation/hazard_look_animator_data.hpp"

#include "engine/anim/animator_json.hpp"

#include <spdlog/spdlog.h>

namespace sprigel::presentation {

namespace {

// Eat at 0.6 s, end at 1.0 s.
constexpr const char* kTopota =
    R"json({"name":"topota","parameters":[{"name":"triggerAttack","type":"trigger"}],"clips":{"dig":{"length":0.4,"loop":true,"curves":[{"path":"DirtTrail/mound","property":"scale.x","keys":[[0,1],[0.2,1.12],[0.4,1]]},{"path":"DirtTrail/mound","property":"scale.y","keys":[[0,1],[0.2,0.85],[0.4,1]]}],"events":[]},"attack":{"length":1.0,"loop":false,"curves":[{"path":"AttackFigure/body","property":"position.y","keys":[[0,-1.2],[0.3,0.35],[0.6,0.35],[1.0,-1.2]]},{"path":"AttackFigure/body/mouth","property":"scale.y","keys":[[0,0.2],[0.3,1.0],[0.55,1.0],[0.6,0.1],[1.0,0.1]]}],"events":[{"time":0.6,"function":"OnEat"},{"time":1.0,"function":"OnEndAttack"}]}},"states":[{"name":"DIG","clip":"dig"},{"name":"ATTACK","clip":"attack"}],"defaultState":"DIG","transitions":[{"from":"any","to":"ATTACK","conditions":[{"parameter":"triggerAttack","mode":"if"}],"canTransitionToSelf":false},{"from":"ATTACK","to":"DIG","hasExitTime":true,"exitTime":1,"conditions":[]}]})json";

// The default state is FLY, so a moth beats its wings until "fly" is set to false. One beat lasts
// 0.16 s: the wings' height goes from 1 down to 0.15 at 0.08 s and back to 1, so the loop closes
// without a jump. At rest two equal keys hold the wings at 0.45.
constexpr const char* kMoth =
    R"json({"name":"moth","parameters":[{"name":"fly","type":"bool"}],"clips":{"rest":{"length":1.0,"loop":true,"curves":[{"path":"wings","property":"scale.y","keys":[[0,0.45],[1,0.45]]}],"events":[]},"fly":{"length":0.16,"loop":true,"curves":[{"path":"wings","property":"scale.y","keys":[[0,1],[0.08,0.15],[0.16,1]]}],"events":[]}},"states":[{"name":"REST","clip":"rest"},{"name":"FLY","clip":"fly"}],"defaultState":"FLY","transitions":[{"from":"REST","to":"FLY","conditions":[{"parameter":"fly","mode":"if"}]},{"from":"FLY","to":"REST","conditions":[{"parameter":"fly","mode":"ifNot"}]}]})json";

// Touches the floor at 0.3 s, ends at 1.0 s.
constexpr const char* kRayo =
    R"json({"name":"rayo","parameters":[{"name":"triggerRay","type":"trigger"}],"clips":{"waiting":{"length":0.8,"loop":true,"curves":[{"path":"Bolt/cloud","property":"color.a","keys":[[0,0.75],[0.4,1],[0.8,0.75]]},{"path":"Bolt/bolt","property":"scale.y","keys":[[0,0],[0.8,0]]},{"path":"Bolt/flash","property":"color.a","keys":[[0,0],[0.8,0]]}],"events":[]},"ray":{"length":1.0,"loop":false,"curves":[{"path":"Bolt/bolt","property":"scale.y","keys":[[0,0],[0.3,1],[1.0,1]]},{"path":"Bolt/bolt","property":"color.a","keys":[[0,1],[0.6,1],[1.0,0]]},{"path":"Bolt/flash","property":"color.a","keys":[[0,0],[0.29,0],[0.3,1],[1.0,0]]},{"path":"Bolt/cloud","property":"color.a","keys":[[0,1],[1.0,0.3]]}],"events":[{"time":0.3,"function":"OnLightningTouchesFloor"},{"time":1.0,"function":"OnLightningEnd"}]}},"states":[{"name":"WAITING","clip":"waiting"},{"name":"RAY","clip":"ray"}],"defaultState":"WAITING","transitions":[{"from":"any","to":"RAY","conditions":[{"parameter":"triggerRay","mode":"if"}],"canTransitionToSelf":false},{"from":"RAY","to":"WAITING","hasExitTime":true,"exitTime":1,"conditions":[]}]})json";

// A text that cannot be read is logged, and whatever controller the result carries is still
// returned, so the log line is the only sign given here.
std::shared_ptr<const engine::AnimatorController> Read(const char* text) {
  auto read = engine::ReadAnimatorController(text);
  if (!read) spdlog::error("[HazardLooks] {}", read.error);
  return read.controller;
}

}  // namespace

// The static is filled on the first call and kept until the program ends. A failed read is kept
// too: it is logged once and not tried again.
std::shared_ptr<const engine::AnimatorController> TopotaAnimatorController() {
  static const auto controller = Read(kTopota);
  return controller;
}

// Every moth has an animator of its own, but they all share this one parsed controller.
std::shared_ptr<const engine::AnimatorController> MothAnimatorController() {
  static const auto controller = Read(kMoth);
  return controller;
}

// The event names in this text are the strings RayoLook listens for; renaming them on one side
// alone would leave its listeners uncalled.
std::shared_ptr<const engine::AnimatorController> RayoAnimatorController() {
  static const auto controller = Read(kRayo);
  return controller;
}

}  // namespace sprigel::presentation
