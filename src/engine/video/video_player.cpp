/*
 * Drives a clip as a small state machine. Update feeds the frame time to Advance, which finishes a
 * pending Prepare or moves time_ on, and Show draws the matching frame into the texture. frame_
 * remembers what was drawn last, so an unchanged frame is not drawn again; Stop sets it to -1,
 * which makes the next Show draw.
 */
#include "video_player.hpp"

#include "engine/core/engine_context.hpp"

#include <algorithm>
#include <cmath>

namespace sprigel::engine {

void VideoPlayer::Awake() {
  if (playOnAwake_ && clip_) Play();
}

void VideoPlayer::Update() {
  const Time& time = engine().time();
  Advance(timeMode_ == TimeMode::Unscaled ? time.unscaledDeltaTime() : time.deltaTime());
}

void VideoPlayer::OnDisable() {
  Stop();
}

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
  if (clip == clip_) return;
  // Stop resets frame_, so frame 0 of the new clip is drawn even when frame 0 of the old one is
  // showing.
  Stop();
  clip_ = std::move(clip);
}

void VideoPlayer::SetPlaybackSpeed(float speed) {
  speed_ = std::isfinite(speed) ? std::max(0.0f, speed) : 0.0f;
}

void VideoPlayer::Prepare() {
  if (clip_ && state_ == VideoState::Idle) state_ = VideoState::Preparing;
}

void VideoPlayer::Play() {
  if (!clip_) return;
  if (state_ == VideoState::Playing) return;
  const bool resume = state_ == VideoState::Paused;
  if (state_ == VideoState::Idle || state_ == VideoState::Preparing) FinishPrepare();
  if (!resume) {
    time_ = 0.0;
    Show(0);
  }
  state_ = VideoState::Playing;
  fresh_ = true;
}

void VideoPlayer::Pause() {
  if (state_ == VideoState::Playing) state_ = VideoState::Paused;
}

void VideoPlayer::Stop() {
  state_ = VideoState::Idle;
  time_ = 0.0;
  frame_ = -1;
  fresh_ = false;
}

void VideoPlayer::ReleaseTargetTexture() {
  texture_->Fill(0);
  texture_->MarkChanged();
}

void VideoPlayer::FinishPrepare() {
  state_ = VideoState::Prepared;
  time_ = 0.0;
  Show(0);
  prepareCompleted.Invoke(*this);
}

void VideoPlayer::Show(std::int64_t frame) {
  if (!clip_ || frame == frame_) return;
  // Compared before Draw, because Draw resizes the texture.
  const bool resized = texture_->width() != clip_->width() || texture_->height() != clip_->height();
  clip_->Draw(*texture_, frame);
  frame_ = frame;
  if (resized || sprite_->page != texture_) {
    sprite_->name = clip_->name();
    sprite_->page = texture_;
    sprite_->rect = {0.0f, 0.0f, static_cast<float>(texture_->width()),
                     static_cast<float>(texture_->height())};
  }
}

void VideoPlayer::Advance(double seconds) {
  if (state_ == VideoState::Preparing) {
    FinishPrepare();
    fresh_ = false;  // played from its handler: this frame's step is this one, time counts from the next
    return;
  }
  if (state_ != VideoState::Playing || !clip_) return;
  if (fresh_) {
    fresh_ = false;
    return;
  }
  // Negative and non-finite steps count as 0, so time_ does not run backwards.
  const double dt = std::isfinite(seconds) ? std::max(0.0, seconds) * speed_ : 0.0;
  time_ += dt;
  const double length = clip_->length();
  if (time_ < length) {
    Show(clip_->FrameAt(time_));
    return;
  }
  if (looping_) {
    // A clip of 2 seconds at time 5.5 wraps to 1.5, dropping two whole passes.
    time_ = std::fmod(time_, length);
    Show(clip_->FrameAt(time_));
  } else {
    // The state leaves Playing before the event is raised, so a handler that calls Play starts the
    // clip again from frame 0.
    time_ = length;
    Show(clip_->frameCount() - 1);
    state_ = VideoState::Prepared;  // holds the last frame
  }
  // Once per end reached, even if a long step passed it several times.
  loopPointReached.Invoke(*this);
}

}  // namespace sprigel::engine
