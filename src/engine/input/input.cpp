/*
 * Folds a stream of input events into state that can be polled during a frame. BeginFrame must run
 * before a frame's events go to Apply, because it wipes what lasts one frame: edges, wheel, typed
 * text and finished touches. Held buttons, pointer position, pad axes and composition text carry
 * over. Edges come from comparing an event with the held state, so they depend on events arriving
 * in order.
 */
#include "engine/input/input.hpp"

#include <algorithm>

namespace sprigel::engine {

namespace {
// Joins several lambdas into one callable, so std::visit picks the handler by event type. An event
// type that no handler accepts fails to compile.
template <class... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;
}  // namespace

void Input::BeginFrame() {
  pressed_.reset();
  released_.reset();
  mousePressed_.reset();
  mouseReleased_.reset();
  wheel_ = {};
  text_.clear();
  padsChanged_ = false;
  for (auto& [id, pad] : pads_) {
    pad.pressed.reset();
    pad.released.reset();
  }
  // Ended touches are reported for one frame, the rest become stationary.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
}

void Input::Apply(const InputEvent& event) {
  std::visit(
      Overloaded{
          [this](const KeyEvent& e) {
            if (!Valid(e.scancode)) return;
            const auto k = static_cast<std::size_t>(e.scancode);
            if (e.down) {
              // Only a change from up to down sets the edge, so repeated down events do not press
              // again. A tap within one frame leaves both edges set and held_ false.
              if (!held_[k]) pressed_[k] = true;
              held_[k] = true;
            } else {
              if (held_[k]) released_[k] = true;
              held_[k] = false;
            }
          },
          [this](const MouseMoveEvent& e) { mouse_ = e.position; },
          [this](const MouseButtonEvent& e) {
            // The position is taken before the button check, so a click with an unknown button
            // still moves the pointer.
            mouse_ = e.position;
            if (!ValidButton(e.button)) return;
            const auto b = static_cast<std::size_t>(e.button);
            if (e.down) {
              if (!mouseHeld_[b]) mousePressed_[b] = true;
              mouseHeld_[b] = true;
            } else {
              if (mouseHeld_[b]) mouseReleased_[b] = true;
              mouseHeld_[b] = false;
            }
          },
          [this](const MouseWheelEvent& e) { wheel_ += e.delta; },
          [this](const TouchEvent& e) {
            auto it = std::find_if(touches_.begin(), touches_.end(),
                                   [&](const Touch& t) { return t.fingerId == e.fingerId; });
            // An unknown finger starts a touch with phase Began even if its first event is a move;
            // an end without a start is dropped.
            if (it == touches_.end()) {
              if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) return;
              touches_.push_back(Touch{e.fingerId, e.position, {}, TouchPhase::Began});
              return;
            }
            // Deltas add up over the frame: x going 10, 13, 18 reports 8. The old position is
            // needed here, so it is overwritten afterwards.
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
            // A move in the frame of the first contact must not hide Began, but an end or cancel
            // does replace it.
            if (it->phase != TouchPhase::Began || e.phase != TouchPhase::Moved) it->phase = e.phase;
          },
          [this](const PadDeviceEvent& e) {
            padsChanged_ = true;
            if (e.added) {
              // Adding an id that is already present keeps its buttons and axes and refreshes only
              // the description.
              PadState& p = pads_[e.padId];
              p.id = e.padId;
              p.type = e.type;
              p.name = e.name;
            } else {
              // The whole state goes with the pad, so buttons held at that moment give no release
              // edge.
              pads_.erase(e.padId);
            }
          },
          [this](const PadButtonEvent& e) {
            auto it = pads_.find(e.padId);
            if (it == pads_.end() || e.button < 0 || e.button >= 32) return;
            PadState& p = it->second;
            const auto b = static_cast<std::size_t>(e.button);
            if (e.down) {
              if (!p.held[b]) p.pressed[b] = true;
              p.held[b] = true;
            } else {
              if (p.held[b]) p.released[b] = true;
              p.held[b] = false;
            }
          },
          [this](const PadAxisEvent& e) {
            auto it = pads_.find(e.padId);
            if (it == pads_.end() || e.axis < 0 || e.axis >= 8) return;
            it->second.axes[static_cast<std::size_t>(e.axis)] = e.value;
          },
          [this](const TextInputEvent& e) {
            // Several text events in one frame are joined, and committed text ends the
            // composition.
            text_ += e.text;
            composition_.clear();
          },
          [this](const TextEditingEvent& e) { composition_ = e.text; },
      },
      event);
}

// The pointer refers into the map and stays valid until that pad is detached.
const PadState* Input::pad(int id) const {
  auto it = pads_.find(id);
  return it == pads_.end() ? nullptr : &it->second;
}

bool Input::GetPadButton(int button) const {
  if (button < 0 || button >= 32) return false;
  return std::any_of(pads_.begin(), pads_.end(),
                     [&](const auto& p) { return p.second.held[static_cast<std::size_t>(button)]; });
}

bool Input::GetPadButtonDown(int button) const {
  if (button < 0 || button >= 32) return false;
  return std::any_of(pads_.begin(), pads_.end(),
                     [&](const auto& p) { return p.second.pressed[static_cast<std::size_t>(button)]; });
}

}  // namespace sprigel::engine
