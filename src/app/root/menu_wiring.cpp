/*
 * Fills a MenuActions with callbacks over Global. They capture nothing and look Global up when
 * called, so the menus get the records of that moment, not those of the wiring.
 */
#include "app/root/menu_wiring.hpp"

#include "app/global.hpp"
#include "port/porting.hpp"
#include "presentation/sound/sound_manager.hpp"
#include "screens/game_menu/polaroid_capture.hpp"

#include <string>
#include <utility>

namespace sprigel {

void WireMenuActions(MenuActions& actions) {
  // Generic because the slots have different callback types; a slot counts as free when it tests
  // false.
  auto keep = [](auto& slot, auto value) {
    if (!slot) slot = std::move(value);
  };
  keep(actions.gameData, [] { return Global::GameData.get(); });
  keep(actions.saveData, [] {
    if (Global::GameData) Global::SaveData();
  });
  keep(actions.loadLife, [](MenuActions::BoolCallback done) { Global::LoadLife(std::move(done)); });
  keep(actions.saveLife, [](MenuActions::BoolCallback done) { Global::SaveLife(std::move(done)); });
  keep(actions.lifeData, [] { return Global::LifeData.get(); });
  // Global::LifeData gives up the old life here, so a pointer got earlier from lifeData must not
  // be used afterwards.
  keep(actions.setLifeData, [](std::unique_ptr<LifeData> life) { Global::LifeData = std::move(life); });
  keep(actions.currentObjectives, [] { return &Global::currentObjectives; });
  keep(actions.reloadTexts, [] { Global::ResetTexts(); });
  keep(actions.applyVolumes, [] {
    if (auto* sound = presentation::SoundManager::Instance()) sound->UpdateMixer();
  });
  // The names keep the order of availableResolutions, so a place in this list is also a value for
  // currentResolutionIndex.
  keep(actions.resolutions, [] {
    std::vector<std::string> names;
    for (const Resolution& r : Global::availableResolutions)
      names.push_back(std::to_string(r.width) + "x" + std::to_string(r.height));
    return names;
  });
  keep(actions.resolutionIndex, [] { return Global::currentResolutionIndex; });
  keep(actions.setResolution, [](int index) { Global::currentResolutionIndex = index; });
  keep(actions.deleteUnusedPolaroids,
       [](std::function<void()> done) { DeleteUnusedPolaroids(Global::LifeData.get(), std::move(done)); });
  keep(actions.achievementUnlocked, [](Achievements achievement) {
    const Porting* porting = Porting::Instance();
    return porting != nullptr && porting->IsAchievementUnlocked(achievement);
  });
  // Copied once, unlike the callbacks: availableLangs must be filled before this runs.
  if (actions.languages.empty())
    actions.languages.assign(Global::availableLangs.begin(), Global::availableLangs.end());
}

}  // namespace sprigel
