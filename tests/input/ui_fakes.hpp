/*
 * Records what the button and icon code asks of the interface and lets tests play the user's part.
 * Clicks run the registered listeners, selection changes call back into the buttons involved, and
 * the rest is kept in public fields that tests read or set directly. Setting a field sends no
 * notice, which is how tests create situations the button was not told about.
 */
#pragma once

// Stand-ins for the interface canvas: a button, an event system that moves
// the selection as the real one does, and an image.

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "input/hm_button.hpp"
#include "input/ui_views.hpp"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace sprigel::testing {

struct FakeButton : engine::Component, ButtonView {
  bool isInteractable = true;
  bool buttonEnabled = true;
  int deselected = 0;
  int clicks = 0;
  // Goes up with each listener added and is never reset, so an id is not reused after its listener
  // is removed.
  std::uint64_t nextId = 1;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> listeners;

  bool interactable() const override { return isInteractable; }
  void SetInteractable(bool value) override { isInteractable = value; }
  void SetButtonEnabled(bool value) override { buttonEnabled = value; }
  std::uint64_t AddClickListener(std::function<void()> listener) override {
    listeners.emplace_back(nextId, std::move(listener));
    return nextId++;
  }
  void RemoveClickListener(std::uint64_t id) override {
    std::erase_if(listeners, [&](const auto& l) { return l.first == id; });
  }
  void RemoveAllClickListeners() override { listeners.clear(); }
  void Click() override {
    // Clicks run whether or not the view is interactable, so the code under test has to do that
    // check. The list is copied first because a listener may add or remove listeners while it
    // runs, which would upset the loop.
    ++clicks;
    auto copy = listeners;
    for (auto& [id, l] : copy) l();
  }
  // Counts the request and leaves the event system's selection as it is.
  void Deselect() override { ++deselected; }
};

struct FakeEventSystem : SelectionView {
  engine::GameObject* selected = nullptr;
  bool selecting = false;

  engine::GameObject* currentSelectedGameObject() const override { return selected; }
  bool alreadySelecting() const override { return selecting; }
  // Tells the old selection it lost it and the new one it has it.
  void SetSelectedGameObject(engine::GameObject* object) override {
    // Selecting the same object again does nothing, and neither does a call made from inside a
    // notice, so callbacks cannot recurse.
    if (object == selected || selecting) return;
    selecting = true;
    engine::GameObject* old = selected;
    // Changed before either notice goes out, so both buttons already see the new selection. The
    // old button is told first, then the new one.
    selected = object;
    if (old != nullptr) {
      if (auto* b = old->GetComponent<HMButton>()) b->OnDeselect();
    }
    // Null clears the selection, and an object without an HMButton is selected without any notice.
    if (object != nullptr) {
      if (auto* b = object->GetComponent<HMButton>()) b->OnSelect();
    }
    selecting = false;
  }
};

struct FakeIcon : engine::Component, IconView {
  const engine::Sprite* sprite = nullptr;
  int nativeSized = 0;
  void SetSprite(const engine::Sprite* s) override { sprite = s; }
  void SetNativeSize() override { ++nativeSized; }
};

}  // namespace sprigel::testing
