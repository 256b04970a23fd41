#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace sprigel::engine {

// A list of callbacks with one argument. A callback may add or remove callbacks, or destroy what raised
// the event: each call works on a copy of the list.
template <typename Arg>
class VideoEvent {
 public:
  using Id = std::uint64_t;

  Id Add(std::function<void(Arg)> fn) {
    handlers_.emplace_back(++lastId_, std::move(fn));
    return lastId_;
  }
  bool Remove(Id id) {
    return std::erase_if(handlers_, [id](const auto& h) { return h.first == id; }) > 0;
  }
  void Clear() { handlers_.clear(); }
  std::size_t size() const { return handlers_.size(); }

  void Invoke(Arg arg) const {
    const auto copy = handlers_;
    for (const auto& [id, fn] : copy) fn(arg);
  }

 private:
  std::vector<std::pair<Id, std::function<void(Arg)>>> handlers_;
  Id lastId_ = 0;
};

}  // namespace sprigel::engine
