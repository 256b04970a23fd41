/*
 * Builds the state machines that animate the body of turnips and pets. Each begins as a JSON text
 * with the states for birth, walking, offence and death; WithGestures parses it and adds the
 * clips, parameters, states and transitions of the gestures, and Read turns the result into a
 * controller for the engine. Most of the gestures come from tables whose rows tie a state to a
 * clip and a number, and are entered by a trigger together with that number. Each controller is
 * built on first request and then shared.
 */
#include "presentation/character_animator_data.hpp"

#include "engine/anim/animator_json.hpp"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace sprigel::presentation {

namespace {

// A bool parameter shared by all the gesture tables: while it is true, a gesture that has a second
// variant moves on to it.
constexpr const char* kLastAnim1 = "last_anim_1";
// Added to the first state's name, so the second hug is I_HUG_2.
constexpr const char* kSecondVariant = "_2";

// The machine starts in IDLE and no transition leads to PREBORN, so an unborn character must be
// put there directly; the birth trigger then takes it through BIRTH to IDLE, while bornLook goes
// to IDLE from any state. Walk and run may both be set: WALK then passes to RUN, and RUN falls
// back to WALK when run is cleared and walk still holds. The clips for birth, offence and death
// call their handlers at their last moment, so changing a length means moving its event too.
constexpr const char* kTurnip =
    R"json({"name":"turnip","parameters":[{"name":"walk","type":"bool"},{"name":"run","type":"bool"},{"name":"waiting","type":"bool"},{"name":"birth","type":"trigger"},{"name":"bornLook","type":"trigger"},{"name":"die","type":"trigger"},{"name":"offend","type":"trigger"}],"clips":{"preborn":{"length":1.0,"loop":true,"curves":[{"path":"body","property":"scale.y","keys":[[0,0.3],[1,0.3]]}],"events":[]},"birth":{"length":2.0,"loop":false,"curves":[{"path":"body","property":"scale.y","keys":[[0,0.3],[1.4,1.15],[2.0,1.0]]},{"path":"body","property":"position.y","keys":[[0,-0.4],[1.4,0.1],[2.0,0]]}],"events":[{"time":2.0,"function":"OnBirthEnded"}]},"idle":{"length":2.0,"loop":true,"curves":[{"path":"body","property":"scale.y","keys":[[0,1],[1,1.03],[2,1]]}],"events":[]},"walk":{"length":0.8,"loop":true,"curves":[{"path":"body","property":"position.y","keys":[[0,0],[0.2,0.06],[0.4,0],[0.6,0.06],[0.8,0]]}],"events":[]},"run":{"length":0.5,"loop":true,"curves":[{"path":"body","property":"position.y","keys":[[0,0],[0.125,0.12],[0.25,0],[0.375,0.12],[0.5,0]]},{"path":"body","property":"rotation.z","keys":[[0,-6],[0.5,-6]]}],"events":[]},"waiting":{"length":1.2,"loop":true,"curves":[{"path":"body","property":"rotation.z","keys":[[0,-4],[0.6,4],[1.2,-4]]}],"events":[]},"offend":{"length":1.0,"loop":false,"curves":[{"path":"body","property":"scale.x","keys":[[0,1],[0.3,1.2],[1.0,1]]}],"events":[{"time":1.0,"function":"OnOffendEnded"}]},"death":{"length":1.5,"loop":false,"curves":[{"path":"body","property":"rotation.z","keys":[[0,0],[1.5,90]]},{"path":"body","property":"position.y","keys":[[0,0],[1.5,-0.3]]}],"events":[{"time":1.5,"function":"OnDeathEnded"}]}},"states":[{"name":"PREBORN","clip":"preborn"},{"name":"BIRTH","clip":"birth"},{"name":"IDLE","clip":"idle"},{"name":"WALK","clip":"walk"},{"name":"RUN","clip":"run"},{"name":"WAITING","clip":"waiting"},{"name":"OFFEND","clip":"offend"},{"name":"DEATH","clip":"death"}],"defaultState":"IDLE","transitions":[{"from":"any","to":"DEATH","conditions":[{"parameter":"die","mode":"if"}],"canTransitionToSelf":false},{"from":"PREBORN","to":"BIRTH","conditions":[{"parameter":"birth","mode":"if"}]},{"from":"any","to":"IDLE","conditions":[{"parameter":"bornLook","mode":"if"}],"canTransitionToSelf":false},{"from":"BIRTH","to":"IDLE","hasExitTime":true,"exitTime":1,"conditions":[]},{"from":"OFFEND","to":"IDLE","hasExitTime":true,"exitTime":1,"conditions":[]},{"from":"IDLE","to":"OFFEND","conditions":[{"parameter":"offend","mode":"if"}]},{"from":"WALK","to":"OFFEND","conditions":[{"parameter":"offend","mode":"if"}]},{"from":"RUN","to":"OFFEND","conditions":[{"parameter":"offend","mode":"if"}]},{"from":"IDLE","to":"WALK","duration":0.1,"conditions":[{"parameter":"walk","mode":"if"}]},{"from":"WALK","to":"IDLE","duration":0.1,"conditions":[{"parameter":"walk","mode":"ifNot"},{"parameter":"run","mode":"ifNot"}]},{"from":"WALK","to":"RUN","duration":0.1,"conditions":[{"parameter":"run","mode":"if"}]},{"from":"IDLE","to":"RUN","duration":0.1,"conditions":[{"parameter":"run","mode":"if"}]},{"from":"RUN","to":"WALK","duration":0.1,"conditions":[{"parameter":"run","mode":"ifNot"},{"parameter":"walk","mode":"if"}]},{"from":"RUN","to":"IDLE","duration":0.1,"conditions":[{"parameter":"run","mode":"ifNot"},{"parameter":"walk","mode":"ifNot"}]},{"from":"IDLE","to":"WAITING","conditions":[{"parameter":"waiting","mode":"if"}]},{"from":"WAITING","to":"IDLE","conditions":[{"parameter":"waiting","mode":"ifNot"}]}]})json";

// Matches the turnip's machine except for waiting, which has no parameter, clip or state here.
// IDLE, OFFEND and the offend trigger must keep these names in both texts, because AddActExits
// points to them.
constexpr const char* kPet =
    R"json({"name":"pet","parameters":[{"name":"walk","type":"bool"},{"name":"run","type":"bool"},{"name":"birth","type":"trigger"},{"name":"bornLook","type":"trigger"},{"name":"die","type":"trigger"},{"name":"offend","type":"trigger"}],"clips":{"preborn":{"length":1.0,"loop":true,"curves":[{"path":"body","property":"scale.y","keys":[[0,0.3],[1,0.3]]}],"events":[]},"birth":{"length":2.0,"loop":false,"curves":[{"path":"body","property":"scale.y","keys":[[0,0.3],[1.4,1.15],[2.0,1.0]]},{"path":"body","property":"position.y","keys":[[0,-0.4],[1.4,0.1],[2.0,0]]}],"events":[{"time":2.0,"function":"OnBirthEnded"}]},"idle":{"length":2.0,"loop":true,"curves":[{"path":"body","property":"scale.y","keys":[[0,1],[1,1.03],[2,1]]}],"events":[]},"walk":{"length":0.8,"loop":true,"curves":[{"path":"body","property":"position.y","keys":[[0,0],[0.2,0.06],[0.4,0],[0.6,0.06],[0.8,0]]}],"events":[]},"run":{"length":0.5,"loop":true,"curves":[{"path":"body","property":"position.y","keys":[[0,0],[0.125,0.12],[0.25,0],[0.375,0.12],[0.5,0]]},{"path":"body","property":"rotation.z","keys":[[0,-6],[0.5,-6]]}],"events":[]},"offend":{"length":1.0,"loop":false,"curves":[{"path":"body","property":"scale.x","keys":[[0,1],[0.3,1.2],[1.0,1]]}],"events":[{"time":1.0,"function":"OnOffendEnded"}]},"death":{"length":1.5,"loop":false,"curves":[{"path":"body","property":"rotation.z","keys":[[0,0],[1.5,90]]},{"path":"body","property":"position.y","keys":[[0,0],[1.5,-0.3]]}],"events":[{"time":1.5,"function":"OnDeathEnded"}]}},"states":[{"name":"PREBORN","clip":"preborn"},{"name":"BIRTH","clip":"birth"},{"name":"IDLE","clip":"idle"},{"name":"WALK","clip":"walk"},{"name":"RUN","clip":"run"},{"name":"OFFEND","clip":"offend"},{"name":"DEATH","clip":"death"}],"defaultState":"IDLE","transitions":[{"from":"any","to":"DEATH","conditions":[{"parameter":"die","mode":"if"}],"canTransitionToSelf":false},{"from":"PREBORN","to":"BIRTH","conditions":[{"parameter":"birth","mode":"if"}]},{"from":"any","to":"IDLE","conditions":[{"parameter":"bornLook","mode":"if"}],"canTransitionToSelf":false},{"from":"BIRTH","to":"IDLE","hasExitTime":true,"exitTime":1,"conditions":[]},{"from":"OFFEND","to":"IDLE","hasExitTime":true,"exitTime":1,"conditions":[]},{"from":"IDLE","to":"OFFEND","conditions":[{"parameter":"offend","mode":"if"}]},{"from":"WALK","to":"OFFEND","conditions":[{"parameter":"offend","mode":"if"}]},{"from":"RUN","to":"OFFEND","conditions":[{"parameter":"offend","mode":"if"}]},{"from":"IDLE","to":"WALK","duration":0.1,"conditions":[{"parameter":"walk","mode":"if"}]},{"from":"WALK","to":"IDLE","duration":0.1,"conditions":[{"parameter":"walk","mode":"ifNot"},{"parameter":"run","mode":"ifNot"}]},{"from":"WALK","to":"RUN","duration":0.1,"conditions":[{"parameter":"run","mode":"if"}]},{"from":"IDLE","to":"RUN","duration":0.1,"conditions":[{"parameter":"run","mode":"if"}]},{"from":"RUN","to":"WALK","duration":0.1,"conditions":[{"parameter":"run","mode":"ifNot"},{"parameter":"walk","mode":"if"}]},{"from":"RUN","to":"IDLE","duration":0.1,"conditions":[{"parameter":"run","mode":"ifNot"},{"parameter":"walk","mode":"ifNot"}]}]})json";

using nlohmann::json;

using Keys = std::initializer_list<std::pair<float, float>>;
// One animated property of the body with its keys as pairs of seconds and value. An
// initializer_list does not own its elements, so a Curve is for handing straight to Clip and not
// for storing.
struct Curve {
  const char* property;
  Keys keys;
};

// Makes a clip that plays once, in the same layout as the clips of the JSON texts. Keys are given
// in rising time within the length. A curve may stop early when it is back at rest, as the scale
// of g_peek does at 1.2 of 1.5 seconds.
json Clip(float length, std::initializer_list<Curve> curves, const char* endEvent = nullptr) {
  json clip{{"length", length}, {"loop", false}, {"curves", json::array()}, {"events", json::array()}};
  for (const Curve& c : curves) {
    json keys = json::array();
    // As t is a number and keys an array, the braces append a pair such as [0.4, 1.08] and not an
    // object.
    for (const auto& [t, v] : c.keys) keys.push_back({t, v});
    clip["curves"].push_back({{"path", "body"}, {"property", c.property}, {"keys", keys}});
  }
  // The event sits at the very end of the clip. Without a name the clip keeps an empty list of
  // events.
  if (endEvent != nullptr) clip["events"].push_back({{"time", length}, {"function", endEvent}});
  return clip;
}

// The body's moves while acting: the arms are posed by the look.
void AddGestureClips(json& clips) {
  // The g_ clips last 1.5 seconds and the r_ clips 1 second, so a turnip and a pet that start an
  // interaction together finish together even with different clips. All of them start and end at
  // rest, scale 1 and position and rotation 0, so the return to IDLE shows no jump. Here the body
  // grows 8% wider as it gets 5% flatter, and holds that from 0.4 to 1.1 seconds.
  clips["g_squeeze"] = Clip(1.5f, {{"scale.x", {{0, 1}, {0.4f, 1.08f}, {1.1f, 1.08f}, {1.5f, 1}}},
                                   {"scale.y", {{0, 1}, {0.4f, 0.95f}, {1.1f, 0.95f}, {1.5f, 1}}}});
  clips["g_tiptoe"] = Clip(1.5f, {{"position.y", {{0, 0}, {0.4f, 0.07f}, {1.1f, 0.07f}, {1.5f, 0}}}});
  // Two equal hops; the body is flattest at 0.4 and 0.8 seconds, just as it lands.
  clips["g_hop"] =
      Clip(1.5f, {{"position.y", {{0, 0}, {0.2f, 0.16f}, {0.4f, 0}, {0.6f, 0.16f}, {0.8f, 0}, {1.5f, 0}}},
                  {"scale.y", {{0, 1}, {0.4f, 0.92f}, {0.5f, 1}, {0.8f, 0.92f}, {0.9f, 1}}}});
  // A short crouch to -0.04 comes before the first leap. The body stretches to 1.08 on the way up
  // and flattens to 0.9 on landing at 0.6 and 1.1 seconds, so the keys of both curves have to be
  // moved together.
  clips["g_jump"] = Clip(
      1.5f, {{"position.y",
              {{0, 0}, {0.1f, -0.04f}, {0.35f, 0.38f}, {0.6f, 0}, {0.85f, 0.38f}, {1.1f, 0}, {1.5f, 0}}},
             {"scale.y",
              {{0, 1}, {0.1f, 0.88f}, {0.3f, 1.08f}, {0.6f, 0.9f}, {0.8f, 1.08f}, {1.1f, 0.9f}, {1.3f, 1}}}});
  // One slow swing to each side, with a quarter of the clip, 0.375 seconds, for each part.
  clips["g_sway"] = Clip(1.5f, {{"rotation.z", {{0, 0}, {0.375f, 5}, {0.75f, 0}, {1.125f, -5}, {1.5f, 0}}}});
  // The body rises at each lean to 7 degrees and is down at each lean to -7, which keeps both
  // curves on one beat.
  clips["g_woo"] = Clip(
      1.5f, {{"rotation.z", {{0, 0}, {0.25f, 7}, {0.5f, -7}, {0.75f, 7}, {1.0f, -7}, {1.25f, 7}, {1.5f, 0}}},
             {"position.y",
              {{0, 0}, {0.25f, 0.06f}, {0.5f, 0}, {0.75f, 0.06f}, {1.0f, 0}, {1.25f, 0.06f}, {1.5f, 0}}}});
  // Changes side every 0.1 seconds, which makes five full shakes a second, while the body stays
  // slightly sunken from 0.3 to 1.2 seconds.
  clips["g_shake"] = Clip(1.5f, {{"position.x",
                                  {{0, 0},
                                   {0.1f, 0.025f},
                                   {0.2f, -0.025f},
                                   {0.3f, 0.025f},
                                   {0.4f, -0.025f},
                                   {0.5f, 0.025f},
                                   {0.6f, -0.025f},
                                   {0.7f, 0.025f},
                                   {0.8f, -0.025f},
                                   {0.9f, 0.025f},
                                   {1.0f, -0.025f},
                                   {1.1f, 0.025f},
                                   {1.2f, -0.025f},
                                   {1.5f, 0}}},
                                 {"scale.y", {{0, 1}, {0.3f, 0.94f}, {1.2f, 0.94f}, {1.5f, 1}}}});
  // Sinking and flattening share their keys at 0.3 and 1.2 seconds, so they read as one move down
  // and one up; the rocking fills the time between.
  clips["g_kneel"] = Clip(
      1.5f, {{"position.y", {{0, 0}, {0.3f, -0.1f}, {1.2f, -0.1f}, {1.5f, 0}}},
             {"scale.y", {{0, 1}, {0.3f, 0.88f}, {1.2f, 0.88f}, {1.5f, 1}}},
             {"rotation.z", {{0, 0}, {0.3f, 3}, {0.5f, -3}, {0.7f, 3}, {0.9f, -3}, {1.1f, 3}, {1.5f, 0}}}});
  // The lean is uneven, 5 degrees one way and 3 the other, and the body bounces on the first three
  // of the wider leans.
  clips["g_laugh"] = Clip(1.5f, {{"rotation.z",
                                  {{0, 0},
                                   {0.15f, 5},
                                   {0.3f, -3},
                                   {0.45f, 5},
                                   {0.6f, -3},
                                   {0.75f, 5},
                                   {0.9f, -3},
                                   {1.05f, 5},
                                   {1.5f, 0}}},
                                 {"position.y",
                                  {{0, 0},
                                   {0.15f, 0.04f},
                                   {0.3f, 0},
                                   {0.45f, 0.04f},
                                   {0.6f, 0},
                                   {0.75f, 0.04f},
                                   {0.9f, 0},
                                   {1.5f, 0}}}});
  // Swells to 1.07 in the first half second, then sinks to 0.9 before it recovers.
  clips["g_sigh"] = Clip(1.5f, {{"scale.y", {{0, 1}, {0.5f, 1.07f}, {1.0f, 0.9f}, {1.5f, 1}}}});
  // Ducks until 0.75 seconds, then springs up. The position key of 0 at 0.8 holds the body down;
  // without it the body would drift upwards from the very start.
  clips["g_peek"] = Clip(1.5f, {{"scale.y", {{0, 1}, {0.75f, 0.9f}, {0.9f, 1.12f}, {1.2f, 1}}},
                                {"position.y", {{0, 0}, {0.8f, 0}, {0.95f, 0.14f}, {1.15f, 0}}}});
  // Three equal beats at 0.15, 0.45 and 0.75 seconds, then a smaller one at 1.0. Both ROCK_LEFT
  // and ROCK_RIGHT play it.
  clips["g_fist"] = Clip(1.5f, {{"position.y",
                                 {{0, 0},
                                  {0.15f, 0.05f},
                                  {0.3f, 0},
                                  {0.45f, 0.05f},
                                  {0.6f, 0},
                                  {0.75f, 0.05f},
                                  {0.9f, 0},
                                  {1.0f, 0.03f},
                                  {1.5f, 0}}}});
  // Several r_ clips serve more than one row of the tables, so a change here shows in each: this
  // one is played for R_GRATITUDE and for C_SORRY, and r_anger for R_ANGER, C_OFFEND and C_ANGER.
  clips["r_bow"] = Clip(1, {{"scale.y", {{0, 1}, {0.3f, 0.88f}, {0.7f, 0.88f}, {1, 1}}},
                            {"position.y", {{0, 0}, {0.3f, -0.04f}, {0.7f, -0.04f}, {1, 0}}}});
  clips["r_no"] =
      Clip(1, {{"rotation.z", {{0, 0}, {0.15f, -7}, {0.35f, 7}, {0.55f, -7}, {0.75f, 7}, {1, 0}}}});
  // The second hop reaches 0.1 against 0.22 for the first, so the joy dies down before the clip
  // ends.
  clips["r_happy"] =
      Clip(1, {{"position.y", {{0, 0}, {0.25f, 0.22f}, {0.5f, 0}, {0.7f, 0.1f}, {0.9f, 0}, {1, 0}}},
               {"scale.y", {{0, 1}, {0.08f, 0.9f}, {0.25f, 1.08f}, {0.5f, 0.94f}, {0.7f, 1.04f}, {1, 1}}}});
  clips["r_sad"] = Clip(1, {{"scale.y", {{0, 1}, {0.3f, 0.9f}, {0.8f, 0.9f}, {1, 1}}},
                            {"rotation.z", {{0, 0}, {0.3f, 3}, {0.8f, 3}, {1, 0}}}});
  // A quicker and smaller tremble than g_shake, changing side every 0.08 seconds; it is also the
  // body's move for C_CRY.
  clips["r_afraid"] = Clip(1, {{"position.x",
                                {{0, 0},
                                 {0.08f, 0.02f},
                                 {0.16f, -0.02f},
                                 {0.24f, 0.02f},
                                 {0.32f, -0.02f},
                                 {0.4f, 0.02f},
                                 {0.48f, -0.02f},
                                 {0.56f, 0.02f},
                                 {0.64f, -0.02f},
                                 {0.72f, 0.02f},
                                 {0.8f, -0.02f},
                                 {1, 0}}},
                               {"scale.y", {{0, 1}, {0.2f, 0.9f}, {0.8f, 0.9f}, {1, 1}}}});
  clips["r_anger"] =
      Clip(1, {{"scale.x", {{0, 1}, {0.2f, 1.12f}, {0.8f, 1.12f}, {1, 1}}},
               {"position.y", {{0, 0}, {0.1f, 0.06f}, {0.2f, 0}, {0.45f, 0.06f}, {0.55f, 0}, {1, 0}}}});
  clips["r_shrug"] = Clip(1, {{"position.y", {{0, 0}, {0.3f, 0.05f}, {0.7f, 0.05f}, {1, 0}}},
                              {"rotation.z", {{0, 0}, {0.3f, -4}, {0.7f, -4}, {1, 0}}}});
  // Jolts for 0.35 seconds, then falls between 0.6 and 1.5. The zero keys at 0.6 keep the body
  // upright until then; without them it would tip over from the first frame. It does not return to
  // rest but ends in the pose of the plain death clip, turned by 90 degrees and lowered by 0.3,
  // and calls the same handler at the same 1.5 seconds.
  clips["deathLightning"] = Clip(1.5f,
                                 {{"position.x",
                                   {{0, 0},
                                    {0.05f, 0.05f},
                                    {0.1f, -0.05f},
                                    {0.15f, 0.05f},
                                    {0.2f, -0.05f},
                                    {0.25f, 0.05f},
                                    {0.3f, -0.05f},
                                    {0.35f, 0}}},
                                  {"scale.y", {{0, 1}, {0.1f, 1.2f}, {0.35f, 1.15f}, {0.6f, 1}}},
                                  {"rotation.z", {{0, 0}, {0.6f, 0}, {1.5f, 90}}},
                                  {"position.y", {{0, 0}, {0.6f, 0}, {1.5f, -0.3f}}}},
                                 "OnDeathEnded");
}

// Who plays a second variant of a gesture, alternating with the first by "last_anim_1".
enum class Variant { None, Both, Turnip, Pet };

// One row of the tables below, from which AddActs makes a state, or two when the character has the
// second variant.
struct Gesture {
  const char* state;
  const char* clip;
  // Compared for equality with the table's int parameter, so it must be unique within its table
  // and agree with the number set by whoever fires the trigger.
  int value;
  Variant variant = Variant::None;
  // Required wherever a variant is named, since the second state plays it. The interactions of
  // pets pass over it and use g_sway.
  const char* variantClip = nullptr;
};

// Which body move goes with each interaction, reaction and counter-reaction.
constexpr Gesture kInteractionClips[] = {{"I_HUG", "g_squeeze", 1, Variant::Both, "g_sway"},
                                         {"I_HAND_IN_HAND", "g_hop", 3},
                                         {"I_HEAD_CARESS", "g_sway", 4},
                                         {"I_SHOULDER_PAT", "g_sway", 5},
                                         {"I_KISS", "g_tiptoe", 6},
                                         {"I_BACK_CARESS", "g_sway", 7},
                                         {"I_CRY", "g_shake", 8},
                                         {"I_PEEKABOO", "g_peek", 9},
                                         {"I_PLAY", "g_hop", 10},
                                         {"I_CHAT", "g_sway", 11, Variant::Both, "g_laugh"},
                                         {"I_JOKE", "g_laugh", 12},
                                         {"I_RELIEF", "g_sigh", 13},
                                         {"I_HAND_SALUTE", "g_sway", 14, Variant::Both, "g_hop"},
                                         {"I_JUMP_ARMS_UP", "g_jump", 15},
                                         {"I_HIGH_FIVE", "g_hop", 16},
                                         {"I_WOO", "g_woo", 17},
                                         {"I_WHISTLE", "g_sway", 18},
                                         {"I_CRY_DEAD", "g_kneel", 19}};
// The two variants here belong to one kind each: a pet's denial can turn into a shrug, and a
// turnip's gratitude into the happy hops.
constexpr Gesture kReactionClips[] = {
    {"R_SAD", "r_sad", 1},     {"R_AFRAID", "r_afraid", 2},
    {"R_HAPPY", "r_happy", 3}, {"R_DENIAL", "r_no", 4, Variant::Pet, "r_shrug"},
    {"R_ANGER", "r_anger", 5}, {"R_GRATITUDE", "r_bow", 6, Variant::Turnip, "r_happy"}};
// Numbers start at 0 here, so the number alone cannot tell that a counter-reaction was asked for;
// the trigger does. No row has a second variant.
constexpr Gesture kCounterReactionClips[] = {{"C_INDIFFERENCE", "r_shrug", 0},
                                             {"C_OFFEND", "r_anger", 1},
                                             {"C_SORRY", "r_bow", 2},
                                             {"C_CRY", "r_afraid", 3},
                                             {"C_ANGER", "r_anger", 4}};

// Conditions refer to parameters by name, so each name used in one needs an entry, either from
// here or from the base text. The types in use are bool, int and trigger.
void AddParameter(json& machine, const char* name, const char* type) {
  machine["parameters"].push_back({{"name", name}, {"type", type}});
}

// Gives an acting state its two ways out. Both OFFEND and the offend trigger come from the base
// text.
void AddActExits(json& machine, const char* state) {
  // A character taken by offence leaves what it was acting out: the offence's end drives the rules.
  machine["transitions"].push_back(
      {{"from", state},
       {"to", "OFFEND"},
       {"conditions", json::array({{{"parameter", "offend"}, {"mode", "if"}}})}});
  // Leaves when the clip has played once to its end, blending for 0.15 seconds. It goes to IDLE
  // even for a character that should be walking; the base transitions then lead on to WALK or RUN.
  machine["transitions"].push_back({{"from", state},
                                    {"to", "IDLE"},
                                    {"hasExitTime", true},
                                    {"exitTime", 1},
                                    {"duration", 0.15},
                                    {"conditions", json::array()}});
}

// Starting from "any" lets an act interrupt whatever is playing, and as it may also lead to
// itself, asking for the same act again starts it afresh. The conditions should therefore include
// a trigger, which is used up: a lasting condition would restart the state over and over.
void AddActState(json& machine, const char* state, const char* clip, json conditions) {
  machine["states"].push_back({{"name", state}, {"clip", clip}});
  machine["transitions"].push_back({{"from", "any"},
                                    {"to", state},
                                    {"duration", 0.1},
                                    {"canTransitionToSelf", true},
                                    {"conditions", std::move(conditions)}});
  AddActExits(machine, state);
}

// Both suits either kind, Turnip and Pet just their own, and None matches neither: R_GRATITUDE has
// a second variant for a turnip and none for a pet.
bool HasVariant(const Gesture& g, bool pet) {
  return g.variant == Variant::Both || g.variant == (pet ? Variant::Pet : Variant::Turnip);
}

// Adds one table with its two parameters. For a turnip, triggerInteraction with interaction at 6
// enters I_KISS and plays g_tiptoe; a pet enters the same state but plays g_hop. State names are
// the same for both kinds, so code that asks for a state by name need not tell them apart.
void AddActs(json& machine, const char* trigger, const char* parameter, std::span<const Gesture> acts,
             bool pet) {
  AddParameter(machine, parameter, "int");
  AddParameter(machine, trigger, "trigger");
  for (const Gesture& g : acts) {
    // A pet hops through every interaction (its second variant sways).
    const bool interaction = std::string_view(parameter) == "interaction";
    // Reactions and counter-reactions keep the table's clip for pets too.
    const char* clip = pet && interaction ? "g_hop" : g.clip;
    // Both must hold at once. The number has to be right by the time the trigger is seen, or the
    // act of the previous number starts.
    json conditions = json::array({{{"parameter", trigger}, {"mode", "if"}},
                                   {{"parameter", parameter}, {"mode", "equals"}, {"threshold", g.value}}});
    AddActState(machine, g.state, clip, std::move(conditions));
    if (!HasVariant(g, pet)) continue;
    // The second variant is reached from the first as soon as the switch says so: checked only while
    // the first plays, so a variant costs nothing to the others' frames.
    const std::string second = std::string(g.state) + kSecondVariant;
    // A pet's I_HUG_2 plays g_sway as its I_HUG plays g_hop. The machine stores its own copy of
    // the name, so the local string may go when the loop moves on.
    machine["states"].push_back({{"name", second}, {"clip", pet && interaction ? "g_sway" : g.variantClip}});
    machine["transitions"].push_back(
        {{"from", g.state},
         {"to", second},
         {"conditions", json::array({{{"parameter", kLastAnim1}, {"mode", "if"}}})}});
    // The second state needs exits of its own, or a character would stay in it. AddActState is not
    // used for it, since that would also open a way in from "any" and bypass the switch.
    AddActExits(machine, second.c_str());
  }
}

// Parses the text anew on each call, so the additions for one kind do not reach the other. The
// base must already hold clips, parameters, states and transitions, which the helpers extend;
// malformed text makes json::parse throw.
json WithGestures(const char* base, bool pet) {
  json machine = json::parse(base);
  AddGestureClips(machine["clips"]);
  // Declared once here because the variants of all the tables test the same switch.
  AddParameter(machine, kLastAnim1, "bool");
  AddActs(machine, "triggerInteraction", "interaction", kInteractionClips, pet);
  AddActs(machine, "triggerReaction", "reaction", kReactionClips, pet);
  AddActs(machine, "triggerCounterReaction", "counterReaction", kCounterReactionClips, pet);
  for (const char* side : {"triggerRockLeft", "triggerRockRight"}) {
    AddParameter(machine, side, "trigger");
    // The two sides are separate states with one clip, told apart by their triggers alone and with
    // no number to match.
    AddActState(machine, std::string_view(side) == "triggerRockLeft" ? "ROCK_LEFT" : "ROCK_RIGHT", "g_fist",
                json::array({{{"parameter", side}, {"mode", "if"}}}));
  }
  // A greeting's answer, the grown-up's and the child's.
  if (!pet) {
    // Pets get neither these triggers nor the states. The two answers differ in vigour: g_hop
    // rises by 0.16 and g_jump by 0.38.
    for (const auto& [trigger, state, clip] :
         {std::tuple{"triggerHiFriendResponse", "HI_FRIEND_RESPONSE", "g_hop"},
          std::tuple{"triggerHiFriendResponseChild", "HI_FRIEND_RESPONSE_CHILD", "g_jump"}}) {
      AddParameter(machine, trigger, "trigger");
      AddActState(machine, state, clip, json::array({{{"parameter", trigger}, {"mode", "if"}}}));
    }
  }
  AddParameter(machine, "dieLightning", "trigger");
  // Written out instead of using AddActState, which would add the exits to OFFEND and IDLE and
  // bring the body back up when the clip ends. With no transition to itself, a second trigger does
  // not replay the fall or call OnDeathEnded again.
  machine["states"].push_back({{"name", "DEATH_LIGHTNING"}, {"clip", "deathLightning"}});
  machine["transitions"].push_back(
      {{"from", "any"},
       {"to", "DEATH_LIGHTNING"},
       {"canTransitionToSelf", false},
       {"conditions", json::array({{{"parameter", "dieLightning"}, {"mode", "if"}}})}});
  return machine;
}

// A machine the reader rejects is logged and not thrown; the caller receives whatever controller
// came with the result.
std::shared_ptr<const engine::AnimatorController> Read(const json& machine) {
  auto read = engine::ReadAnimatorControllerJson(machine);
  if (!read) spdlog::error("[CharacterLook] {}", read.error);
  return read.controller;
}

}  // namespace

// The static is set up on the first call, once even if several threads ask together, and every
// later call gets the same controller. A failed read is kept as well and is not tried again.
std::shared_ptr<const engine::AnimatorController> TurnipAnimatorController() {
  static const auto controller = Read(WithGestures(kTurnip, false));
  return controller;
}

// Passing true selects the pet's hopping and swaying interactions and its own variants, and leaves
// out the answers to a greeting.
std::shared_ptr<const engine::AnimatorController> PetAnimatorController() {
  static const auto controller = Read(WithGestures(kPet, true));
  return controller;
}

}  // namespace sprigel::presentation
