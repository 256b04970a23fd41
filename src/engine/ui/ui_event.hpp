#pragma once

// A list of listeners that an interface control calls (a button's onClick, a
// field's onValueChanged). Listeners may add or remove listeners while being
// called; the change counts from the next call.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace sprigel::engine::ui {

template <typename... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using Id = std::uint64_t;

  Id AddListener(Listener listener) {
    listeners_.emplace_back(++nextId_, std::move(listener));
    return nextId_;
  }
  void RemoveListener(Id id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    const auto copy = listeners_;
    for (const auto& [id, fn] : copy) {
      if (fn) fn(args...);
    }
  }

 private:
  std::vector<std::pair<Id, Listener>> listeners_;
  Id nextId_ = 0;
};

}  // namespace sprigel::engine::ui
