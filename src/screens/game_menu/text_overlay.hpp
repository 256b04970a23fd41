#pragma once

// A short text that rises over a character's head ("+5", "-10") and goes after three seconds.

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

#include <string>

namespace sprigel::engine {
class GameObject;
}

namespace sprigel {

class CharacterManager;

class TextOverlay : public engine::Component {
 public:
  static constexpr float kFade = 0.15f;
  static constexpr float kShown = 3.0f;  // game time
  static constexpr float kAbove = 60.0f;

  void Init(const std::string& text, CharacterManager* characterManager);
  void LateUpdate() override;

  // A text overlay under `parent` (the HUD), following `character`.
  static TextOverlay& Create(engine::GameObject& parent, const std::string& text,
                             CharacterManager* character);

 private:
  engine::Handle<CharacterManager> _characterManager;
  bool _active = false;
};

}  // namespace sprigel
