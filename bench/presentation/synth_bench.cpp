#include "presentation/sound/sound_bank.hpp"
#include "presentation/sound/synth_music.hpp"
#include "presentation/sound/synth_utterances.hpp"
#include "presentation/sound/voice_choice.hpp"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace sprigel::presentation {
namespace {

double PeakRssMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// What start-up pays: the bank names its clips and synthesises none.
void BM_SoundBankStartUp(benchmark::State& state) {
  for (auto _ : state) {
    SoundBank bank;
    benchmark::DoNotOptimize(bank.All().size());
  }
}
BENCHMARK(BM_SoundBankStartUp)->Unit(benchmark::kMicrosecond);

// Every clip of the game, with the bytes they keep.
void BM_SynthesiseEverything(benchmark::State& state) {
  std::size_t bytes = 0;
  std::size_t clips = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    SoundBank bank;
    bank.SynthesiseAll();
    bytes = bank.byteSize();
    clips = bank.All().size();
    seconds = 0.0;
    for (const LazyClip& clip : bank.All()) seconds += clip.Get()->length();
  }
  state.counters["clips"] = static_cast<double>(clips);
  state.counters["audio_s"] = seconds;
  state.counters["MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
  state.counters["peak_rss_MB"] = PeakRssMegabytes();
}
BENCHMARK(BM_SynthesiseEverything)->Unit(benchmark::kMillisecond)->Iterations(3);

// The longest single clip made on first use: a tune of an age band (or the birth lullaby).
void BM_SynthesiseTune(benchmark::State& state) {
  const auto piece = static_cast<synth::Piece>(state.range(0));
  for (auto _ : state) {
    synth::NoteCache notes;
    benchmark::DoNotOptimize(synth::RenderPiece(piece, notes).data());
  }
}
BENCHMARK(BM_SynthesiseTune)
    ->Arg(static_cast<int>(synth::Piece::Childhood))
    ->Arg(static_cast<int>(synth::Piece::YouthRun))
    ->Arg(static_cast<int>(synth::Piece::Old))
    ->Arg(static_cast<int>(synth::Piece::Born))
    ->Unit(benchmark::kMillisecond);

// One voice clip, as a turnip's first word of a kind costs.
void BM_SynthesiseVoiceClip(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(synth::RenderUtterance(Age::Senior, synth::Utterance::Talk, 1).data());
  }
}
BENCHMARK(BM_SynthesiseVoiceClip)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sprigel::presentation
