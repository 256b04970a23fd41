/*
 * Runs a looping picture show with fades and can hand its frames to a video job. PrepareTextures()
 * starts a chain of loads, one file at a time, which ends by sorting the frames and calling back.
 * Show() fades the card in and then starts Play(), and PlayFrame() schedules its own successor
 * until Stop(). RecordVideo() starts a job whose callbacks run only from PollRecording(). Load and
 * tween callbacks hold a handle to the component and look it up again, since it may be gone by
 * then.
 */
#include "screens/life_recap.hpp"

#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tween/tween_install.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "port/porting.hpp"
#include "screens/main_screens.hpp"

#include <algorithm>
#include <tuple>
#include <utility>

namespace sprigel {

// The sort rank of a kind, not its enum value. Kinds without a case get 0 and so come before
// friends.
int LifeRecap::GetRelationValue(RelationshipType relationshipType) {
  switch (relationshipType) {
    case RelationshipType::Friends:
      return 1;
    case RelationshipType::BestFriends:
      return 2;
    case RelationshipType::Romantic:
      return 3;
    case RelationshipType::Partner:
      return 4;
    case RelationshipType::Son:
      return 5;
    case RelationshipType::Pet:
      return 6;
    case RelationshipType::Enemies:
      return 7;
    case RelationshipType::Dead:
      return 8;
    default:
      return 0;
  }
}

void LifeRecap::SortFrames(std::vector<Frame>& frames) {
  // Kinds of the same order value keep apart by kind, so the order is a strict one.
  auto key = [](const Frame& f) {
    return std::tuple(GetRelationValue(f.data.relationshipType), ToInt(f.data.relationshipType), f.data.time);
  };
  // Stable, so frames equal in rank, kind and time keep the order in which they were loaded.
  std::stable_sort(frames.begin(), frames.end(),
                   [&](const Frame& a, const Frame& b) { return key(a) < key(b); });
  // Times go by place, so they are set after the sort. Three frames get 1.5, 1.5 and 5 seconds, a
  // loop of 8; a single frame counts as the last and gets 5.
  for (std::size_t i = 0; i < frames.size(); ++i)
    frames[i].SetTime(i + 1 == frames.size() ? kLastFrameSeconds : kFrameSeconds);
}

void LifeRecap::PrepareTextures(std::vector<PolaroidData> polaroids, std::function<void()> onComplete) {
  if (_texturesPrepared) {
    Main::Log("[LifeRecap] - PrepareTextures (_texturesPrepared = true)");
    if (onComplete) onComplete();
    return;
  }
  Main::Log("[LifeRecap] - PrepareTextures (_texturesPrepared = false)");
  // A running chain owns the list, the index and the frames; starting again would reset them under
  // it.
  if (_preparing) return;
  _preparing = true;
  _onLoadComplete = std::move(onComplete);
  _polaroids = std::move(polaroids);
  _indexLoad = 0;
  _frames.clear();
  LoadNextTexture();
}

// One step of the chain: the load's callback advances _indexLoad and calls this method again. An
// empty list, the end of the list and an absent port layer all finish the chain, so the completion
// callback comes in those cases too.
void LifeRecap::LoadNextTexture() {
  Main::Log("[LifeRecap] - LoadNextTexture");
  Porting* porting = Porting::Instance();
  if (_indexLoad >= _polaroids.size() || porting == nullptr) {
    OnEndPreparingTextures();
    return;
  }
  engine::Handle<LifeRecap> self(this);
  const PolaroidData polaroid = _polaroids[_indexLoad];
  porting->LoadFile("polaroids/" + polaroid.url, {}, [self, polaroid](const TaskResult& result) {
    LifeRecap* me = self.get();
    if (me == nullptr) return;
    std::optional<engine::Image> picture;
    if (result.Status && result.Raw) picture = engine::Image::DecodePng(*result.Raw);
    if (picture) {
      Frame frame;
      frame.texture = std::make_shared<const engine::Image>(std::move(*picture));
      frame.data = polaroid;
      me->_frames.push_back(std::move(frame));
    } else {
      Main::Log("Error Loading Texture " + polaroid.url);
    }
    // Advances after a failure as well; otherwise the chain would ask for the same file again and
    // again.
    ++me->_indexLoad;
    me->LoadNextTexture();
  });
}

void LifeRecap::OnEndPreparingTextures() {
  Main::Log("[LifeRecap] - OnEndPreparingTextures");
  SortFrames(_frames);
  _currentFrame = 0;
  // The flags change before the callback runs, so a PrepareTextures() from inside it completes at
  // once instead of being turned away as still loading.
  _texturesPrepared = true;
  _preparing = false;
  if (auto done = std::move(_onLoadComplete)) done();
}

void LifeRecap::Show(std::function<void()> onComplete) {
  Main::Log("[LifeRecap] - Show");
  if (engine::GameObject* save = goBtSave.get()) save->SetActive(true);
  engine::ui::CanvasGroup* group = _canvasGroup.get();
  // Made transparent before the object becomes active, so the card does not appear at full
  // strength ahead of the fade.
  if (group != nullptr) group->SetAlpha(0.0f);
  gameObject().SetActive(true);
  if (engine::ui::RawImage* image = imgLifeRecap.get(); image != nullptr && !_frames.empty())
    image->SetTexture(_frames.front().texture);
  engine::Handle<LifeRecap> self(this);
  // Runs when the fade ends, or at once without a tween manager or canvas group. Playing starts
  // only here, so the fade uses up none of the first picture's time.
  auto shown = [self, onComplete = std::move(onComplete)] {
    if (LifeRecap* me = self.get()) me->Play();
    if (onComplete) onComplete();
  };
  engine::TweenManager* tweens = engine::Tweens(engine());
  if (tweens == nullptr || group == nullptr) {
    if (group != nullptr) group->SetAlpha(1.0f);
    shown();
    return;
  }
  engine::ui::DoFade(*tweens, *group, 1.0f, kFadeSeconds)
      .SetUnscaled()
      .SetLink(*this)
      .OnComplete(std::move(shown));
}

void LifeRecap::Hide(std::function<void()> onComplete) {
  Main::Log("[LifeRecap] - Hide");
  // Stops first, so that no picture change falls into the fade. The picture is let go and the
  // object switched off only once the fade is done.
  Stop();
  engine::Handle<LifeRecap> self(this);
  auto hidden = [self, onComplete = std::move(onComplete)] {
    if (LifeRecap* me = self.get()) {
      if (engine::ui::RawImage* image = me->imgLifeRecap.get()) image->SetTexture(nullptr);
      me->gameObject().SetActive(false);
    }
    if (onComplete) onComplete();
  };
  engine::TweenManager* tweens = engine::Tweens(engine());
  engine::ui::CanvasGroup* group = _canvasGroup.get();
  if (tweens == nullptr || group == nullptr) {
    hidden();
    return;
  }
  engine::ui::DoFade(*tweens, *group, 0.0f, kFadeSeconds)
      .SetUnscaled()
      .SetLink(*this)
      .OnComplete(std::move(hidden));
}

void LifeRecap::Play() {
  Main::Log("[LifeRecap] - Play");
  PlayFrame(_currentFrame);
}

void LifeRecap::PlayFrame(int frame) {
  if (_frames.empty()) return;
  // An index out of range becomes 0, which closes the loop: with three frames, frame 2 asks for 3
  // and gets 0.
  if (frame < 0 || frame >= static_cast<int>(_frames.size())) frame = 0;
  _currentFrame = frame;
  if (engine::ui::RawImage* image = imgLifeRecap.get()) image->SetTexture(_frames[frame].texture);
  engine::TweenManager* tweens = engine::Tweens(engine());
  if (tweens == nullptr) return;
  engine::Handle<LifeRecap> self(this);
  // Kept so that Stop() can cancel the pending change.
  _tweenPlay = tweens
                   ->DelayedCall(_frames[frame].GetTime(),
                                 [self, frame] {
                                   if (LifeRecap* me = self.get()) me->PlayFrame(frame + 1);
                                 })
                   .SetUnscaled()
                   .SetLink(*this);
}

void LifeRecap::Stop() {
  Main::Log("[LifeRecap] - Stop");
  _tweenPlay.Kill();
}

// Drops a running job without calling its completion callback, and clears the prepared flag so
// that the next PrepareTextures() loads anew.
void LifeRecap::Dispose() {
  Main::Log("[LifeRecap] - Dispose");
  Stop();
  _recording.reset();
  if (engine::ui::RawImage* image = imgLifeRecap.get()) image->SetTexture(nullptr);
  _frames.clear();
  _texturesPrepared = false;
}

void LifeRecap::RecordVideo(std::filesystem::path file, std::function<void(float)> onProgress,
                            std::function<void(const Recording&)> onComplete) {
  // One recording at a time: a further request is dropped, and its callbacks are not kept.
  if (_recording != nullptr) return;
  std::vector<std::shared_ptr<const engine::Image>> pictures;
  std::vector<float> seconds;
  for (const Frame& frame : _frames) {
    pictures.push_back(frame.texture);
    seconds.push_back(frame.GetTime());
  }
  _onRecordingProgress = std::move(onProgress);
  _onRecorded = std::move(onComplete);
  _recording =
      std::make_unique<RecapVideoJob>(PlanRecapVideo(pictures, seconds, kLastHeldInVideo), std::move(file));
}

void LifeRecap::PollRecording() {
  if (_recording == nullptr) return;
  const RecapVideoState state = _recording->state();
  if (_onRecordingProgress) _onRecordingProgress(_recording->progress());
  if (state == RecapVideoState::Encoding) return;
  // Copied out while the job still exists; the reset below destroys it.
  Recording outcome{state == RecapVideoState::Saved, _recording->file(), _recording->error()};
  _recording.reset();
  Main::Log(outcome.saved ? "Saved recording to: " + outcome.file.string()
                          : "Recording failed: " + outcome.error);
  // The job and the old progress callback go before `done` runs, so that it may start a new
  // recording. Clearing the callback afterwards would wipe the new one.
  _onRecordingProgress = nullptr;
  if (auto done = std::move(_onRecorded)) done(outcome);
}

}  // namespace sprigel
