// Where the commands that run the game find its assets.

#ifdef SPRIGEL_CLI_SIMULATE

#include "sprigel_cli/commands.hpp"

#include "app/root/program.hpp"

namespace sprigel::cli {

std::filesystem::path GameAssetsDir() {
  return FindAssetsDir({SPRIGEL_ASSETS_FROM_BINDIR, SPRIGEL_BUILD_BINDIR, SPRIGEL_BUILD_ASSETS_DIR});
}

}  // namespace sprigel::cli

#endif
