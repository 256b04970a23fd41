/*
 * Rebuilds sprite atlases when the screen's pixel scale changes, as a small state machine stepped
 * by Update. Start copies what the job needs and launches Build; a later Update collects the
 * result and hands it to Finish, which swaps it in or drops it. Build is static and works on its
 * own copies, so the stop flag is the only state it shares with the object, and the libraries are
 * touched only on the thread calling Update.
 */
#include "engine/assets/art_rescaler.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>
#include <utility>

namespace sprigel::engine {

// The flag is raised before waiting, so a build that checks it can end early instead of holding up
// destruction.
ArtRescaler::~ArtRescaler() {
  stop_->store(true);
  Wait();
}

// The first library's scale is taken as the one now drawn; adding more does not change it.
void ArtRescaler::Add(SpriteLibrary& library, SpriteLibrary::Options options, std::function<void()> swapped) {
  if (targets_.empty()) {
    scale_ = library.scale();
    wanted_ = scale_;
  }
  targets_.push_back({&library, std::move(options), std::move(swapped)});
}

void ArtRescaler::Wait() const {
  if (job_.valid()) job_.wait();
  if (retired_.valid()) retired_.wait();
}

void ArtRescaler::Update(IntSize pixels, double now) {
  if (targets_.empty() || pixels.width <= 0 || pixels.height <= 0) return;
  const double wanted = std::min(SpriteLibrary::PixelScaleFor(pixels.width, pixels.height), cap_);
  // Each new scale restarts the settling time and forgets the last failure. With 0.3 settle
  // seconds, a change at 10.0 builds no earlier than 10.3.
  if (wanted != wanted_) {
    wanted_ = wanted;
    changedAt_ = now;
    failed_ = 0.0;
  }
  if (job_.valid()) {
    // One job at a time: a newer scale is recorded in wanted_ above, but its build waits until
    // this job is collected.
    if (job_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    Finish(job_.get());
  }
  if (wanted_ == scale_ || wanted_ == failed_ || now - changedAt_ < options_.settleSeconds) return;
  Start(wanted_);
  // The deferred job runs here, inside get().
  if (!options_.background) Finish(job_.get());
}

void ArtRescaler::Start(double scale) {
  std::vector<SpriteLibrary::Options> options;
  std::vector<std::size_t> expected;
  // Eight hardware threads give 4; an unknown count is reported as 0 and gives 1.
  const int share = options_.threads > 0
                        ? options_.threads
                        : std::max(1, static_cast<int>(std::thread::hardware_concurrency() / 2));
  for (const Target& target : targets_) {
    options.push_back(target.options);
    if (options.back().threads <= 0) options.back().threads = share;
    options.back().cancel = stop_;
    expected.push_back(target.library->size());
  }
  ++started_;
  spdlog::info("[ArtRescaler] Rasterising the art at scale {} (now {})", scale, scale_);
  job_ = std::async(options_.background ? std::launch::async : std::launch::deferred, &ArtRescaler::Build,
                    std::move(options), std::move(expected), scale);
}

// Exceptions become an error text, and one failing target fails the whole result, so libraries
// never end up at different scales.
ArtRescaler::Result ArtRescaler::Build(std::vector<SpriteLibrary::Options> options,
                                       std::vector<std::size_t> expected, double scale) {
  Result result;
  result.scale = scale;
  try {
    for (std::size_t i = 0; i < options.size(); ++i) {
      options[i].scale = scale;
      SpriteLibrary::Built built = SpriteLibrary::BuildAtlas(options[i]);
      // Art that vanished (a folder removed or unreadable) must not replace the art on screen.
      if (built.atlas.entries.empty() && expected[i] > 0) {
        result.error = "no drawings could be read in " + options[i].artFolder.string();
        return result;
      }
      result.atlases.push_back(std::move(built));
    }
  } catch (const std::exception& e) {
    result.error = e.what();
  }
  return result;
}

void ArtRescaler::Finish(Result result) {
  if (!result.error.empty()) {
    spdlog::error("[ArtRescaler] The art could not be rasterised at scale {} ({}); keeping scale {}",
                  result.scale, result.error, scale_);
    // Only a scale still wanted is barred from another try.
    if (result.scale == wanted_) failed_ = result.scale;
    return;
  }
  if (result.scale != wanted_) {
    spdlog::info("[ArtRescaler] Dropped the art at scale {}: the screen now wants {}", result.scale, wanted_);
    return;
  }
  std::vector<Atlas> retired;
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    SpriteLibrary::Built& built = result.atlases[i];
    retired.push_back(targets_[i].library->Adopt(std::move(built.atlas), built.fromCache));
    // Called before scale_ is updated and before later targets are swapped.
    if (targets_[i].swapped) targets_[i].swapped();
  }
  if (options_.background) {
    if (retired_.valid()) retired_.wait();
    retired_ = std::async(std::launch::async, [old = std::move(retired)]() mutable { old.clear(); });
  }
  scale_ = result.scale;
  failed_ = 0.0;
  ++swaps_;
  spdlog::info("[ArtRescaler] The art is drawn at scale {}", scale_);
}

}  // namespace sprigel::engine
