#pragma once

#include "engine/core/component.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/render/image.hpp"
#include "engine/render/sprite.hpp"
#include "engine/video/video_clip.hpp"
#include "engine/video/video_event.hpp"

#include <cstdint>
#include <memory>

namespace sprigel::engine {

enum class VideoState { Idle, Preparing, Prepared, Playing, Paused };

// Plays a video clip into its target texture, one frame at a time on the engine's frame time (unscaled
// unless told otherwise, so a paused game does not hold a logo). Prepare draws the first frame on the
// next frame and raises prepareCompleted; a clip that reaches its end raises loopPointReached, then
// either wraps (looping) or holds its last frame and stops playing.
class VideoPlayer : public Component {
 public:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

  const std::shared_ptr<VideoClip>& clip() const { return clip_; }
  // A new clip stops what was playing.
  void SetClip(std::shared_ptr<VideoClip> clip);
  bool isLooping() const { return looping_; }
  void SetLooping(bool looping) { looping_ = looping; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool value) { playOnAwake_ = value; }
  float playbackSpeed() const { return speed_; }
  // Negative or not-a-number speeds are taken as 0.
  void SetPlaybackSpeed(float speed);
  TimeMode timeMode() const { return timeMode_; }
  void SetTimeMode(TimeMode mode) { timeMode_ = mode; }

  void Prepare();
  // Prepares at once when needed; from the start unless paused.
  void Play();
  void Pause();
  // Back to the start; the texture keeps the frame it shows.
  void Stop();

  VideoState state() const { return state_; }
  bool isPrepared() const {
    return state_ == VideoState::Prepared || state_ == VideoState::Playing || state_ == VideoState::Paused;
  }
  bool isPlaying() const { return state_ == VideoState::Playing; }
  double time() const { return time_; }
  // The frame in the texture, -1 before the first is drawn.
  std::int64_t frame() const { return frame_; }

  // Where the frames go; a sprite covering it shows the video on a sprite renderer.
  const std::shared_ptr<Image>& targetTexture() const { return texture_; }
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  // Clears the texture to transparent.
  void ReleaseTargetTexture();

  // Advances playback by `seconds` (Update passes the frame time).
  void Advance(double seconds);

  VideoEvent<VideoPlayer&> prepareCompleted;
  VideoEvent<VideoPlayer&> loopPointReached;

 private:
  void FinishPrepare();
  void Show(std::int64_t frame);

  std::shared_ptr<VideoClip> clip_;
  std::shared_ptr<Image> texture_ = std::make_shared<Image>();
  std::shared_ptr<Sprite> sprite_ = std::make_shared<Sprite>();
  VideoState state_ = VideoState::Idle;
  TimeMode timeMode_ = TimeMode::Unscaled;
  double time_ = 0.0;
  std::int64_t frame_ = -1;
  float speed_ = 1.0f;
  bool looping_ = false;
  bool playOnAwake_ = false;
  bool fresh_ = false;  // started this frame: time counts from the next one
};

}  // namespace sprigel::engine
