// Writes the fuzz targets' first inputs from the stored saves: the save files as they are, their
// records as the game prints them, and each record a life holds on its own.
//
//   fuzz_seeds <stored saves folder> <cipher settings> <output folder>

#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/pet_data.hpp"
#include "data/zevova_data.hpp"
#include "port/save_file_codec.hpp"

#include <spdlog/spdlog.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Missing parent folders are made on the way, a file of the same name is replaced, and binary mode
// keeps the bytes exactly as given.
void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// The selector byte of the character records' target, then the record.
void WriteRecord(const fs::path& out, char selector, const std::string& name, const std::string& json) {
  // The selector goes in as a raw byte value, not as a digit: 2 becomes the byte 0x02, which the
  // target takes modulo its seven records and reads as ZevovaData. These numbers must follow the
  // order of kRecords in character_records_fuzz.cpp.
  Write(out / "character_records" / name, std::string(1, selector) + json);
}

// One counter runs through all of the life's records, so a save "life" gives life-0, life-1 and so
// on, and no record takes another's name.
void WriteLifeRecords(const fs::path& out, const std::string& stem, const sprigel::LifeData& life) {
  int n = 0;
  auto next = [&] { return stem + "-" + std::to_string(n++); };
  if (life.zevovaData) WriteRecord(out, 2, next(), life.zevovaData->ToJsonString());
  for (const auto& character : life.zevovaList) {
    // The list holds its characters by pointer, so the run-time type picks the selector; one that
    // is neither a pet nor a Zevova goes out as plain CharacterData, 0.
    const char selector = dynamic_cast<const sprigel::PetData*>(character.get())      ? 1
                          : dynamic_cast<const sprigel::ZevovaData*>(character.get()) ? 2
                                                                                      : 0;
    WriteRecord(out, selector, next(), character->ToJsonString());
  }
  for (const auto& item : life.collectableItemList) WriteRecord(out, 6, next(), item.ToJsonString());
  for (const auto& polaroid : life.polaroids) WriteRecord(out, 5, next(), polaroid.ToJsonString());
}

// Missions and objectives share one counter: a first mission with two objectives gives mission-0,
// objective-1 and objective-2, and the next mission is mission-3.
void WriteMissions(const fs::path& out, const sprigel::GameData& game) {
  int n = 0;
  for (const auto& mission : game.missions) {
    WriteRecord(out, 3, "mission-" + std::to_string(n++), mission->ToJsonString());
    if (!mission->objectives) continue;
    for (const auto& objective : *mission->objectives) {
      WriteRecord(out, 4, "objective-" + std::to_string(n++), objective.ToJsonString());
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: fuzz_seeds <stored saves folder> <cipher settings> <output folder>\n");
    return 2;
  }
  spdlog::set_level(spdlog::level::warn);
  const fs::path saves = argv[1];
  const fs::path out = argv[3];
  const sprigel::SaveEnvelope envelope(sprigel::LoadSaveCipherSettings(argv[2]));
  int written = 0;
  for (const auto& entry : fs::directory_iterator(saves)) {
    if (entry.path().extension() != ".dta") continue;
    const std::string stem = entry.path().stem().string();
    fs::create_directories(out / "save_envelope");
    // The envelope's target wants the file still encoded, so it is copied before decoding.
    // Overwriting lets the tool run again into the same folder.
    fs::copy_file(entry.path(), out / "save_envelope" / entry.path().filename(),
                  fs::copy_options::overwrite_existing);
    const sprigel::SaveFileOutcome decoded = sprigel::DecodeSaveFile(entry.path(), envelope);
    if (!decoded.ok()) {
      std::fprintf(stderr, "fuzz_seeds: %s\n", decoded.error.c_str());
      return 1;
    }
    // The file name alone decides the record type: a stem that begins with "life" is read as a
    // life, any other as the game record.
    if (stem.starts_with("life")) {
      Write(out / "life_record" / (stem + ".json"), *decoded.json);
      WriteLifeRecords(out, stem, sprigel::LifeData(*decoded.json));
    } else {
      Write(out / "game_record" / (stem + ".json"), *decoded.json);
      WriteMissions(out, sprigel::GameData(*decoded.json));
    }
    ++written;
  }
  // A folder without a single .dta file counts as a failure, so a wrong path does not pass for a
  // finished run.
  if (written == 0) {
    std::fprintf(stderr, "fuzz_seeds: no stored saves in %s\n", saves.c_str());
    return 1;
  }
  return 0;
}
