/*
 * Stands in for the game's audio in tests by writing down each request instead of playing it. The
 * overrides append one Call to a shared list, so its order is the order in which the life asked.
 * Run volumes go to a list of their own. A test drives the code under test, then reads the lists
 * directly or picks calls out by operation name, and can clear both lists between phases.
 */
#pragma once

// A sound that records what the life asks of it, for tests.

#include "simulation/sound_events.hpp"

#include <string>
#include <vector>

namespace sprigel::testing {

class RecordingSound : public SoundEvents {
 public:
  // Filled in braces by field order, so moving or inserting a field changes what the calls below
  // store. Fields left out keep their defaults.
  struct Call {
    std::string what;  // the operation's name
    // Not owned: compare it freely, but follow it only while the source lives.
    engine::AudioSource* source = nullptr;
    // Stays -1 when the operation has no such value, as in PlayWaiting.
    int value = -1;  // the clip, interaction, reaction or counter-reaction
    Age age = Age::Adult;
    Mood mood = Mood::Neutral;
    float number = 0;  // age in years, or the run volume
    bool loop = false;
    bool fade = false;
  };

  std::vector<Call> calls;
  std::vector<float> runVolumes;

  // Matches the whole name, so "PlayDie" leaves out "PlayDiePet". The result holds copies that
  // outlive Clear, and a misspelt name gives an empty list rather than an error.
  std::vector<Call> Of(const std::string& what) const {
    std::vector<Call> out;
    for (const Call& c : calls)
      if (c.what == what) out.push_back(c);
    return out;
  }
  std::size_t Count(const std::string& what) const { return Of(what).size(); }
  void Clear() {
    calls.clear();
    runVolumes.clear();
  }

  void PlaySoundFx(SoundFx clip, engine::AudioSource* source) override {
    calls.push_back({"PlaySoundFx", source, static_cast<int>(clip)});
  }
  void PlayLoop(SoundFx clip, engine::AudioSource& source) override {
    calls.push_back({"PlayLoop", &source, static_cast<int>(clip)});
  }
  // Answers true every time, so callers go on as if the music had started.
  bool PlayMusic(MusicClip clip, bool loop, bool fade) override {
    Call c{"PlayMusic", nullptr, static_cast<int>(clip)};
    c.loop = loop;
    c.fade = fade;
    calls.push_back(c);
    return true;
  }
  void StopMusic() override { calls.push_back({"StopMusic"}); }
  void CheckPlayMusic(float ageYears) override { calls.push_back(Years("CheckPlayMusic", ageYears)); }
  void CheckPlayRun(float ageYears) override { calls.push_back(Years("CheckPlayRun", ageYears)); }
  // Every frame: kept apart so that the other calls stay readable.
  void SetRunVolume(float volume) override { runVolumes.push_back(volume); }

  void PlayInteraction(engine::AudioSource* source, Interactions interaction, Age age, Mood mood) override {
    Call c{"PlayInteraction", source, static_cast<int>(interaction), age};
    c.mood = mood;
    calls.push_back(c);
  }
  void PlayReaction(engine::AudioSource* source, Reactions reaction, Age age) override {
    calls.push_back({"PlayReaction", source, static_cast<int>(reaction), age});
  }
  void PlayCounterReaction(engine::AudioSource* source, Age age, CounterReaction cr) override {
    calls.push_back({"PlayCounterReaction", source, static_cast<int>(cr), age});
  }
  void PlayWaiting(engine::AudioSource* source, Age age) override {
    calls.push_back({"PlayWaiting", source, -1, age});
  }
  void PlayRockPaperScissors(engine::AudioSource* source, Age age) override {
    calls.push_back({"PlayRockPaperScissors", source, -1, age});
  }
  void PlayDie(engine::AudioSource* source, Age age) override {
    calls.push_back({"PlayDie", source, -1, age});
  }
  void PlayReactionPet(engine::AudioSource* source, Reactions reaction) override {
    calls.push_back({"PlayReactionPet", source, static_cast<int>(reaction)});
  }
  void PlayDiePet(engine::AudioSource* source) override { calls.push_back({"PlayDiePet", source}); }

 private:
  // The number lies behind source, value, age and mood in Call, so it is set by name instead of in
  // the braces.
  static Call Years(const char* what, float ageYears) {
    Call c{what};
    c.number = ageYears;
    return c;
  }
};

}  // namespace sprigel::testing
