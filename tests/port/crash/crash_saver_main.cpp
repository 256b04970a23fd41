// Saves "data.dta" through the port in a loop until killed; the crash test kills it at random
// moments and checks that what is left always decodes.
//
//   port_crash_saver <save folder>

#include "port/porting.hpp"
#include "port/save_envelope.hpp"
#include "port/standalone_port.hpp"

#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: port_crash_saver <save folder>\n");
    return 2;
  }
  spdlog::set_level(spdlog::level::off);
  sprigel::PortFolders folders;
  folders.saveDirOverride = argv[1];
  auto porting = sprigel::Porting::Create(std::make_unique<sprigel::StandalonePort>("sprigel", folders),
                                          "StandalonePort");
  if (!porting) return 1;
  const sprigel::SaveEnvelope envelope;
  std::fprintf(stdout, "ready\n");
  std::fflush(stdout);
  for (long i = 0;; ++i) {
    // A record that grows and shrinks, so that old and new files differ in length.
    std::string json = "{\"count\":" + std::to_string(i) + ",\"names\":[";
    for (long n = 0; n < 50 + (i % 300); ++n) json += (n ? ",\"" : "\"") + std::to_string(n * i) + "\"";
    json += "]}";
    const std::string text = envelope.EncryptString(json);
    if (porting->currentPorting().QueuedTasks() < 2) {
      porting->SaveFile("data.dta", sprigel::Bytes(text.begin(), text.end()), nullptr, nullptr);
    }
    porting->Update();
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
}
