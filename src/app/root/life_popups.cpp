#include "app/root/life_popups.hpp"

#include "app/root/screen_manager_objects.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "screens/main_screens.hpp"
#include "screens/screens_popup_host.hpp"

namespace sprigel {

namespace {

// Keeps the host on the screen manager's object, so both go with the scene.
class LifePopupHost : public engine::Component {
 public:
  explicit LifePopupHost(Main& main) : host(main) {}
  ScreensPopupHost host;
};

}  // namespace

PopupHost& BuildLifePopups(engine::EngineContext& engine) {
  Main& main = BuildScreenManager(engine);
  return main.gameObject().AddComponent<LifePopupHost>(main).host;
}

}  // namespace sprigel
