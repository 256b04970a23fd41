#pragma once

// Keeps sprite libraries at the pixel scale of the screen they are drawn on. Fed the renderer's output
// size and the real time every frame, it waits for the size to settle (a window edge being dragged
// sends many sizes), rasterises the art at the new scale on a worker thread (the atlas cache serves
// scales seen before) and swaps the new pages into every library on the main thread once they are
// ready; until then the old pages are drawn, and they are let go of on a worker too. A result for a scale no
// longer wanted is dropped. A failed rasterisation keeps the old art, logs, and is not retried until the
// scale changes again.

#include "engine/assets/sprite_library.hpp"
#include "engine/core/math.hpp"

#include <atomic>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace sprigel::engine {

class ArtRescaler {
 public:
  struct Options {
    double settleSeconds = 0.3;  // real seconds the scale must hold before rasterising
    bool background = true;      // false: rasterise on the calling thread once settled
    // Rasterising threads for a library whose options ask for all (0): half the hardware threads, so
    // the frames (and a software GL driver) keep the rest while the game runs.
    int threads = 0;
  };

  explicit ArtRescaler(Options options) : options_(options) {}
  ArtRescaler() : ArtRescaler(Options{}) {}
  ~ArtRescaler();
  ArtRescaler(const ArtRescaler&) = delete;
  ArtRescaler& operator=(const ArtRescaler&) = delete;

  // Follows `library`, rebuilt from `options` (its scale replaced); `swapped` runs after each swap.
  // The library must outlive this object or be followed no longer.
  void Add(SpriteLibrary& library, SpriteLibrary::Options options, std::function<void()> swapped = {});

  // Once a frame, at the frame's start: `pixels` is the renderer's output size, `now` real seconds.
  // A size that is not positive (a minimised window) changes nothing.
  void Update(IntSize pixels, double now);
  // Blocks until the rasterisation under way, if any, is done (its swap waits for the next Update).
  void Wait() const;

  // The art is never rasterised above `cap` (the quality's limit); the next Update applies it.
  void SetScaleCap(double cap) { cap_ = cap; }
  // The scale of the art now drawn, and the one the screen asks for.
  double scale() const { return scale_; }
  double wantedScale() const { return wanted_; }
  bool busy() const { return job_.valid(); }
  // Rasterisations started and swaps made so far.
  int rasterisations() const { return started_; }
  int swaps() const { return swaps_; }

 private:
  struct Target {
    SpriteLibrary* library;
    SpriteLibrary::Options options;
    std::function<void()> swapped;
  };
  struct Result {
    double scale = 1.0;
    std::vector<SpriteLibrary::Built> atlases;  // one per target, in order
    std::string error;                          // empty on success
  };

  void Start(double scale);
  void Finish(Result result);
  static Result Build(std::vector<SpriteLibrary::Options> options, std::vector<std::size_t> expected,
                      double scale);

  Options options_;
  std::vector<Target> targets_;
  std::future<Result> job_;
  // Set when the rescaler goes: a rasterisation under way stops rather than finishing for nobody.
  std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
  std::future<void> retired_;  // the pages given up, let go of on a worker
  double scale_ = 0.0;         // 0 until a library is followed
  double wanted_ = 0.0;
  double cap_ = 8.0;
  double failed_ = 0.0;  // a scale that failed to build, not retried until another is wanted
  double changedAt_ = 0.0;
  int started_ = 0;
  int swaps_ = 0;
};

}  // namespace sprigel::engine
