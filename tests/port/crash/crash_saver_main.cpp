// Saves the game record and a large life through the game's own saver, one numbered version after the
// other, until killed; after both files of a version are written it prints the version's number. The
// crash test kills it at random moments and checks that each file left is a whole version.
//
//   port_crash_saver <save folder> <stored life save> <number before the first version>

#include "crash_records.hpp"

#include "port/porting.hpp"
#include "port/save_file_codec.hpp"
#include "port/save_files.hpp"
#include "port/standalone_port.hpp"

#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: port_crash_saver <save folder> <stored life save> <first number>\n");
    return 2;
  }
  spdlog::set_level(spdlog::level::off);
  const sprigel::SaveEnvelope envelope;
  const sprigel::SaveFileOutcome stored = sprigel::DecodeSaveFile(argv[2], envelope);
  if (!stored.ok()) return 1;
  const sprigel::Json base = *sprigel::ParseJson(*stored.json);
  sprigel::PortFolders folders;
  folders.saveDirOverride = argv[1];
  auto porting = sprigel::Porting::Create(std::make_unique<sprigel::StandalonePort>("sprigel", folders),
                                          "StandalonePort");
  if (!porting) return 1;
  std::unique_ptr<sprigel::GameData> game;
  std::unique_ptr<sprigel::LifeData> life;
  const sprigel::EnvelopeFlags flags;
  sprigel::SaveFiles saves(game, life, flags, envelope, nullptr);
  std::fprintf(stdout, "ready\n");
  std::fflush(stdout);
  std::int32_t number = std::atoi(argv[3]);
  bool saving = false;
  for (;;) {
    if (!saving) {
      saving = true;
      ++number;
      game = sprigel::testing::GameRecordVersion(number);
      life = sprigel::testing::LifeVersion(base, number);
      saves.SaveData([&saves, &saving, number](const sprigel::TaskResult&) {
        saves.SaveLife([&saving, number](bool) {
          std::fprintf(stdout, "%d\n", number);
          std::fflush(stdout);
          saving = false;
        });
      });
    }
    porting->Update();
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
}
