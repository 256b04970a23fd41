#pragma once

// Every clip of the game, synthesised by the game's own code: the interface and event sounds, the
// pets', the hazards' and items', the music with its run layers, and one voice set per age. Clips are
// made on first use (SynthesiseAll makes them all at once); the music, the longest to make, can be
// made ahead on a worker thread.

#include "presentation/sound/lazy_clip.hpp"
#include "simulation/sound_events.hpp"

#include <cstddef>
#include <deque>
#include <string>
#include <thread>
#include <vector>

namespace sprigel::presentation {

using ClipArray = std::vector<const LazyClip*>;

// One age's voices, an array of variants per kind of utterance.
struct SoundsAge {
  ClipArray sndAfraidReaction, sndAngerReaction, sndDenialReaction, sndGratitudeReaction, sndHappyReaction,
      sndSadReaction, sndCry, sndHi, sndHiFriend, sndHug, sndTalk, sndTalkHappy, sndTalkSad, sndWhistle,
      sndCaress, sndPeekaboo, sndWaiting, sndDie, sndKiss, sndSlap, sndRockPaperScissor,
      sndCounterReactionOffend, sndCounterReactionIndiference, sndCounterReactionSorry;
};

class SoundBank {
  std::deque<LazyClip> _clips;  // first, so it is there for the clips below; stable addresses

 public:
  SoundBank();
  ~SoundBank();
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  const LazyClip *sndClick, *sndPolaroid, *sndBorn, *sndBocadilloIn, *sndBocadilloOut, *sndRelacionMinus,
      *sndRelacionPlus, *sndLateralIn, *sndLateralOut, *sndStageOk, *sndStageKo, *sndLifeGoal, *sndHat;
  ClipArray sndsPetsHappy, sndsPetsAngry;
  const LazyClip* sndPetDie;
  const LazyClip *sndTopotaLoop, *sndTopotaAttack, *sndAlarm, *sndFloorObjectBad, *sndFloorObjectGood,
      *sndFloorObjectNeutral;
  const LazyClip *sndMusic_0_12, *sndMusic_0_12_run, *sndMusic_12_21, *sndMusic_12_21_run, *sndMusic_21_60,
      *sndMusic_21_60_run, *sndMusic_60, *sndMusic_60_run, *sndMusicBorn, *sndMusicMenu;
  SoundsAge soundsBaby, soundsChild, soundsTeenager, soundsAdult, soundsOld;

  const LazyClip* Fx(SoundFx clip) const;
  const LazyClip* Music(MusicClip clip) const;
  // The run layer of a band's music; null for the birth and menu music.
  const LazyClip* Run(MusicClip clip) const;

  const std::deque<LazyClip>& All() const { return _clips; }
  void SynthesiseAll() const;
  // Renders the music on one worker thread, the birth music first, then the tunes from childhood on.
  // Clips asked for before their turn wait for it. Once only; the bank waits for the worker when it goes.
  void PrefetchMusic();
  // Bytes of the samples made so far.
  std::size_t byteSize() const;

 private:
  const LazyClip* Add(std::string name, std::function<synth::Wave()> make);
  SoundsAge MakeAge(Age age, const std::string& prefix);

  std::jthread _worker;
};

}  // namespace sprigel::presentation
