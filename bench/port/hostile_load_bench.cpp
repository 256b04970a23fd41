// Loading what a hostile save folder may hold, on the main thread at start-up: the work must grow
// in proportion to the file, never with its square.

#include "data/game_data.hpp"
#include "port/achievements_file.hpp"
#include "port/save_envelope.hpp"
#include "port/save_files.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace sprigel {
namespace {

// {"lang":"en","missions":[{},{},...]} with `count` empty objects, in the full envelope.
std::string EmptyMissionsSave(const SaveEnvelope& envelope, std::int64_t count) {
  std::string json = R"({"lang":"en","missions":[)";
  for (std::int64_t i = 0; i < count; ++i) json += "{},";
  json.back() = ']';
  json += '}';
  return envelope.EncryptString(json);
}

// What LoadData does with the file's text: the envelope, the record check, the record itself.
void BM_LoadRecord_EmptyMissions(benchmark::State& state) {
  const SaveEnvelope envelope;
  const std::string file = EmptyMissionsSave(envelope, state.range(0));
  for (auto _ : state) {
    const std::string text = envelope.DecryptString(file);
    if (!SaveFiles::IsReadableRecord(text)) state.SkipWithError("not read");
    const GameData record(text);
    benchmark::DoNotOptimize(record.lang);
  }
  state.counters["file_bytes"] = static_cast<double>(file.size());
  state.SetComplexityN(state.range(0));
}

// A save of a valid record {"lang":"en","name":"aaa..."} that inflates to `inflated` bytes, in the
// full envelope; deflated in steps, so the record itself is never held whole.
std::string InflationSave(const SaveEnvelope& envelope, std::size_t inflated) {
  z_stream stream{};
  deflateInit(&stream, Z_DEFAULT_COMPRESSION);
  Bytes out;
  std::array<Bytef, 1 << 16> buffer{};
  auto feed = [&](const std::string& part, int flush) {
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(part.data()));
    stream.avail_in = static_cast<uInt>(part.size());
    do {
      stream.next_out = buffer.data();
      stream.avail_out = static_cast<uInt>(buffer.size());
      deflate(&stream, flush);
      out.insert(out.end(), buffer.data(), buffer.data() + (buffer.size() - stream.avail_out));
    } while (stream.avail_out == 0);
  };
  const std::string head = R"({"lang":"en","name":")";
  const std::string step(1 << 20, 'a');
  feed(head, Z_NO_FLUSH);
  for (std::size_t done = head.size() + 2; done + step.size() <= inflated; done += step.size())
    feed(step, Z_NO_FLUSH);
  feed("\"}", Z_FINISH);
  deflateEnd(&stream);
  return envelope.Security().Encrypt(HMSecurity::Base64Encode(out), envelope.GetLcl());
}

// A save that inflates to 1 GB: refused at the inflation cap, as damaged.
void BM_LoadRecord_InflatesToOneGigabyte(benchmark::State& state) {
  const SaveEnvelope envelope;
  const std::string file = InflationSave(envelope, std::size_t{1} << 30);
  for (auto _ : state) {
    const std::string text = envelope.DecryptString(file);
    benchmark::DoNotOptimize(SaveFiles::IsReadableRecord(text));
  }
  state.counters["file_bytes"] = static_cast<double>(file.size());
}

// The port's achievements record with `count` unlocked ids, read at start-up.
void BM_AchievementsLoad(benchmark::State& state) {
  nlohmann::json record = {{"achievements", nlohmann::json::array()}, {"stats", nlohmann::json::object()}};
  for (std::int64_t i = 0; i < state.range(0); ++i)
    record["achievements"].push_back("id" + std::to_string(i));
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("sprigel-bench-achievements-" + std::to_string(::getpid()));
  std::ofstream(path) << record.dump();
  for (auto _ : state) {
    AchievementsFile file;
    file.Load(path);
    benchmark::DoNotOptimize(file.IsUnlocked("id0"));
  }
  std::filesystem::remove(path);
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_LoadRecord_EmptyMissions)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Arg(300000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_LoadRecord_InflatesToOneGigabyte)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AchievementsLoad)
    ->Arg(5000)
    ->Arg(15000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace sprigel
