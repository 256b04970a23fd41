/*
 * Keeps a clock for each voice and mirrors it onto the mixer device when one is open. CreateVoice
 * hands out a voice and keeps only a weak reference to it in an entry. Once a frame Update
 * advances the voices, then Sync brings each one's channel into line with its state, pitch, loop
 * and volume. The clock never reads the device, so sounds run their length and end even when
 * silent. Losing the device releases the entries but not the voices, so after a reopen each goes
 * on from its current time.
 */
#include "audio_system.hpp"

#include "engine/audio/audio_device.hpp"
#include "engine/core/engine_context.hpp"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace sprigel::engine {

// The device side of one voice.
struct AudioSystem::Entry {
  std::weak_ptr<AudioVoice> voice;
  AudioVoice* live = nullptr;  // the voice itself, valid while `voice` has not expired
  int channel = -1;
  // Declared before the chunk so that it is destroyed after it: the chunk points into these bytes.
  AudioDevice::Buffer buffer;
  AudioDevice::ChunkPtr chunk;
  // The voice generation last acted on; all ones means none yet.
  std::uint64_t generation = ~std::uint64_t{0};
  std::uint64_t loops = 0;
  bool tail = false;  // playing a loop from the middle: the full loop starts when it wraps
  bool channelPaused = false;
  // A negative value means no volume has been sent, so the next Sync sends one.
  float sentGain = -1.0f;
};

AudioSystem::AudioSystem() : AudioSystem(Options{}) {}

AudioSystem::AudioSystem(Options options) : options_(options), device_(std::make_unique<AudioDevice>()) {
  if (options_.openDevice) Open();
}

AudioSystem::~AudioSystem() {
  Close();
}

bool AudioSystem::Open() {
  wantDevice_ = true;
  if (device_->isOpen()) return true;
  const bool ok = device_->Open(options_.frequency, options_.channels, options_.reservedChannels,
                                failedOpens_ == 0, options_.outputChannels);
  failedOpens_ = ok ? 0 : failedOpens_ + 1;
  // The wait doubles with each failure in a row: the factor is 1, 2, 4 and so on up to 32, before
  // the kMaxReopenBackoff cap. The inner limit also bounds the shift.
  const int backoff = std::min(1 << std::min(std::max(failedOpens_ - 1, 0), 5), kMaxReopenBackoff);
  reopenTimer_ = options_.reopenInterval * backoff;
  // Makes the next Update treat the volumes as changed and send them again.
  mixerRevision_ = ~std::uint64_t{0};
  return ok;
}

// Clearing wantDevice_ first stops Update and OnDeviceAdded from reopening. Entries are released
// while the device is still open, because Halt does nothing on a closed one.
void AudioSystem::Close() {
  wantDevice_ = false;
  for (auto& entry : entries_) Release(*entry);
  device_->Close();
}

bool AudioSystem::deviceOpen() const {
  return device_->isOpen();
}

std::shared_ptr<AudioVoice> AudioSystem::CreateVoice() {
  auto voice = std::make_shared<AudioVoice>();
  auto entry = std::make_unique<Entry>();
  entry->voice = voice;
  entry->live = voice.get();
  entries_.push_back(std::move(entry));
  return voice;
}

AudioSystem& AudioSystem::Install(EngineContext& engine) {
  return Install(engine, Options{});
}

AudioSystem& AudioSystem::Install(EngineContext& engine, Options options) {
  AudioSystem& system = engine.SetService(std::make_unique<AudioSystem>(options));
  // Runs after the frame's Update, so a sound started there begins counting next frame. The routine ends
  // by itself once this system is replaced or gone.
  std::weak_ptr<bool> alive = system.alive_;
  engine.scheduler().StartRoutine(
      [&engine, &system, alive] {
        // Must come before any use of the captured reference, which dangles once the system is
        // gone.
        if (alive.expired()) return RoutineWait::Done();
        system.Update(engine.time().unscaledDeltaTime());
        return RoutineWait::NextFrame();
      },
      TimeMode::Unscaled);
  return system;
}

void AudioSystem::SetPaused(AudioPauseReason reason, bool paused) {
  const auto bit = static_cast<std::uint8_t>(reason);
  const bool was = this->paused();
  // Reasons are bit masks set and cleared separately, so ending one pause does not cancel another.
  pauseReasons_ = paused ? (pauseReasons_ | bit) : (pauseReasons_ & static_cast<std::uint8_t>(~bit));
  // At once, not at the next frame: a paused application runs no frames, and its sound must stop now.
  if (was == this->paused() || !device_->isOpen()) return;
  for (auto& entry : entries_) {
    auto voice = entry->voice.lock();
    if (!voice || !entry->chunk) continue;
    // A voice paused by its own source stays paused when the application resumes.
    const bool wantPaused = voice->state == VoiceState::Paused || this->paused();
    if (wantPaused != entry->channelPaused) {
      device_->SetPaused(entry->channel, wantPaused);
      entry->channelPaused = wantPaused;
    }
  }
}

std::size_t AudioSystem::soundingCount() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const auto& entry) {
    return entry->chunk && device_->IsSounding(entry->channel);
  }));
}

// Leaves wantDevice_ alone, so Update retries after the plain interval, or OnDeviceAdded reopens
// sooner.
void AudioSystem::OnDeviceRemoved() {
  if (!device_->isOpen()) return;
  spdlog::warn("[Audio] Audio device lost; silent until one comes back");
  for (auto& entry : entries_) Release(*entry);
  device_->Close();
  reopenTimer_ = options_.reopenInterval;
}

void AudioSystem::OnDeviceAdded() {
  if (wantDevice_ && !device_->isOpen()) Open();
}

bool AudioSystem::HandleEvent(const SDL_Event& event) {
  if (event.type != SDL_AUDIODEVICEADDED && event.type != SDL_AUDIODEVICEREMOVED) return false;
  if (event.adevice.iscapture != 0) return true;  // microphones are not ours
  // SDL reports a removal only for an opened device, and ours is the only output opened.
  if (event.type == SDL_AUDIODEVICEREMOVED) {
    OnDeviceRemoved();
  } else {
    OnDeviceAdded();
  }
  return true;
}

// Halt comes first because it identifies the sound by its chunk, and the chunk goes before the
// buffer it points into. Resetting the generation makes a later Sync start the voice afresh from
// its current time.
void AudioSystem::Release(Entry& entry) {
  if (entry.chunk) device_->Halt(entry.channel, entry.chunk.get());
  entry.chunk.reset();
  entry.buffer.reset();
  entry.channel = -1;
  entry.channelPaused = false;
  entry.tail = false;
  entry.sentGain = -1.0f;
  entry.generation = ~std::uint64_t{0};
}

void AudioSystem::Advance(AudioVoice& voice, double dt) const {
  if (voice.state != VoiceState::Playing) return;
  if (voice.fresh) {
    voice.fresh = false;
    return;
  }
  const double length = voice.clip ? voice.clip->length() : 0.0;
  // Time is counted in clip seconds: a 0.1 s frame at pitch 2 moves it by 0.2. With no clip the
  // length is 0, so the voice stops below.
  voice.time += dt * static_cast<double>(std::max(0.0f, voice.pitch));
  if (voice.time < length) return;
  if (voice.loop && length > 0.0) {
    // One long frame may pass the end several times: time 5 in a 2 s clip gives 2 wraps and leaves
    // 1 s.
    const double wraps = std::floor(voice.time / length);
    voice.time -= wraps * length;
    voice.loops += static_cast<std::uint64_t>(wraps);
  } else {
    voice.state = VoiceState::Stopped;
    voice.time = 0.0;
    ++voice.generation;
  }
}

void AudioSystem::Update(double unscaledDeltaTime) {
  // A negative or non-finite step counts as 0, so clocks never run backwards.
  const double dt = std::isfinite(unscaledDeltaTime) ? std::max(0.0, unscaledDeltaTime) : 0.0;
  if (wantDevice_ && !device_->isOpen() && options_.reopenInterval > 0) {
    reopenTimer_ -= dt;
    if (reopenTimer_ <= 0) Open();
  }
  const bool volumesChanged = mixer_.revision() != mixerRevision_;
  mixerRevision_ = mixer_.revision();

  std::size_t kept = 0;
  // Voices live on the main thread: a voice that has not expired stays alive through the loop, so
  // each frame reads it without taking a reference.
  const bool advance = !paused();
  for (auto& entry : entries_) {
    if (entry->voice.expired()) {
      Release(*entry);  // its source is gone
      continue;
    }
    AudioVoice& voice = *entry->live;
    if (advance) Advance(voice, dt);
    if (volumesChanged) entry->sentGain = -1.0f;
    if (device_->isOpen()) Sync(*entry, voice);
    // Live entries slide down over expired ones in order. The slots they leave are null until the
    // resize. With nothing expired this is a self-move, which unique_ptr survives.
    entries_[kept++] = std::move(entry);
  }
  entries_.resize(kept);
}

// Starts the voice's channel when needed, then sends only the pause and gain changes. A stopped
// voice, or one without a clip, gives its channel up.
void AudioSystem::Sync(Entry& entry, AudioVoice& voice) {
  const bool audible = voice.state != VoiceState::Stopped && voice.clip;
  if (!audible) {
    if (entry.chunk) Release(entry);
    entry.generation = voice.generation;
    return;
  }
  // A missing chunk also counts: after a device loss, or when no channel was free, the voice is
  // started again from its current time.
  const bool restart = entry.generation != voice.generation || !entry.chunk;
  // A 10 s loop joined at 4 s first plays the remaining 6 s once. When the clock wraps, the whole
  // clip starts from 0 on the same channel, this time looping.
  const bool wrappedTail = entry.tail && voice.loops != entry.loops;
  if (restart || wrappedTail) {
    const int keepChannel = wrappedTail && !restart ? entry.channel : -1;
    if (entry.chunk) device_->Halt(entry.channel, entry.chunk.get());
    entry.chunk.reset();
    entry.buffer = device_->Converted(voice.clip, voice.pitch);
    const double from = wrappedTail && !restart ? 0.0 : voice.time;
    entry.chunk = device_->Slice(entry.buffer, from, voice.pitch);
    // The mixer repeats a whole chunk, so looping a slice taken from the middle would never play
    // the clip's beginning.
    entry.tail = voice.loop && from > 0.0;
    int channel = keepChannel;
    if (channel < 0 && voice.reserved) {
      // The lowest reserved channel no other voice holds.
      for (int c = 0; c < device_->reservedChannels() && channel < 0; ++c) {
        // Update may be compacting entries_ during this search, so some slots can be null.
        const bool taken = std::any_of(entries_.begin(), entries_.end(), [&](const auto& other) {
          return other && other.get() != &entry && other->chunk && other->channel == c;
        });
        if (!taken) channel = c;
      }
    }
    // With no reserved channel left, channel is still -1 and the mixer picks a free unreserved
    // one.
    entry.channel = entry.chunk ? device_->Play(channel, entry.chunk.get(), voice.loop && !entry.tail) : -1;
    if (entry.channel < 0) entry.chunk.reset();  // no channel free: silent, tried again next frame
    entry.generation = voice.generation;
    entry.loops = voice.loops;
    // A newly started channel runs unpaused, so the code below pauses it if needed and sends its
    // gain in this same call.
    entry.channelPaused = false;
    entry.sentGain = -1.0f;
  }
  if (!entry.chunk) return;
  const bool wantPaused = voice.state == VoiceState::Paused || paused();
  if (wantPaused != entry.channelPaused) {
    device_->SetPaused(entry.channel, wantPaused);
    entry.channelPaused = wantPaused;
  }
  // A boosted group can push the product above 1; SetVolume clamps it.
  const float gain = std::clamp(voice.volume, 0.0f, 1.0f) * mixer_.GroupGain(voice.group);
  if (gain != entry.sentGain) {
    device_->SetVolume(entry.channel, gain);
    entry.sentGain = gain;
  }
}

}  // namespace sprigel::engine
