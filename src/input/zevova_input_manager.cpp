/*
 * Answers input queries by asking the engine's SprigelInputManager, looked up again on each call,
 * with the component's own flag placed in front of the pause and action queries. Awake publishes
 * the component through a handle shared by the file, and OnDestroy withdraws it.
 */
#include "input/zevova_input_manager.hpp"

#include "engine/core/handle.hpp"
#include "input/sprigel_input_manager.hpp"

namespace sprigel {
namespace {
engine::Handle<ZevovaInputManager> _instance;
}  // namespace

ZevovaInputManager* ZevovaInputManager::Instance() {
  return _instance.get();
}

void ZevovaInputManager::Awake() {
  _instance = engine::Handle<ZevovaInputManager>(this);
}

void ZevovaInputManager::OnDestroy() {
  // A later Awake may have replaced the handle; destroying the older component must not clear the
  // newer one.
  if (_instance.get() == this) _instance.reset();
}

SprigelInputManager& ZevovaInputManager::manager() {
  return SprigelInputManager::Instance(engine());
}

bool ZevovaInputManager::Walk() {
  return manager().Walk();
}
bool ZevovaInputManager::WalkPressed() {
  return manager().WalkPressed();
}
bool ZevovaInputManager::PauseInput() {
  // While the flag is off, as it is at the start, the manager is not asked at all.
  return inputEnabled && manager().PauseInput();
}
bool ZevovaInputManager::Action1Input() {
  return inputEnabled && manager().Action1Input();
}
bool ZevovaInputManager::Action2Input() {
  return inputEnabled && manager().Action2Input();
}
bool ZevovaInputManager::Action3Input() {
  return inputEnabled && manager().Action3Input();
}

}  // namespace sprigel
