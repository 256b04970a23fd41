#pragma once

// The five-point relationship-progress bar: floating over a character's head after a change of
// points, filling while the player walks hand in hand or on the leash, or sitting in the
// interaction panel.

#include "data/enums.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace sprigel::engine {
class GameObject;
}
namespace sprigel::engine::ui {
class CanvasGroup;
class Image;
class Text;
class RectTransform;
}  // namespace sprigel::engine::ui

namespace sprigel {

class CharacterManager;

class BarRelationPoints : public engine::Component {
 public:
  static constexpr std::uint32_t colorOk = 0x9CFF96;
  static constexpr std::uint32_t colorKo = 0x8A7A6E;
  static constexpr std::uint32_t colorTime = 0xFFA919;
  static constexpr int kPoints = 5;
  static constexpr float kPointSeconds = 0.25f;
  static constexpr float kChangeShown = 1.0f;

  engine::Handle<engine::ui::Text> txtTitle;
  engine::Handle<engine::ui::Text> txtChange;
  engine::Handle<engine::ui::Text> txtLeft;
  engine::Handle<engine::ui::Text> txtRight;
  engine::Handle<engine::ui::CanvasGroup> cgText;
  std::array<engine::Handle<engine::ui::Image>, kPoints> points{};

  void Reset(BarRelationPointsType type, CharacterManager* zevovaManager, int pointsChange);
  void Animate(std::function<void()> onComplete);
  void SetPercentageBar(float percentage);
  void EnableTexts();
  void DisableTexts();
  void ResetTexts();
  void SetPositionInInterface(bool positionInInterface);
  void UpdatePosition();
  void LateUpdate() override { UpdatePosition(); }
  void OnDestroy() override;

  CharacterManager* ZevovaManager() const { return _zevovaManager.get(); }

  // A bar under `parent` named `name`, its points in a row with the side labels and the change label.
  static BarRelationPoints& Build(engine::GameObject& parent, const std::string& name);

 private:
  void SetPoint(int index, std::uint32_t rgb);
  void PlaySound(bool up);
  engine::Handle<CharacterManager> _zevovaManager;
  BarRelationPointsType _type = BarRelationPointsType::AboutTime;
  int _indexToChange = -1;
  bool _textsEnabled = false;
  bool _positionInInterface = false;
  int _lastPercentage = 0;
};

}  // namespace sprigel
