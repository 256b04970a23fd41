/*
 * Shows one objective as a line of text with a box and a check mark. Build makes the row, Init
 * hands it the objective, and UpdateGoal then refreshes both. The row keeps only a pointer, so the
 * objective must outlive it or be replaced through Init.
 */
#include "screens/game_menu/item_goal.hpp"

#include "data/objective_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "lib/textos.hpp"
#include "screens/game_menu/hud_parts.hpp"

namespace sprigel {

void ItemGoal::ResetTexts() {
  if (_data == nullptr || !txtGoal) return;
  std::string key = "txtGoal_" + std::string(ToString(_data->type));
  // A value of 1 uses the plain key and 2 or more the one ending in "_p", so both texts must exist
  // for a type that can have either.
  if (_data->achievementValue >= 2) key += "_p";
  txtGoal->SetText(Textos::getText(key, {{"value", std::to_string(_data->achievementValue)}}));
}

bool ItemGoal::UpdateGoal() {
  if (_data == nullptr) return false;
  ResetTexts();
  engine::GameObject* check = goImgCheck.get();
  // The check mark's visibility is the memory of the last result, so it must be read before the
  // next line changes it.
  const bool wasShown = check != nullptr && check->activeSelf();
  if (check != nullptr) check->SetActive(_data->isAchieved);
  return _data->isAchieved && !wasShown;
}

ItemGoal& ItemGoal::Build(engine::GameObject& parent, float y) {
  engine::GameObject& root = hud::AddRect(parent, "itemGoal", {380.0f, 44.0f}, {0.0f, y});
  ItemGoal& goal = root.AddComponent<ItemGoal>();
  hud::AddImage(root, "imgBox", {34.0f, 34.0f}, {-170.0f, 0.0f}, "hud_goal_box", 0xFFF8E7);
  engine::GameObject& check =
      hud::AddImage(root, "imgCheck", {34.0f, 34.0f}, {-170.0f, 0.0f}, "hud_goal_check", 0x2E8B3A)
          .gameObject();
  // Starting hidden means that a goal already achieved at the first UpdateGoal is reported as new.
  check.SetActive(false);
  goal.goImgCheck = &check;
  goal.txtGoal = &hud::AddText(root, "txtGoal", {320.0f, 44.0f}, {20.0f, 0.0f}, 20, 0x3B2A1E);
  goal.txtGoal->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
  goal.txtGoal->SetWrap(true);
  return goal;
}

}  // namespace sprigel
