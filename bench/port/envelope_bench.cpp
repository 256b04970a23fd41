// The save envelope runs on the main thread at every save and load: it must stay far inside one
// 60 Hz frame (16.7 ms).

#include "data/game_data.hpp"
#include "data/life_data.hpp"
#include "data/zevova_data.hpp"
#include "lib/enum_traits.hpp"
#include "port/save_envelope.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace sprigel {
namespace {

// A game record well into the game: every hat, every tutorial seen, totals, the 25 missions.
std::string FullGameRecord() {
  GameData data;
  data.lang = "es";
  for (Hats hat : EnumTraits<Hats>::values) {
    if (hat != Hats::NO_HAT) data.UnlockHat(hat);
  }
  data.tuto1 = data.tuto2 = data.tuto3 = data.tuto4 = data.tuto5 = true;
  data.totalYears = 4321;
  data.totalFriends = 250;
  data.totalSons = 80;
  for (const auto& mission : data.missions) mission->completed = true;
  return data.ToJsonString();
}

// A life with the player and 100 other characters.
std::string LifeWith100Characters() {
  LifeData life;
  life.zevovaData = std::make_unique<ZevovaData>();
  life.zevovaData->name = "Ñabo";
  for (int i = 0; i < 100; ++i) {
    auto character = std::make_unique<ZevovaData>();
    character->name = "Turnip " + std::to_string(i);
    character->ageYears = static_cast<float>(i) * 0.8f;
    life.zevovaList.push_back(std::move(character));
  }
  return life.ToJsonString();
}

void Encrypt(benchmark::State& state, const std::string& json) {
  const SaveEnvelope envelope;
  for (auto _ : state) benchmark::DoNotOptimize(envelope.EncryptString(json));
  state.counters["json_bytes"] = static_cast<double>(json.size());
}

void Decrypt(benchmark::State& state, const std::string& json) {
  const SaveEnvelope envelope;
  const std::string file = envelope.EncryptString(json);
  for (auto _ : state) benchmark::DoNotOptimize(envelope.DecryptString(file));
  state.counters["file_bytes"] = static_cast<double>(file.size());
}

void BM_EncryptString_GameRecord(benchmark::State& state) {
  Encrypt(state, FullGameRecord());
}
void BM_DecryptString_GameRecord(benchmark::State& state) {
  Decrypt(state, FullGameRecord());
}
void BM_EncryptString_Life100(benchmark::State& state) {
  Encrypt(state, LifeWith100Characters());
}
void BM_DecryptString_Life100(benchmark::State& state) {
  Decrypt(state, LifeWith100Characters());
}

BENCHMARK(BM_EncryptString_GameRecord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecryptString_GameRecord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncryptString_Life100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecryptString_Life100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sprigel
