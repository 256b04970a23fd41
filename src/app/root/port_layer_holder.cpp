#include "app/root/port_layer_holder.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"

#include <chrono>
#include <thread>

namespace sprigel {

namespace {

// A task that hangs (a file that never answers) holds a waiting frame no longer than this.
constexpr auto kLongestWait = std::chrono::seconds(2);

}  // namespace

void PortLayerHolder::Update() {
  if (!_porting) return;
  _porting->Update();
  if (!_waitForTasks) return;
  const Port& port = _porting->currentPorting();
  const auto until = std::chrono::steady_clock::now() + kLongestWait;
  while (port.threadState() == ThreadState::Working && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
}

void PortLayerHolder::OnDestroy() {
  // Joins the worker; a task still running finishes first.
  _porting.reset();
}

PortLayerHolder* PortLayerHolder::Adopt(engine::EngineContext& engine, std::unique_ptr<Porting> porting,
                                        bool waitForTasks) {
  if (!porting) return nullptr;
  engine::GameObject& object = engine.CreateGameObject("Porting");
  engine.DontDestroyOnLoad(object);
  return &object.AddComponent<PortLayerHolder>(std::move(porting), waitForTasks);
}

}  // namespace sprigel
