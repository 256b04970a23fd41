#pragma once

// What the buttons and pad prompts need of the interface canvas: its button,
// its event system and its images. The canvas offers them through small
// adapters, so the input layer knows nothing more of it. A ButtonView or an
// IconView is a component on the same object (found with GetComponent); the
// SelectionView is an engine service.

#include <cstdint>
#include <functional>

namespace sprigel::engine {
class GameObject;
struct Sprite;
}  // namespace sprigel::engine

namespace sprigel {

class ButtonView {
 public:
  virtual ~ButtonView() = default;
  virtual bool interactable() const = 0;
  virtual void SetInteractable(bool value) = 0;
  // The button component's own switch (off and on again resets its look).
  virtual void SetButtonEnabled(bool value) = 0;
  virtual std::uint64_t AddClickListener(std::function<void()> listener) = 0;
  virtual void RemoveClickListener(std::uint64_t id) = 0;
  virtual void RemoveAllClickListeners() = 0;
  // Raises the click event, as a press would.
  virtual void Click() = 0;
  virtual void Deselect() = 0;
};

class SelectionView {
 public:
  virtual ~SelectionView() = default;
  virtual engine::GameObject* currentSelectedGameObject() const = 0;
  // In the middle of moving the selection from one object to another.
  virtual bool alreadySelecting() const = 0;
  virtual void SetSelectedGameObject(engine::GameObject* object) = 0;
};

class IconView {
 public:
  virtual ~IconView() = default;
  virtual void SetSprite(const engine::Sprite* sprite) = 0;
  // Sized to the sprite's own size.
  virtual void SetNativeSize() = 0;
};

}  // namespace sprigel
