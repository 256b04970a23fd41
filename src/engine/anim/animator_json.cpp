/*
 * Reads animator controllers and single clips from JSON, strictly: a wrong type, an unknown word
 * or a bad number stops the read with a message saying where. The inner readers pass a "where"
 * path down as they descend and throw on the first problem, and the public functions at the end
 * catch that and hand back an error text with no object. A controller is read in the order
 * parameters, clips, states, transitions, then finalised, so a controller that is returned has its
 * indices resolved.
 */
#include "engine/anim/animator_json.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>

namespace sprigel::engine {
namespace {

using nlohmann::json;

// Thrown inside the reader only; turned into the result's error.
struct BadData : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Being noreturn lets functions such as ParseType end in a call to it without a return value. Call
// it only beneath a public reader that catches.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw BadData(where + ": " + what);
}

// An explicit null counts as absent, so callers fall back to their default for both. The pointer
// refers into the document and is good only while that lives unchanged.
const json* Field(const json& object, const char* key) {
  const auto it = object.find(key);
  return it == object.end() || it->is_null() ? nullptr : &*it;
}

float Number(const json& object, const char* key, float fallback, const std::string& where) {
  const json* v = Field(object, key);
  if (v == nullptr) return fallback;
  if (!v->is_number()) Fail(where, std::string("'") + key + "' must be a number");
  const double d = v->get<double>();
  if (!std::isfinite(d)) Fail(where, std::string("'") + key + "' must be finite");
  return static_cast<float>(d);
}

// A number written as 3.0 is refused too, since the library stores it as floating point. Reading
// through 64 bits lets 3000000000 be reported as out of range instead of being wrapped into an
// int.
int Int(const json& object, const char* key, int fallback, const std::string& where) {
  const json* v = Field(object, key);
  if (v == nullptr) return fallback;
  if (!v->is_number_integer()) Fail(where, std::string("'") + key + "' must be a whole number");
  const auto i = v->get<std::int64_t>();
  if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
    Fail(where, std::string("'") + key + "' is out of range");
  }
  return static_cast<int>(i);
}

bool Bool(const json& object, const char* key, bool fallback, const std::string& where) {
  const json* v = Field(object, key);
  if (v == nullptr) return fallback;
  if (!v->is_boolean()) Fail(where, std::string("'") + key + "' must be true or false");
  return v->get<bool>();
}

std::string Text(const json& object, const char* key, const std::string& fallback, const std::string& where) {
  const json* v = Field(object, key);
  if (v == nullptr) return fallback;
  if (!v->is_string()) Fail(where, std::string("'") + key + "' must be a text");
  return v->get<std::string>();
}

const json& ObjectAt(const json& v, const std::string& where) {
  if (!v.is_object()) Fail(where, "must be an object");
  return v;
}

// Returns nullptr for an absent list, and the caller decides what that means: keys and states are
// required, while the other lists are simply taken as empty.
const json* ArrayField(const json& object, const char* key, const std::string& where) {
  const json* v = Field(object, key);
  if (v != nullptr && !v->is_array()) Fail(where, std::string("'") + key + "' must be a list");
  return v;
}

// A parameter without a "type" arrives here as an empty string and fails, so the type is
// mandatory.
AnimatorParameterType ParseType(const std::string& s, const std::string& where) {
  if (s == "bool") return AnimatorParameterType::Bool;
  if (s == "int") return AnimatorParameterType::Int;
  if (s == "float") return AnimatorParameterType::Float;
  if (s == "trigger") return AnimatorParameterType::Trigger;
  Fail(where, "unknown parameter type '" + s + "'");
}

ConditionMode ParseMode(const std::string& s, const std::string& where) {
  static const std::map<std::string, ConditionMode> modes{
      {"if", ConditionMode::If},           {"ifNot", ConditionMode::IfNot},
      {"greater", ConditionMode::Greater}, {"less", ConditionMode::Less},
      {"equals", ConditionMode::Equals},   {"notEqual", ConditionMode::NotEqual}};
  const auto it = modes.find(s);
  if (it == modes.end()) Fail(where, "unknown condition mode '" + s + "'");
  return it->second;
}

// Keys are kept in file order and must already be sorted. Nothing is sorted here; a key out of
// order is an error.
AnimationCurve ReadCurve(const json& j, const std::string& where) {
  ObjectAt(j, where);
  AnimationCurve curve;
  curve.path = Text(j, "path", "", where);
  const std::string property = Text(j, "property", "", where);
  const auto p = ParseAnimProperty(property);
  if (!p) Fail(where, "unknown property '" + property + "'");
  curve.property = *p;
  const std::string interp = Text(j, "interpolation", "linear", where);
  if (interp == "linear") {
    curve.interpolation = Interpolation::Linear;
  } else if (interp == "step") {
    curve.interpolation = Interpolation::Step;
  } else {
    Fail(where, "unknown interpolation '" + interp + "'");
  }
  const json* keys = ArrayField(j, "keys", where);
  if (keys == nullptr || keys->empty()) Fail(where, "needs at least one key");
  // Minus infinity lets the first key pass the order check. Only a smaller time fails, so times 0,
  // 0.5, 0.5 are accepted, which allows a jump at one instant, while 0.5, 0.2 is not.
  float last = -INFINITY;
  for (std::size_t i = 0; i < keys->size(); ++i) {
    const json& k = (*keys)[i];
    const std::string kw = where + ".keys[" + std::to_string(i) + "]";
    // The size is tested before k[0] is touched, so the order of these conditions matters.
    if (!k.is_array() || k.size() != 2 || !k[0].is_number()) Fail(kw, "must be [time, value]");
    Keyframe key;
    key.time = static_cast<float>(k[0].get<double>());
    // Tested after narrowing to float, so a time too large for a float is caught here as well.
    if (!std::isfinite(key.time) || key.time < 0.0f) Fail(kw, "time must be a number >= 0");
    if (key.time < last) Fail(kw, "keys must be in time order");
    last = key.time;
    // Sprite keys carry a name and leave the value alone; keys of every other property carry a
    // number, with true and false stored as 1 and 0.
    if (curve.property == AnimProperty::Sprite) {
      if (!k[1].is_string()) Fail(kw, "a sprite key's value must be a sprite name");
      key.name = k[1].get<std::string>();
    } else if (k[1].is_boolean()) {
      key.value = k[1].get<bool>() ? 1.0f : 0.0f;
    } else if (k[1].is_number() && std::isfinite(k[1].get<double>())) {
      key.value = static_cast<float>(k[1].get<double>());
    } else {
      Fail(kw, "value must be a finite number");
    }
    curve.keys.push_back(std::move(key));
  }
  return curve;
}

// The length is read and checked before the events because their times are measured against it.
std::shared_ptr<AnimationClip> ReadClip(const json& j, std::string name, const std::string& where) {
  ObjectAt(j, where);
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  clip->length = Number(j, "length", 1.0f, where);
  if (!(clip->length > 0.0f)) Fail(where, "'length' must be above 0");
  clip->loop = Bool(j, "loop", false, where);
  if (const json* curves = ArrayField(j, "curves", where)) {
    for (std::size_t i = 0; i < curves->size(); ++i) {
      clip->curves.push_back(ReadCurve((*curves)[i], where + ".curves[" + std::to_string(i) + "]"));
    }
  }
  if (const json* events = ArrayField(j, "events", where)) {
    for (std::size_t i = 0; i < events->size(); ++i) {
      const std::string ew = where + ".events[" + std::to_string(i) + "]";
      const json& e = ObjectAt((*events)[i], ew);
      AnimationEvent ev;
      ev.time = Number(e, "time", 0.0f, ew);
      // Both ends are allowed: in a clip of length 2, events at 0 and at 2 are accepted and one at
      // 2.1 is refused.
      if (ev.time < 0.0f || ev.time > clip->length) Fail(ew, "'time' must be inside the clip");
      ev.functionName = Text(e, "function", "", ew);
      if (ev.functionName.empty()) Fail(ew, "needs a 'function'");
      ev.stringParameter = Text(e, "string", "", ew);
      ev.intParameter = Int(e, "int", 0, ew);
      ev.floatParameter = Number(e, "float", 0.0f, ew);
      clip->events.push_back(std::move(ev));
    }
  }
  clip->Normalize();
  return clip;
}

// Clips are read before states because a state names its clip and gets the pointer straight away.
// References between states, transitions and parameters stay as names until Finalize, so a
// transition's target is not checked while it is being read.
std::shared_ptr<AnimatorController> ReadController(const json& root) {
  ObjectAt(root, "controller");
  auto c = std::make_shared<AnimatorController>();
  c->name = Text(root, "name", "", "controller");
  if (const json* params = ArrayField(root, "parameters", "controller")) {
    for (std::size_t i = 0; i < params->size(); ++i) {
      const std::string w = "parameters[" + std::to_string(i) + "]";
      const json& p = ObjectAt((*params)[i], w);
      AnimatorParameter param;
      param.name = Text(p, "name", "", w);
      param.type = ParseType(Text(p, "type", "", w), w);
      // A null default counts as none, so a trigger may carry "default": null but no other value.
      // For an int, 1.5 passes the general number test and is then refused by Int as not whole.
      if (const json* d = Field(p, "default")) {
        if (param.type == AnimatorParameterType::Bool) {
          param.defaultBool = Bool(p, "default", false, w);
        } else if (param.type == AnimatorParameterType::Trigger) {
          Fail(w, "a trigger has no default");
        } else if (!d->is_number()) {
          Fail(w, "'default' must be a number");
        } else if (param.type == AnimatorParameterType::Int) {
          param.defaultInt = Int(p, "default", 0, w);
        } else {
          param.defaultFloat = Number(p, "default", 0.0f, w);
        }
      }
      c->parameters.push_back(std::move(param));
    }
  }
  // States that name the same clip share one object; it is not copied per state.
  std::map<std::string, std::shared_ptr<AnimationClip>> clips;
  // Clips are an object keyed by name, not a list, so ArrayField does not apply.
  if (const json* cj = Field(root, "clips")) {
    if (!cj->is_object()) Fail("controller", "'clips' must be an object of clips by name");
    for (const auto& [name, value] : cj->items()) clips[name] = ReadClip(value, name, "clips." + name);
  }
  const json* states = ArrayField(root, "states", "controller");
  if (states == nullptr || states->empty()) Fail("controller", "needs 'states'");
  for (std::size_t i = 0; i < states->size(); ++i) {
    const std::string w = "states[" + std::to_string(i) + "]";
    const json& s = ObjectAt((*states)[i], w);
    AnimatorState state;
    state.name = Text(s, "name", "", w);
    state.tag = Text(s, "tag", "", w);
    state.speed = Number(s, "speed", 1.0f, w);
    state.speedParameter = Text(s, "speedParameter", "", w);
    state.writeDefaults = Bool(s, "writeDefaults", true, w);
    const std::string clip = Text(s, "clip", "", w);
    // Without a clip name the pointer stays null, which makes an empty state; a name that is not
    // found is an error.
    if (!clip.empty()) {
      const auto it = clips.find(clip);
      if (it == clips.end()) Fail(w, "no clip '" + clip + "'");
      state.clip = it->second;
    }
    if (const json* bs = ArrayField(s, "behaviours", w)) {
      for (const json& b : *bs) {
        if (!b.is_string()) Fail(w, "'behaviours' must be a list of names");
        state.behaviours.push_back(b.get<std::string>());
      }
    }
    c->states.push_back(std::move(state));
  }
  c->defaultState = Text(root, "defaultState", "", "controller");
  if (const json* ts = ArrayField(root, "transitions", "controller")) {
    for (std::size_t i = 0; i < ts->size(); ++i) {
      const std::string w = "transitions[" + std::to_string(i) + "]";
      const json& t = ObjectAt((*ts)[i], w);
      AnimatorTransition tr;
      tr.from = Text(t, "from", "", w);
      // "any" and a missing "from" both end up as the empty string that Finalize takes for any
      // state. A state named "any" can therefore be a destination but not a source.
      if (tr.from == "any") tr.from.clear();
      tr.to = Text(t, "to", "", w);
      tr.hasExitTime = Bool(t, "hasExitTime", false, w);
      tr.exitTime = Number(t, "exitTime", 1.0f, w);
      tr.duration = Number(t, "duration", 0.0f, w);
      tr.offset = Number(t, "offset", 0.0f, w);
      tr.canTransitionToSelf = Bool(t, "canTransitionToSelf", true, w);
      if (const json* cs = ArrayField(t, "conditions", w)) {
        for (std::size_t k = 0; k < cs->size(); ++k) {
          const std::string cw = w + ".conditions[" + std::to_string(k) + "]";
          const json& cj = ObjectAt((*cs)[k], cw);
          AnimatorCondition cond;
          cond.parameter = Text(cj, "parameter", "", cw);
          // A missing mode means "if", which Finalize accepts only for bool and trigger
          // parameters. A condition on a float or int must therefore state its mode.
          cond.mode = ParseMode(Text(cj, "mode", "if", cw), cw);
          cond.threshold = Number(cj, "threshold", 0.0f, cw);
          tr.conditions.push_back(std::move(cond));
        }
      }
      c->transitions.push_back(std::move(tr));
    }
  }
  // Catches what single fields cannot show, such as duplicate names, unknown targets and modes
  // that do not fit their parameter. Throwing sends these problems down the same path as the
  // reader's own.
  if (std::string problem = c->Finalize(); !problem.empty()) throw BadData(problem);
  return c;
}

}  // namespace

// Does not throw for bad data: the result holds either a finalised controller or an error text.
AnimatorControllerRead ReadAnimatorControllerJson(const nlohmann::json& json) {
  AnimatorControllerRead out;
  try {
    out.controller = ReadController(json);
  } catch (const std::exception& e) {  // BadData and the library's type errors alike
    out.controller.reset();
    out.error = e.what();
  }
  return out;
}

AnimatorControllerRead ReadAnimatorController(std::string_view jsonText) {
  // The last argument turns parse exceptions off, so malformed text comes back as a discarded
  // value, which has to be tested before use.
  json root = json::parse(jsonText.begin(), jsonText.end(), nullptr, false);
  if (root.is_discarded()) return {nullptr, "not valid JSON"};
  return ReadAnimatorControllerJson(root);
}

AnimatorControllerRead ReadAnimatorControllerFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {nullptr, "cannot read " + path.string()};
  std::ostringstream text;
  text << in.rdbuf();
  const std::string content = text.str();
  AnimatorControllerRead r = ReadAnimatorController(std::string_view(content));
  // Puts the file name before the position, giving for example "hero.json: states[2]: no clip
  // 'run'". The failure to open above returns earlier and already carries the whole path.
  if (!r) r.error = path.filename().string() + ": " + r.error;
  return r;
}

// Clears the error on entry, so text left from an earlier call does not survive a success. On
// failure it returns nullptr with the error set.
std::shared_ptr<AnimationClip> ReadAnimationClip(const nlohmann::json& json, std::string name,
                                                 std::string& error) {
  try {
    error.clear();
    // The name is copied, not moved, because the same call also builds "clip " + name and the
    // order in which arguments are evaluated is not fixed.
    return ReadClip(json, name, "clip " + name);
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
}

}  // namespace sprigel::engine
