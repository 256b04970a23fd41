#pragma once

// The scene object of the port layer: it owns the one Porting, gives the port its per-frame step
// (where finished file tasks report back on the main thread) and outlives scene changes.

#include "engine/core/component.hpp"
#include "port/porting.hpp"

#include <memory>

namespace sprigel::engine {
class EngineContext;
}  // namespace sprigel::engine

namespace sprigel {

class PortLayerHolder : public engine::Component {
 public:
  explicit PortLayerHolder(std::unique_ptr<Porting> porting) : _porting(std::move(porting)) {}

  void Update() override;
  void OnDestroy() override;

  Porting* porting() const { return _porting.get(); }

  // Puts `porting` on an object of its own that survives scene loads; nothing for none.
  static PortLayerHolder* Adopt(engine::EngineContext& engine, std::unique_ptr<Porting> porting);

 private:
  std::unique_ptr<Porting> _porting;
};

}  // namespace sprigel
