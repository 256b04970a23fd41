/*
 * Fills a catalogue of named clips, each paired with a function that can render it, so building
 * the bank stores recipes and renders nothing. The constructor passes each recipe through Add,
 * which keeps the clip in _clips and returns the pointer that the public members and voice sets
 * hold. Fx, Music and Run turn enum values into those pointers. Rendering comes later, through a
 * clip's Get or on the worker that PrefetchMusic starts, and the destructor joins that worker
 * before the clips are destroyed.
 */
#include "presentation/sound/sound_bank.hpp"

#include "presentation/sound/synth_effects.hpp"
#include "presentation/sound/synth_music.hpp"
#include "presentation/sound/synth_utterances.hpp"

#include <future>
#include <utility>

namespace sprigel::presentation {

namespace {

using synth::PetCall;
using synth::Piece;
using synth::Utterance;

// Captures the effect by value, because the maker runs after this call has returned.
std::function<synth::Wave()> EffectMaker(SoundFx effect) {
  return [effect] { return synth::RenderEffect(effect); };
}

std::function<synth::Wave()> PetCallMaker(PetCall call, int variant = 0) {
  return [call, variant] { return synth::RenderPetCall(call, variant); };
}

std::function<synth::Wave()> PieceMaker(Piece piece) {
  return [piece] {
    // A cache per call also means that two threads rendering pieces share no notes.
    synth::NoteCache notes;  // only while the piece is rendered
    return synth::RenderPiece(piece, notes);
  };
}

}  // namespace

// Growing a deque at its end leaves its elements where they are, so pointers returned earlier stay
// valid; a vector would move the clips and leave those pointers dangling.
const LazyClip* SoundBank::Add(std::string name, std::function<synth::Wave()> make) {
  return &_clips.emplace_back(std::move(name), std::move(make));
}

// Registers kVoiceVariants clips for each kind of utterance and returns the pointers grouped by
// kind. The clips belong to _clips, so the returned set can be copied freely.
SoundsAge SoundBank::MakeAge(Age age, const std::string& prefix) {
  SoundsAge set;
  // Names count variants from 1 while the renderer counts from 0: variant 0 of Hi for the baby set
  // is "soundsBaby/sndHi/1". The maker copies age, what and v, since the loop variable is gone by
  // the time it runs.
  auto array = [&](ClipArray& clips, Utterance what, const char* name) {
    for (int v = 0; v < synth::kVoiceVariants; ++v) {
      clips.push_back(Add(prefix + "/" + name + "/" + std::to_string(v + 1),
                          [age, what, v] { return synth::RenderUtterance(age, what, v); }));
    }
  };
  array(set.sndAfraidReaction, Utterance::AfraidReaction, "sndAfraidReaction");
  array(set.sndAngerReaction, Utterance::AngerReaction, "sndAngerReaction");
  array(set.sndDenialReaction, Utterance::DenialReaction, "sndDenialReaction");
  array(set.sndGratitudeReaction, Utterance::GratitudeReaction, "sndGratitudeReaction");
  array(set.sndHappyReaction, Utterance::HappyReaction, "sndHappyReaction");
  array(set.sndSadReaction, Utterance::SadReaction, "sndSadReaction");
  array(set.sndCry, Utterance::Cry, "sndCry");
  array(set.sndHi, Utterance::Hi, "sndHi");
  array(set.sndHiFriend, Utterance::HiFriend, "sndHiFriend");
  array(set.sndHug, Utterance::Hug, "sndHug");
  array(set.sndTalk, Utterance::Talk, "sndTalk");
  array(set.sndTalkHappy, Utterance::TalkHappy, "sndTalkHappy");
  array(set.sndTalkSad, Utterance::TalkSad, "sndTalkSad");
  array(set.sndWhistle, Utterance::Whistle, "sndWhistle");
  array(set.sndCaress, Utterance::Caress, "sndCaress");
  array(set.sndPeekaboo, Utterance::Peekaboo, "sndPeekaboo");
  array(set.sndWaiting, Utterance::Waiting, "sndWaiting");
  array(set.sndDie, Utterance::Die, "sndDie");
  array(set.sndKiss, Utterance::Kiss, "sndKiss");
  array(set.sndSlap, Utterance::Slap, "sndSlap");
  array(set.sndRockPaperScissor, Utterance::RockPaperScissor, "sndRockPaperScissor");
  array(set.sndCounterReactionOffend, Utterance::CounterReactionOffend, "sndCounterReactionOffend");
  array(set.sndCounterReactionIndiference, Utterance::CounterReactionIndiference,
        "sndCounterReactionIndiference");
  array(set.sndCounterReactionSorry, Utterance::CounterReactionSorry, "sndCounterReactionSorry");
  return set;
}

// Members are initialised in the order of their declaration, not of this list, so _clips has to
// stay declared before the pointers: each Add here already appends to it.
SoundBank::SoundBank()
    : sndClick(Add("sndClick", EffectMaker(SoundFx::Click))),
      sndPolaroid(Add("sndPolaroid", EffectMaker(SoundFx::Polaroid))),
      sndBorn(Add("sndBorn", EffectMaker(SoundFx::Born))),
      sndBocadilloIn(Add("sndBocadilloIn", EffectMaker(SoundFx::BocadilloIn))),
      sndBocadilloOut(Add("sndBocadilloOut", EffectMaker(SoundFx::BocadilloOut))),
      sndRelacionMinus(Add("sndRelacionMinus", EffectMaker(SoundFx::RelacionMinus))),
      sndRelacionPlus(Add("sndRelacionPlus", EffectMaker(SoundFx::RelacionPlus))),
      sndLateralIn(Add("sndLateralIn", EffectMaker(SoundFx::LateralIn))),
      sndLateralOut(Add("sndLateralOut", EffectMaker(SoundFx::LateralOut))),
      sndStageOk(Add("sndStageOk", EffectMaker(SoundFx::StageOk))),
      sndStageKo(Add("sndStageKo", EffectMaker(SoundFx::StageKo))),
      sndLifeGoal(Add("sndLifeGoal", EffectMaker(SoundFx::LifeGoal))),
      sndHat(Add("sndHat", EffectMaker(SoundFx::Hat))),
      sndPetDie(nullptr),
      sndTopotaLoop(Add("sndTopotaLoop", EffectMaker(SoundFx::TopotaLoop))),
      sndTopotaAttack(Add("sndTopotaAttack", EffectMaker(SoundFx::TopotaAttack))),
      sndAlarm(Add("sndAlarm", EffectMaker(SoundFx::Alarm))),
      sndFloorObjectBad(Add("sndFloorObjectBad", EffectMaker(SoundFx::FloorObjectBad))),
      sndFloorObjectGood(Add("sndFloorObjectGood", EffectMaker(SoundFx::FloorObjectGood))),
      sndFloorObjectNeutral(Add("sndFloorObjectNeutral", EffectMaker(SoundFx::FloorObjectNeutral))),
      sndMusic_0_12(Add("sndMusic_0_12", PieceMaker(Piece::Childhood))),
      sndMusic_0_12_run(Add("sndMusic_0_12_run", PieceMaker(Piece::ChildhoodRun))),
      sndMusic_12_21(Add("sndMusic_12_21", PieceMaker(Piece::Youth))),
      sndMusic_12_21_run(Add("sndMusic_12_21_run", PieceMaker(Piece::YouthRun))),
      sndMusic_21_60(Add("sndMusic_21_60", PieceMaker(Piece::Adulthood))),
      sndMusic_21_60_run(Add("sndMusic_21_60_run", PieceMaker(Piece::AdulthoodRun))),
      sndMusic_60(Add("sndMusic_60", PieceMaker(Piece::Old))),
      sndMusic_60_run(Add("sndMusic_60_run", PieceMaker(Piece::OldRun))),
      sndMusicBorn(Add("sndMusicBorn", PieceMaker(Piece::Born))),
      sndMusicMenu(Add("sndMusicMenu", PieceMaker(Piece::Menu))) {
  // One pass registers a happy and an angry call per variant, which keeps both arrays the same
  // length and lets an index mean the same variant number in each.
  for (int v = 0; v < synth::kPetVariants; ++v) {
    const std::string n = std::to_string(v + 1);
    sndsPetsHappy.push_back(Add("sndsPetsHappy/" + n, PetCallMaker(PetCall::Happy, v)));
    sndsPetsAngry.push_back(Add("sndsPetsAngry/" + n, PetCallMaker(PetCall::Angry, v)));
  }
  // Null in the initialiser list until here, so the pet clips sit together in _clips;
  // PetCallMaker's default gives it variant 0.
  sndPetDie = Add("sndPetDie", PetCallMaker(PetCall::Die));
  soundsBaby = MakeAge(Age::Baby, "soundsBaby");
  soundsChild = MakeAge(Age::Child, "soundsChild");
  soundsTeenager = MakeAge(Age::Teenager, "soundsTeenager");
  soundsAdult = MakeAge(Age::Adult, "soundsAdult");
  soundsOld = MakeAge(Age::Senior, "soundsOld");
}

// The cases have no default, so a compiler that checks enum switches can point out a new effect
// left without a clip. A value that matches no case gives null, which callers must expect.
const LazyClip* SoundBank::Fx(SoundFx clip) const {
  switch (clip) {
    case SoundFx::Click:
      return sndClick;
    case SoundFx::Polaroid:
      return sndPolaroid;
    case SoundFx::Born:
      return sndBorn;
    case SoundFx::BocadilloIn:
      return sndBocadilloIn;
    case SoundFx::BocadilloOut:
      return sndBocadilloOut;
    case SoundFx::RelacionMinus:
      return sndRelacionMinus;
    case SoundFx::RelacionPlus:
      return sndRelacionPlus;
    case SoundFx::LateralIn:
      return sndLateralIn;
    case SoundFx::LateralOut:
      return sndLateralOut;
    case SoundFx::StageOk:
      return sndStageOk;
    case SoundFx::StageKo:
      return sndStageKo;
    case SoundFx::LifeGoal:
      return sndLifeGoal;
    case SoundFx::Hat:
      return sndHat;
    case SoundFx::TopotaLoop:
      return sndTopotaLoop;
    case SoundFx::TopotaAttack:
      return sndTopotaAttack;
    case SoundFx::Alarm:
      return sndAlarm;
    case SoundFx::FloorObjectBad:
      return sndFloorObjectBad;
    case SoundFx::FloorObjectGood:
      return sndFloorObjectGood;
    case SoundFx::FloorObjectNeutral:
      return sndFloorObjectNeutral;
  }
  return nullptr;
}

const LazyClip* SoundBank::Music(MusicClip clip) const {
  switch (clip) {
    case MusicClip::Music_0_12:
      return sndMusic_0_12;
    case MusicClip::Music_12_21:
      return sndMusic_12_21;
    case MusicClip::Music_21_60:
      return sndMusic_21_60;
    case MusicClip::Music_60:
      return sndMusic_60;
    case MusicClip::MusicBorn:
      return sndMusicBorn;
    case MusicClip::MusicMenu:
      return sndMusicMenu;
  }
  return nullptr;
}

// Follows the same bands as Music, so the tune and run layer picked for one MusicClip belong
// together.
const LazyClip* SoundBank::Run(MusicClip clip) const {
  switch (clip) {
    case MusicClip::Music_0_12:
      return sndMusic_0_12_run;
    case MusicClip::Music_12_21:
      return sndMusic_12_21_run;
    case MusicClip::Music_21_60:
      return sndMusic_21_60_run;
    case MusicClip::Music_60:
      return sndMusic_60_run;
    // Named although they have no run layer, which keeps the switch complete and marks their null
    // as intended.
    case MusicClip::MusicBorn:
    case MusicClip::MusicMenu:
      break;
  }
  return nullptr;
}

// The worker holds pointers into _clips, so it must end before the deque does. A stop request
// doesn't interrupt a piece being rendered; the join waits for that piece, and the remaining jobs
// are answered with empty waves.
SoundBank::~SoundBank() {
  if (_worker.joinable()) {
    _worker.request_stop();
    _worker.join();
  }
}

void SoundBank::PrefetchMusic() {
  // The thread stays joinable after its work is done, until it is joined, so this also turns away
  // a second call made long after the first has finished.
  if (_worker.joinable()) return;
  const LazyClip* order[] = {sndMusicBorn,   sndMusic_0_12,      sndMusic_0_12_run, sndMusicMenu,
                             sndMusic_12_21, sndMusic_12_21_run, sndMusic_21_60,    sndMusic_21_60_run,
                             sndMusic_60,    sndMusic_60_run};
  std::vector<std::pair<const LazyClip*, std::promise<synth::Wave>>> jobs;
  for (const LazyClip* clip : order) {
    // A finished clip never looks at its pending samples again, so rendering it would be wasted
    // work.
    if (clip->ready()) continue;
    std::promise<synth::Wave> promise;
    // Attached before the worker starts, so a Get at any later moment finds the future and waits
    // instead of rendering the same piece a second time. Clips are changed here without a lock, so
    // this must run on the thread that calls Get.
    clip->SetPending(promise.get_future().share());
    jobs.emplace_back(clip, std::move(promise));
  }
  // The worker only renders (each clip's maker is a pure function) and hands the samples over.
  _worker = std::jthread([jobs = std::move(jobs)](std::stop_token stop) mutable {
    // Promises can only be moved, hence the move into the lambda, and fulfilling them changes the
    // captured list, hence mutable.
    for (auto& [clip, promise] : jobs) {
      // Each promise gets a value even after a stop request. Dropping one unfulfilled would make a
      // waiting Get throw a broken-promise error.
      promise.set_value(stop.stop_requested() ? synth::Wave{} : clip->Render());
    }
  });
}

// A clip that was handed to the worker is waited for rather than rendered again, so this can block
// until the worker reaches it.
void SoundBank::SynthesiseAll() const {
  for (const LazyClip& clip : _clips) clip.Get();
}

std::size_t SoundBank::byteSize() const {
  std::size_t bytes = 0;
  for (const LazyClip& clip : _clips) {
    // The ready check comes first because Get would otherwise synthesise the clip just to measure
    // it.
    if (clip.ready()) bytes += clip.Get()->byteSize();
  }
  return bytes;
}

}  // namespace sprigel::presentation
