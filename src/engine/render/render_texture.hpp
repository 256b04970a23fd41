#pragma once

// An off-screen target a camera draws into. After each render its pixels are
// read back into image() (when readBack is on), so sprites and snapshots can
// use them. Without read-back, image() stands for the target itself: drawing it
// shows what the camera last filmed, and its own pixels stay unused.

#include "engine/render/image.hpp"

#include <memory>

namespace sprigel::engine {

class RenderTexture {
 public:
  RenderTexture(int width, int height) : image_(std::make_shared<Image>(width, height)) {}

  int width() const { return image_->width(); }
  int height() const { return image_->height(); }
  std::shared_ptr<Image> image() const { return image_; }
  bool readBack() const { return readBack_; }
  void SetReadBack(bool value) { readBack_ = value; }
  std::uint64_t id() const { return image_->id(); }

 private:
  std::shared_ptr<Image> image_;
  bool readBack_ = true;
};

}  // namespace sprigel::engine
