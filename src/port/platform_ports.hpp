#pragma once

// The mounts of each platform: where the save folder goes. Each sets the folder, then runs the
// common StandalonePort mount (which honours an explicit save folder and creates it).

#include "port/standalone_port.hpp"

#include <memory>
#include <string>

namespace sprigel {

class StandaloneWinPort : public StandalonePort {
 public:
  using StandalonePort::StandalonePort;
  void Mount() override;
};

class StandaloneOSXPort : public StandalonePort {
 public:
  using StandalonePort::StandalonePort;
  void Mount() override;
};

// Saves go to the per-user data folder ($XDG_DATA_HOME/<base>, else ~/.local/share/<base>),
// never beside the program; with neither known (and no save folder given) nothing is saved.
class StandaloneLinuxPort : public StandalonePort {
 public:
  using StandalonePort::StandalonePort;
  void Mount() override;
};

class StandaloneAndroidPort : public StandalonePort {
 public:
  using StandalonePort::StandalonePort;
  void Mount() override;
};

class StandaloneiOSPort : public StandalonePort {
 public:
  using StandalonePort::StandalonePort;
  void Mount() override;
};

// The port of the platform this build runs on, with its class name for the log.
struct PlatformPort {
  std::unique_ptr<Port> port;
  std::string name;
};
PlatformPort CreatePlatformPort(const std::string& saveDataBaseDir, const PortFolders& folders);

}  // namespace sprigel
