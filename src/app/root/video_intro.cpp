/*
 * Runs the logo as a chain of callbacks: Start hooks the clip's end, PlayHollowmere prepares the
 * clip and plays it once ready, and OnCompleteVideo fades the panel back in and changes scene. The
 * callbacks hold a Handle and not a bare pointer, so one that fires after the component is gone
 * does nothing.
 */
#include "app/root/video_intro.hpp"

#include "app/global.hpp"
#include "app/root/panel_fade.hpp"
#include "engine/core/engine_context.hpp"
#include "engine/core/game_object.hpp"
#include "engine/video/video_player.hpp"
#include "lib/textos.hpp"

#include <spdlog/spdlog.h>

#include <utility>

namespace sprigel {

void VideoIntro::ShowCursor(bool on) const {
  if (_options.showCursor) _options.showCursor(on);
}

void VideoIntro::FadeLoader(float to, float seconds, float delay, std::function<void()> then) {
  FadePanel(*this, loader.get(), to, seconds, delay, std::move(then));
}

void VideoIntro::Start() {
  ShowCursor(false);
  engine::VideoPlayer* player = vp.get();
  if (player != nullptr) {
    player->ReleaseTargetTexture();
    engine::Handle<VideoIntro> self(this);
    player->loopPointReached.Add([self](engine::VideoPlayer&) {
      if (VideoIntro* me = self.get()) me->OnCompleteVideo();
    });
  }
  if (engine::GameObject* back = goBlackBack.get()) back->SetActive(true);
  PlayHollowmere();
}

void VideoIntro::PlayHollowmere() {
  spdlog::info("[VideoIntro] - PlayHollowmere");
  // Set before the check for a missing player or clip: that path calls OnCompleteVideo, which
  // would otherwise call back here without end.
  hollowmerePlayed = true;
  if (engine::GameObject* panel = loader.get()) panel->SetActive(true);
  engine::VideoPlayer* player = vp.get();
  if (player == nullptr || videoHollowmere == nullptr) {
    // Nothing to play: straight on to the loading scene.
    OnCompleteVideo();
    return;
  }
  player->SetClip(videoHollowmere);
  engine::Handle<VideoIntro> self(this);
  // Hooked up before Prepare is called, so that a clip that is ready at once is not missed.
  player->prepareCompleted.Add([self](engine::VideoPlayer& prepared) {
    VideoIntro* me = self.get();
    if (me == nullptr) return;
    spdlog::info("Video prepared!");
    prepared.Play();
    // The panel covers the screen until the clip is playing, then waits 0.25 s and clears over 0.5
    // s.
    me->FadeLoader(0.0f, 0.5f, 0.25f, {});
  });
  if (engine::GameObject* back = goBlackBack.get()) back->SetActive(true);
  player->Prepare();
}

void VideoIntro::OnCompleteVideo() {
  if (engine::VideoPlayer* player = vp.get()) player->Stop();
  if (!hollowmerePlayed) {
    PlayHollowmere();
    return;
  }
  if (engine::GameObject* panel = loader.get()) panel->SetActive(true);
  engine::Handle<VideoIntro> self(this);
  // The text table and the next scene are loaded from the fade's callback, behind the opaque
  // panel.
  FadeLoader(1.0f, 1.0f, 0.0f, [self] {
    VideoIntro* me = self.get();
    if (me == nullptr) return;
    me->ShowCursor(true);
    // The device's language until the game scene reads the stored one.
    Textos::SetResourceRoot(me->_options.assetsDir);
    const std::string lang = Global::CheckLang();
    Textos::init(lang, "Texts/texts-" + lang);
    // A language code without a loadable table falls back to the fallback language, so the next
    // scene has texts to show.
    if (!Textos::IsLoaded())
      Textos::init(Global::kFallbackLang, std::string("Texts/texts-") + Global::kFallbackLang);
    me->engine().scenes().LoadScene(me->_options.nextScene);
  });
}

}  // namespace sprigel
