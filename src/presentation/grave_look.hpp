#pragma once

// How a grave and its ghost look: the stone rising from the ground with its inscription written on it
// ("R.I.P.", the name, the relation and the years), and the ghost, the character itself pale and
// hatless, shaped by the age it died at, floating over it with its limbs.

#include "engine/core/component.hpp"
#include "presentation/zevova_line.hpp"

#include <string>

namespace sprigel {
class GraveController;
}
namespace sprigel::engine {
class SpriteRenderer;
}

namespace sprigel::presentation {

class GraveLook : public engine::Component {
 public:
  static constexpr int kTextLines = 4;

  void Awake() override;
  void LateUpdate() override;

  const engine::SpriteRenderer& Stone() const { return *_stone; }
  const engine::SpriteRenderer& Text(int line) const { return *_texts[line]; }
  // What each inscription line reads, top to bottom.
  const std::string& LineText(int line) const { return _lines[line]; }

 private:
  void WriteInscription();
  void DressGhost();

  GraveController* _grave = nullptr;
  engine::SpriteRenderer* _stone = nullptr;
  engine::SpriteRenderer* _texts[kTextLines] = {};
  std::string _lines[kTextLines];
  ZevovaLine _limbs[4];
  float _legLength = 0, _armLength = 0;
  bool _ghostLimbs = false;
};

}  // namespace sprigel::presentation
