#pragma once

// A player at the keys and the pointer: once a frame it looks at what the screens show (the HUD of
// the life, a pop-up or question, the game-over card and its recap, another overlay) and answers
// only by input handed to the coming frame: the life under the HUD as the autopilot would play it,
// OK on a question, the card's buttons by the pointer. It never calls the stage.

#include "app/root/autoplay_hands.hpp"
#include "app/root/autoplay_life.hpp"

#include <memory>
#include <string_view>

namespace sprigel::engine {
class EngineContext;
class GameObject;
}  // namespace sprigel::engine

namespace sprigel {

class HMScreen;
class OverlayGameOver;
class OverlayPopupOkKo;
class SproutMenu;

class AutoplayPlayer {
 public:
  enum class Outcome {
    Playing,
    AtGameOver,   // the game-over card shows its buttons
    VideoSaved,   // the recap video was written and told
    VideoFailed,  // the card told the video could not be saved
  };
  struct Options {
    // At the card it watches the recap and presses its save-video button.
    bool saveVideo = false;
    // Once the card is left for another life (by whoever is at the keys), that life is played too.
    bool playOn = false;
  };

  AutoplayPlayer(AutoplayHands::Sink sink, Options options) : _hands(std::move(sink)), _options(options) {}

  // Looks and acts; called once a frame, after the screens' update.
  void Frame(engine::EngineContext& engine);
  Outcome outcome() const { return _outcome; }
  // The run is over: the card is reached (and the video saved or failed, when asked for).
  bool Finished() const { return _outcome != Outcome::Playing; }
  bool Succeeded() const { return _outcome == Outcome::AtGameOver || _outcome == Outcome::VideoSaved; }
  // The life played now, if any.
  const AutoplayLife* Life() const { return _life.get(); }

 private:
  enum class Card { Shown, Watching, Saving };
  void OnOverlay(HMScreen& overlay);
  void OnSproutMenu(SproutMenu& sprout);
  void OnGameOver(OverlayGameOver& card);
  void OnPopup(OverlayPopupOkKo& popup);
  // Clicks the button `name` below `screen` when it can be pressed now; false when it cannot.
  bool Press(HMScreen& screen, std::string_view name);
  void Press(engine::GameObject& button);

  AutoplayHands _hands;
  Options _options;
  Outcome _outcome = Outcome::Playing;
  Card _card = Card::Shown;
  std::unique_ptr<AutoplayLife> _life;
  float _cooldown = 0;  // seconds until the next click, so a closing screen is not pressed twice
};

}  // namespace sprigel
