#pragma once

// One line of the relation-counter panel: how many living characters hold one relationship (or
// pet rung) with the player, with the change shown beside the number for a while.

#include "data/enums.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

#include <cstdint>
#include <string>

namespace sprigel::engine {
class GameObject;
}
namespace sprigel::engine::ui {
class CanvasGroup;
class Text;
}  // namespace sprigel::engine::ui

namespace sprigel {

class LineRelationsCounter : public engine::Component {
 public:
  static constexpr std::uint32_t colorOk = 0x2E8B3A;
  static constexpr std::uint32_t colorKo = 0xC0392B;
  static constexpr float kFade = 0.35f;
  static constexpr float kChangeShown = 5.0f;

  engine::Handle<engine::ui::Text> txtChange;
  engine::Handle<engine::ui::CanvasGroup> cgChange;
  engine::Handle<engine::ui::Text> txtNumber;
  engine::Handle<engine::ui::Text> txtName;
  RelationshipType relationshipType = RelationshipType::Friends;
  RelationshipTypePet relationshipTypePet = RelationshipTypePet::Pet;
  bool isPet = false;

  void Set(int value, bool isInitial);
  void ResetTexts();

  static LineRelationsCounter& Build(engine::GameObject& parent, float y, bool isPet, RelationshipType type,
                                     RelationshipTypePet rung);

 private:
  int _value = 0;
};

}  // namespace sprigel
