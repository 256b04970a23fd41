#pragma once

// An H.264 MP4 writer for slideshows: pictures are committed at their timestamps and the file is a
// constant-rate video in which each picture stays until the next one's time. It knows nothing of
// the game; one recorder per file, used from one thread.

#include "engine/render/image.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace sprigel::engine {

struct Mp4RecorderSettings {
  int width = 1080;
  int height = 1080;
  int framesPerSecond = 60;
  std::int64_t bitRate = 10'000'000;
  // A key frame every this many frames, and no others.
  int keyFrameInterval = 120;
  // Encoder threads; a few, so the game beside it keeps its share of the processor.
  int threads = 4;
};

class Mp4Recorder {
 public:
  // Told the count after each frame written; answering false stops the recording with an error.
  using FrameListener = std::function<bool(std::int64_t framesWritten)>;

  explicit Mp4Recorder(Mp4RecorderSettings settings = {}, FrameListener onFrame = {});
  ~Mp4Recorder();
  Mp4Recorder(const Mp4Recorder&) = delete;
  Mp4Recorder& operator=(const Mp4Recorder&) = delete;

  // Creates the file and its video stream; false (see error()) when the encoder or the file fails.
  bool Open(const std::filesystem::path& path);
  // `picture` (premultiplied ARGB32, any size: it is scaled to the video's) shows from `timeNs`
  // until the next commit. Times must not go back; a commit on the same frame replaces the picture.
  bool Commit(const Image& picture, std::int64_t timeNs);
  // Writes the last picture once at its time, drains the encoder and closes the file.
  bool Finish();

  const std::string& error() const { return error_; }
  const Mp4RecorderSettings& settings() const { return settings_; }
  // Frames written to the file so far.
  std::int64_t framesWritten() const { return framesWritten_; }

 private:
  struct Codec;
  bool Fail(std::string message);
  bool Convert(const Image& picture);
  // Encodes the held picture as frames up to (not including) frame `untilPts`.
  bool EncodeUntil(std::int64_t untilPts);
  bool Send(bool flush);

  Mp4RecorderSettings settings_;
  FrameListener onFrame_;
  std::unique_ptr<Codec> codec_;
  std::string error_;
  std::int64_t nextPts_ = 0;
  std::int64_t heldPts_ = -1;
  std::int64_t framesWritten_ = 0;
};

}  // namespace sprigel::engine
