#pragma once

// A need or life bar: a front fill coloured by its value, a trailing fill that lingers after a
// fall, and on the life bar a marker of the age reached.

#include "data/enums.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

#include <cstdint>
#include <string>

namespace sprigel::engine::ui {
class Image;
class Text;
class RectTransform;
}  // namespace sprigel::engine::ui

namespace sprigel::engine {
class GameObject;
}

namespace sprigel {

class VitalBar : public engine::Component {
 public:
  static constexpr std::uint32_t _colorVerde = 0x9CFF96;
  static constexpr std::uint32_t _colorAmarillo = 0xFFA919;
  static constexpr std::uint32_t _colorRojo = 0xFA7474;
  static constexpr std::uint32_t _colorVida = 0x92C5FC;
  static constexpr float kFillSeconds = 0.3f;
  static constexpr float kTrailDelay = 1.0f;
  static constexpr float kWidth = 300.0f;

  VitalBarColorType colorType = VitalBarColorType::Dynamic;
  engine::Handle<engine::ui::Text> txtTitle;
  engine::Handle<engine::ui::Image> imgBar;
  engine::Handle<engine::ui::Image> imgBarBack;
  engine::Handle<engine::ui::RectTransform> rtBallAge;

  void SetTitle(std::string title);
  float MaxValueLife() const { return _maxValueLife; }
  void SetMaxValueLife(float value) { _maxValueLife = value; }
  float MaxValue() const { return _maxValue; }
  void SetMaxValue(float value) { _maxValue = value; }
  void ForceValue(int value);
  void Value(int value);
  void ValueLife(float age);
  int LastValue() const { return _value; }
  void Show();
  void Hide();
  void OnDestroy() override;

  // The colour of the front fill for `value`.
  std::uint32_t ColorFor(int value) const;

  // A bar under `parent`: its title above a track of kWidth, the fills and, for the life bar, the marker.
  static VitalBar& Build(engine::GameObject& parent, const std::string& name, float y,
                         VitalBarColorType type);

 private:
  float Scale() const { return colorType == VitalBarColorType::Life ? _maxValueLife : _maxValue; }
  void StopTweens();
  bool _ballAgeActive = false;
  float _maxValueLife = 100;
  float _maxValue = 100;
  int _value = -1;
};

}  // namespace sprigel
