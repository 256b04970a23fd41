#pragma once

// The scene object of the port layer: it owns the one Porting, gives the port its per-frame step
// (where finished file tasks report back on the main thread) and outlives scene changes. A run on
// a virtual clock waits for each file task within its frame, so it plays out the same at any speed.

#include "engine/core/component.hpp"
#include "port/porting.hpp"

#include <memory>

namespace sprigel::engine {
class EngineContext;
}  // namespace sprigel::engine

namespace sprigel {

class PortLayerHolder : public engine::Component {
 public:
  PortLayerHolder(std::unique_ptr<Porting> porting, bool waitForTasks)
      : _porting(std::move(porting)), _waitForTasks(waitForTasks) {}

  void Update() override;
  void OnDestroy() override;

  Porting* porting() const { return _porting.get(); }

  // Puts `porting` on an object of its own that survives scene loads; nothing for none.
  static PortLayerHolder* Adopt(engine::EngineContext& engine, std::unique_ptr<Porting> porting,
                                bool waitForTasks = false);

 private:
  std::unique_ptr<Porting> _porting;
  bool _waitForTasks = false;
};

}  // namespace sprigel
