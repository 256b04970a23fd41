/*
 * Turns a moment in time into a picture. The two factories check their input and fill a clip with
 * either stored frames or a drawing callback, and Draw uses the callback if there is one. A player
 * asks FrameAt for an index and passes it to Draw; both clamp it to the clip's range, which holds
 * at least one frame.
 */
#include "video_clip.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sprigel::engine {

std::shared_ptr<VideoClip> VideoClip::FromFrames(std::string name, double frameRate,
                                                 std::vector<std::shared_ptr<const Image>> frames) {
  const bool sized =
      !frames.empty() && frames.front() && !frames.front()->empty() &&
      std::all_of(frames.begin(), frames.end(), [&](const auto& f) {
        return f && f->width() == frames.front()->width() && f->height() == frames.front()->height();
      });
  // The negated test also catches not-a-number, which a plain frameRate <= 0.0 would let through.
  if (!sized || !(frameRate > 0.0) || !std::isfinite(frameRate)) {
    spdlog::error("[VideoClip] {}: needs frames of one size and a positive frame rate", name);
    return nullptr;
  }
  std::shared_ptr<VideoClip> clip(new VideoClip());
  clip->name_ = std::move(name);
  clip->width_ = frames.front()->width();
  clip->height_ = frames.front()->height();
  clip->frameRate_ = frameRate;
  clip->frameCount_ = static_cast<std::int64_t>(frames.size());
  clip->length_ = static_cast<double>(frames.size()) / frameRate;
  clip->frames_ = std::move(frames);
  return clip;
}

// The frame count is length times rate, rounded up: 1.01 seconds at 30 frames per second is 30.3,
// so 31 frames. The tiny subtraction keeps a product such as 7.000000000000001 from becoming 8.
std::shared_ptr<VideoClip> VideoClip::FromCallback(std::string name, int width, int height, double frameRate,
                                                   double length, DrawFrame draw) {
  if (width <= 0 || height <= 0 || !(frameRate > 0.0) || !std::isfinite(frameRate) || !(length > 0.0) ||
      !std::isfinite(length) || !draw) {
    spdlog::error("[VideoClip] {}: needs a size, a positive frame rate and length, and a drawing", name);
    return nullptr;
  }
  std::shared_ptr<VideoClip> clip(new VideoClip());
  clip->name_ = std::move(name);
  clip->width_ = width;
  clip->height_ = height;
  clip->frameRate_ = frameRate;
  // A last frame shown for less than a whole frame time still counts.
  clip->frameCount_ =
      std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(length * frameRate - 1e-9)));
  clip->length_ = length;
  clip->draw_ = std::move(draw);
  return clip;
}

// The tiny addition makes up for rounding: 0.29 seconds at 100 frames per second multiplies to
// just under 29 and still gives frame 29. Zero, negative and not-a-number times give frame 0.
std::int64_t VideoClip::FrameAt(double time) const {
  if (!(time > 0.0)) return 0;
  const auto frame = static_cast<std::int64_t>(std::floor(time * frameRate_ + 1e-9));
  return std::clamp<std::int64_t>(frame, 0, frameCount_ - 1);
}

void VideoClip::Draw(Image& target, std::int64_t frame) const {
  frame = std::clamp<std::int64_t>(frame, 0, frameCount_ - 1);
  // The block copy below relies on both images having the clip's size.
  if (target.width() != width_ || target.height() != height_) target.Resize(width_, height_);
  if (draw_) {
    draw_(target, frame, static_cast<double>(frame) / frameRate_);
  } else {
    const Image& source = *frames_[static_cast<std::size_t>(frame)];
    std::memcpy(target.pixels(), source.pixels(),
                static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * sizeof(std::uint32_t));
  }
  target.MarkChanged();
}

}  // namespace sprigel::engine
