/*
 * Builds the port layer and then the global settings from one StartupOptions value. The port layer
 * lives in an inner block, so it is destroyed before the globals are reset and prepared, and the
 * globals are reset again at the end to leave nothing behind for the next test.
 */
#include "app/startup_wiring.hpp"

#include "app/global.hpp"
#include "lib/textos.hpp"
#include "port/port_test_support.hpp"

#include <gtest/gtest.h>

namespace sprigel {
namespace {

TEST(StartupWiring, OnePortLayerInTheChosenFolderAndTheShippedSettings) {
  testing::TempFolder folder;
  StartupOptions options;
  options.assetsDir = std::filesystem::path(SPRIGEL_SOURCE_DIR) / "assets";
  options.saveDirOverride = (folder.path() / "saves").string();
  {
    auto porting = EnsurePortLayer(options);
    ASSERT_NE(porting, nullptr);
    EXPECT_EQ(std::filesystem::path(porting->currentPorting().saveDataDir()), folder.path() / "saves");
    // The test only names this folder and does not create it.
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "saves"));
    EXPECT_EQ(EnsurePortLayer(options), nullptr);  // the existing layer stays
    EXPECT_EQ(Porting::Instance(), porting.get());
  }

  Global::ResetState();
  PrepareGlobals(options);
  // The shipped cipher values are the built-in ones, so files of either read back.
  EXPECT_EQ(Global::GetLcl(), SaveEnvelope().GetLcl());
  Textos::init("es", "Texts/texts-es");
  EXPECT_EQ(Textos::getText("txtCancel"), "Cancelar");
  Textos::Reset();
  Global::ResetState();
}

}  // namespace
}  // namespace sprigel
