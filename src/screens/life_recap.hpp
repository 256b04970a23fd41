#pragma once

// The slideshow of a life's polaroids on the game-over card: loaded one by one through the port
// layer, ordered by kind of relationship and by time, looping in real time, and recordable as a
// square video.

#include "data/polaroid_data.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/image.hpp"
#include "engine/tween/tween_handle.hpp"
#include "screens/recap_video_job.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sprigel::engine {
class GameObject;
}  // namespace sprigel::engine

namespace sprigel::engine::ui {
class CanvasGroup;
class RawImage;
}  // namespace sprigel::engine::ui

namespace sprigel {

class LifeRecap : public engine::Component {
 public:
  static constexpr float kFrameSeconds = 1.5f;
  static constexpr float kLastFrameSeconds = 5.0f;
  static constexpr float kFadeSeconds = 0.5f;
  // The last picture's time in the video.
  static constexpr float kLastHeldInVideo = 2.5f;

  class Frame {
   public:
    void SetTime(float t) { _time = t; }
    float GetTime() const { return _time; }
    std::shared_ptr<const engine::Image> texture;
    PolaroidData data;

   private:
    float _time = kFrameSeconds;
  };

  // The outcome of a recording: the file written, or why none was.
  struct Recording {
    bool saved = false;
    std::filesystem::path file;
    std::string error;
  };

  engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
  engine::Handle<engine::ui::RawImage> imgLifeRecap;
  engine::Handle<engine::GameObject> goBtSave;

  // Loads every picture of `polaroids` (files under "polaroids" of the save folder) once; a file that
  // cannot be loaded is left out.
  void PrepareTextures(std::vector<PolaroidData> polaroids, std::function<void()> onComplete);
  void Show(std::function<void()> onComplete);
  void Hide(std::function<void()> onComplete);
  void Play();
  void PlayFrame(int frame);
  void Stop();
  void Dispose();
  // Encodes the frames into `file` on a worker thread; `onProgress` (0 to 1) and `onComplete` run on
  // the main thread from PollRecording(). A failed recording leaves no file.
  void RecordVideo(std::filesystem::path file, std::function<void(float)> onProgress,
                   std::function<void(const Recording&)> onComplete);
  // Reports a running recording's progress and its end; call every frame.
  void PollRecording();
  bool IsRecording() const { return _recording != nullptr; }

  static int GetRelationValue(RelationshipType relationshipType);
  // Friends before partners and so on, the death last; equal kinds in the order taken. Every frame
  // stays kFrameSeconds, the last kLastFrameSeconds.
  static void SortFrames(std::vector<Frame>& frames);

  const std::vector<Frame>& frames() const { return _frames; }
  int currentFrame() const { return _currentFrame; }
  bool texturesPrepared() const { return _texturesPrepared; }

  void OnDestroy() override { Dispose(); }

 private:
  void LoadNextTexture();
  void OnEndPreparingTextures();

  std::vector<PolaroidData> _polaroids;
  std::size_t _indexLoad = 0;
  std::function<void()> _onLoadComplete;
  std::vector<Frame> _frames;
  bool _texturesPrepared = false;
  bool _preparing = false;
  int _currentFrame = 0;
  engine::TweenHandle _tweenPlay;
  std::unique_ptr<RecapVideoJob> _recording;
  std::function<void(float)> _onRecordingProgress;
  std::function<void(const Recording&)> _onRecorded;
};

}  // namespace sprigel
