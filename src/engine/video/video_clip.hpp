#pragma once

#include "engine/render/image.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sprigel::engine {

// A short animation the game makes itself (the boot logos): frames at a frame rate, either a list of
// pictures or drawn on demand by a callback. Every frame has the clip's size.
class VideoClip {
 public:
  // Draws frame `frame` (shown from `time` seconds on) onto `target`, which holds the frame before it.
  using DrawFrame = std::function<void(Image& target, std::int64_t frame, double time)>;

  // Null (and a log line) for no frames, frames of different sizes or a frame rate that is not positive.
  static std::shared_ptr<VideoClip> FromFrames(std::string name, double frameRate,
                                               std::vector<std::shared_ptr<const Image>> frames);
  // Null for a size, frame rate or length that is not positive, or no callback.
  static std::shared_ptr<VideoClip> FromCallback(std::string name, int width, int height, double frameRate,
                                                 double length, DrawFrame draw);

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  double frameRate() const { return frameRate_; }
  std::int64_t frameCount() const { return frameCount_; }
  // Seconds.
  double length() const { return length_; }

  // The frame shown at `time` seconds, within 0..frameCount-1.
  std::int64_t FrameAt(double time) const;
  void Draw(Image& target, std::int64_t frame) const;

 private:
  VideoClip() = default;

  std::string name_;
  int width_ = 0;
  int height_ = 0;
  double frameRate_ = 0;
  std::int64_t frameCount_ = 0;
  double length_ = 0;
  std::vector<std::shared_ptr<const Image>> frames_;
  DrawFrame draw_;
};

}  // namespace sprigel::engine
