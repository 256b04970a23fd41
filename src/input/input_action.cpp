/*
 * Folds the state of several bindings into one pressed, held and released answer per frame. Bits
 * in heldBefore_ follow the order of bindings_, so SetKey clears them when it rebuilds the list.
 */
#include "input/input_action.hpp"

#include <cassert>

namespace sprigel {

std::vector<int> InputAction::keys() const {
  std::vector<int> out;
  for (const Binding& b : bindings_) {
    if (b.source == Binding::Source::Key) out.push_back(b.code);
  }
  return out;
}

void InputAction::SetKey(int scancode) {
  // The new key goes first, so at the limit it is the last other binding that drops out.
  std::vector<Binding> kept{Binding::Key(scancode)};
  for (const Binding& b : bindings_) {
    if (b.source != Binding::Source::Key && kept.size() < kMaxBindings) kept.push_back(b);
  }
  bindings_ = std::move(kept);
  heldBefore_.reset();
}

InputAction::InputAction(std::string name, std::vector<Binding> bindings)
    : name_(std::move(name)), bindings_(std::move(bindings)) {
  assert(bindings_.size() <= kMaxBindings);
  // Keeps Update's index within heldBefore_ where assert is compiled out.
  if (bindings_.size() > kMaxBindings) bindings_.resize(kMaxBindings);
}

void InputAction::Update(const InputFrame& frame) {
  const bool wasHeld = held_;
  held_ = false;
  pressed_ = false;
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    const Binding& b = bindings_[i];
    int pad = -1;
    const bool held = BindingHeld(b, frame, &pad);
    // A button pressed and let go within one frame still counts as a press.
    const bool down = b.analog() ? held && !heldBefore_[i] : BindingWentDown(b, frame, &pad);
    heldBefore_[i] = held;
    // Counting `down` makes a tap within one frame held now and released on the next.
    held_ = held_ || held || down;
    if (down) {
      pressed_ = true;
      lastDevice_ = b.device();
      lastPadId_ = pad;
    }
  }
  released_ = wasHeld && !held_;
}

}  // namespace sprigel
