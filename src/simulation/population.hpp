#pragma once

// World population, free of the scene: which planned records join the stage, how a resumed life is
// rebuilt, the choice of the neighbour to select, the characters' sprite orders and the random pick of
// a character on screen. GameController (CheckAddZevovas, PrepareGame, GetFirstZevovaInRange,
// SetZevovaOnTop, GetRandomCharacterInScreen) and CharacterManager (LastSpriteOrder) use these.

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace sprigel {

namespace population_detail {
template <typename T>
T& Deref(T& value) {
  return value;
}
template <typename T>
T& Deref(T* value) {
  return *value;
}
template <typename T>
T& Deref(std::unique_ptr<T>& value) {
  return *value;
}
template <typename T>
const T& Deref(const std::unique_ptr<T>& value) {
  return *value;
}
}  // namespace population_detail

// CheckAddZevovas / CheckAddCollectibleItems: every record, in list order, that is not active and whose
// activation time has come becomes active and is handed to `add`. Returns how many joined.
template <typename List, typename Add>
std::size_t ActivateDue(List& records, float timeYears, Add&& add) {
  std::size_t joined = 0;
  for (auto& entry : records) {
    auto& record = population_detail::Deref(entry);
    if (record.active || record.timeActivation > timeYears) continue;
    record.active = true;
    add(record);
    ++joined;
  }
  return joined;
}

// The characters a resumed life puts back on stage: every active record, in list order; a dead one
// becomes its grave at once, without animation or offset.
struct ResumeEntry {
  std::size_t index = 0;
  bool asGrave = false;
};
template <typename List>
std::vector<ResumeEntry> PlanResume(const List& records) {
  std::vector<ResumeEntry> plan;
  std::size_t index = 0;
  for (const auto& entry : records) {
    const auto& record = population_detail::Deref(entry);
    if (record.active) plan.push_back({index, record.died});
    ++index;
  }
  return plan;
}

// Items a resumed life puts back: active and not yet used.
template <typename List>
std::vector<std::size_t> PlanResumeItems(const List& items) {
  std::vector<std::size_t> plan;
  std::size_t index = 0;
  for (const auto& entry : items) {
    const auto& item = population_detail::Deref(entry);
    if (item.active && !item.consumed) plan.push_back(index);
    ++index;
  }
  return plan;
}

struct SelectionCandidate {
  float x = 0;
  bool onReactionOrInteraction = false;
  bool died = false;
};
struct SelectionLimits {
  float left = 0;
  float right = 0;
};

// The nearest eligible candidate strictly to the right (or left) of `referenceX`; when there is none
// on that side the search wraps to the farthest one on the other side. Candidates are the NPCs of the
// stage, plus the player when the caller includes it.
std::optional<std::size_t> GetFirstZevovaInRange(std::span<const SelectionCandidate> candidates, bool right,
                                                 float referenceX, SelectionLimits limits);
// The farthest eligible candidate to the right (or left).
std::optional<std::size_t> GetLastZevovaInRange(std::span<const SelectionCandidate> candidates, bool right,
                                                SelectionLimits limits);

// LastSpriteOrder: characters take orders from 1000 down by 5; below 0 the counter starts again at 1000.
class SpriteOrderCounter {
 public:
  static constexpr int kTop = 1000;
  static constexpr int kPlayerOrder = 1100;

  int Take();
  int LastSpriteOrder() const { return _lastSpriteOrder; }

 private:
  int _lastSpriteOrder = kTop;
};

// SetZevovaOnTop: the selected character takes order 1000; the first character of the list drawn at
// 1000 takes the selected one's order. Nothing when the selected one is already at 1000.
struct TopOrderSwap {
  bool changed = false;
  std::optional<std::size_t> displaced;  // index in the list of the character that gave up 1000
  int displacedOrder = 0;                // its new order
};
TopOrderSwap SetZevovaOnTop(std::span<const int> listOrders, int selectedOrder);

struct ScreenCandidate {
  float x = 0;
  bool born = false;
  bool died = false;
};
// GetRandomCharacterInScreen: a born, living character strictly between the screen's edges, picked
// with the in-house generator; none when there is none.
std::optional<std::size_t> GetRandomCharacterInScreen(std::span<const ScreenCandidate> candidates, float left,
                                                      float right);

}  // namespace sprigel
