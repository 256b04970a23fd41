/*
 * Lists the polaroid folder, crosses off the names the current life still uses and has the port
 * layer delete the rest. The work continues in callbacks, so the life is read when the listing
 * arrives and not when the function is called. Each way out ends in done, including those with
 * nothing to delete.
 */
#include "app/root/unused_polaroids.hpp"

#include "app/global.hpp"
#include "port/porting.hpp"
#include "port/save_icon_controller.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace sprigel {

namespace {
constexpr const char* kFolder = "polaroids";
}  // namespace

void DeleteUnusedPolaroids(std::function<void()> onComplete) {
  // Copied into the callbacks by value, as they can run after this function has returned; it also
  // lets the caller pass an empty function.
  auto done = [onComplete] {
    if (onComplete) onComplete();
  };
  Porting* porting = Porting::Instance();
  if (porting == nullptr) {
    done();
    return;
  }
  spdlog::info("[Main] DeleteUnusedPolaroids 1");
  porting->GetFilesInDirectory(
      kFolder, SaveIconController::ShowIcon, [done](const std::optional<std::vector<std::string>>& files) {
        spdlog::info("[Main] DeleteUnusedPolaroids GetFilesInDirectory");
        SaveIconController::HideIcon();
        // A folder that is not there yet lists nothing.
        if (!files || files->empty()) {
          spdlog::info("[Main] DeleteUnusedPolaroids No files found");
          done();
          return;
        }
        spdlog::info("[Main] DeleteUnusedPolaroids GetFilesInDirectory res!=null -> {}", files->size());
        std::vector<std::string> names = *files;
        for (const std::string& name : names) spdlog::info("File: {}", name);
        // With no life loaded nothing is crossed off and every listed file goes, so the stored
        // life has to be loaded first.
        if (Global::LifeData) {
          for (const PolaroidData& polaroid : Global::LifeData->polaroids) {
            // Names must match exactly: files a, b and c with a polaroid url of b leave a and c to
            // delete. A second polaroid with the same url finds nothing and is skipped.
            const auto kept = std::find(names.begin(), names.end(), polaroid.url);
            if (kept == names.end()) continue;
            spdlog::info("Removing from list -> {}", polaroid.url);
            names.erase(kept);
          }
        }
        if (names.empty()) {
          spdlog::info("[Main] DeleteUnusedPolaroids No files to delete");
          done();
          return;
        }
        spdlog::info("Calling DeleteFiles");
        // Fetched afresh, since the port layer may have gone while the listing ran.
        Porting* port = Porting::Instance();
        if (port == nullptr) {
          done();
          return;
        }
        port->DeleteFiles(kFolder, std::move(names), SaveIconController::ShowIcon, [done](const TaskResult&) {
          SaveIconController::HideIcon();
          done();
        });
      });
}

}  // namespace sprigel
