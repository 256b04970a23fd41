#pragma once

// A small event of a hazard's animation: listeners are added with a key, removed by it or all at once,
// and a raise reaches those present when it starts (a listener may remove itself while raised).

#include <functional>
#include <utility>
#include <vector>

namespace sprigel {

class HazardEvent {
 public:
  using Key = int;

  Key AddListener(std::function<void()> listener) {
    _listeners.emplace_back(++_lastKey, std::move(listener));
    return _lastKey;
  }
  void RemoveListener(Key key) {
    std::erase_if(_listeners, [key](const auto& entry) { return entry.first == key; });
  }
  void RemoveAllListeners() { _listeners.clear(); }
  bool HasListeners() const { return !_listeners.empty(); }

  void Invoke() {
    const auto listeners = _listeners;
    for (const auto& entry : listeners) entry.second();
  }

 private:
  std::vector<std::pair<Key, std::function<void()>>> _listeners;
  Key _lastKey = 0;
};

}  // namespace sprigel
