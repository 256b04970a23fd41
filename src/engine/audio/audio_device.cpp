/*
 * Converts clips to the format the device really opened with, cuts them at a start time into
 * chunks and plays those on numbered mixer channels. Open must succeed first: until then Converted
 * and Slice give null, Play gives -1 and the channel calls do nothing. A buffer goes from
 * Converted to Slice, whose chunk goes to Play and merely borrows the buffer's bytes. Conversions
 * are cached for one output format, so Close drops them.
 */
#include "audio_device.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sprigel::engine {

// Chunks from Slice do not own their samples, so this frees the chunk's header and leaves the
// buffer alone.
void AudioDevice::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}

AudioDevice::~AudioDevice() {
  Close();
}

bool AudioDevice::Open(int frequency, int channels, int reservedChannels, bool warnOnFailure,
                       int outputChannels) {
  const auto level = warnOnFailure ? spdlog::level::warn : spdlog::level::debug;
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    spdlog::log(level, "[Audio] No audio ({}); the game runs silent", SDL_GetError());
    return false;
  }
  subsystem_ = true;
  // About 21 ms of sound a buffer at any rate (1024 frames at 48 kHz), in a power of two.
  int bufferFrames = 256;
  // Doubles while that gets closer to frequency / 47. At 48000 Hz the target is 1021, so 256 grows
  // to 512 and 1024, and stops there because 2048 is further off.
  while (bufferFrames < 4096 &&
         std::abs(bufferFrames * 2 - frequency / 47) < std::abs(bufferFrames - frequency / 47))
    bufferFrames *= 2;
  if (Mix_OpenAudioDevice(frequency, AUDIO_S16SYS, std::clamp(outputChannels, 1, 2), bufferFrames, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
    spdlog::log(level, "[Audio] Cannot open the audio device ({}); the game runs silent", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
    return false;
  }
  int outFrequency = 0, outChannels = 0;
  Uint16 outFormat = 0;
  // The allow flags let the device settle on another rate or channel count, so conversions must
  // use what was obtained, not what was asked.
  Mix_QuerySpec(&outFrequency, &outFormat, &outChannels);
  frequency_ = outFrequency;
  format_ = outFormat;
  channels_ = outChannels;
  // One channel beyond the reserved ones is guaranteed, so that Play with -1 has something to pick
  // from.
  Mix_AllocateChannels(std::max(channels, reservedChannels + 1));
  reserved_ = Mix_ReserveChannels(reservedChannels);
  open_ = true;
  spdlog::info("[Audio] Device open: {} Hz, {} channels", frequency_, channels_);
  return true;
}

// Playback stops before the cached buffers go, since the mixer reads their bytes. The two flags
// let this run twice, or after a failed Open.
void AudioDevice::Close() {
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    open_ = false;
  }
  converted_.clear();
  if (subsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
  }
}

AudioDevice::Buffer AudioDevice::Converted(const std::shared_ptr<AudioClip>& clip, float pitch) {
  if (!open_ || !clip || !(pitch > 0.0f)) return nullptr;
  // A pitch is the clip resampled as if it had been recorded at another rate.
  const int sourceRate =
      std::max(1, static_cast<int>(std::lround(clip->frequency() * static_cast<double>(pitch))));
  // At pitch 2 a 44100 Hz clip is converted as if it were 88200 Hz, which halves its frames and
  // its duration. Pitches that round to the same rate share an entry.
  const std::pair<const AudioClip*, int> key{clip.get(), sourceRate};
  if (auto it = converted_.find(key); it != converted_.end()) {
    if (it->second.clip.lock() == clip) return it->second.buffer;
    converted_.erase(it);  // a new clip at the address of a gone one
  }
  // Runs only on a cache miss, so a dead clip's conversion lingers until another one is needed.
  std::erase_if(converted_, [](const auto& item) { return item.second.clip.expired(); });

  const SDL_AudioFormat sourceFormat = clip->format() == SampleFormat::Int16 ? AUDIO_S16SYS : AUDIO_F32SYS;
  SDL_AudioCVT cvt;
  const int built = SDL_BuildAudioCVT(&cvt, sourceFormat, static_cast<Uint8>(clip->channels()), sourceRate,
                                      format_, static_cast<Uint8>(channels_), frequency_);
  // SDL counts bytes in an int, and the buffer must hold len_mult times the clip, so the product
  // has to fit.
  if (built < 0 || clip->byteSize() > static_cast<std::size_t>(INT32_MAX / std::max(1, cvt.len_mult))) {
    spdlog::warn("[Audio] Cannot convert clip {}: {}", clip->name(), SDL_GetError());
    return nullptr;
  }
  if (built == 0) {
    // Already in the device's format: played from the clip's own samples, never copied (nor kept
    // here, so the clip goes when its last player lets it go).
    return std::make_shared<const Samples>(
        Samples{clip, static_cast<const std::uint8_t*>(clip->data()), clip->byteSize()});
  }
  auto bytes =
      std::make_shared<std::vector<std::uint8_t>>(clip->byteSize() * static_cast<std::size_t>(cvt.len_mult));
  std::memcpy(bytes->data(), clip->data(), clip->byteSize());
  cvt.buf = bytes->data();
  cvt.len = static_cast<int>(clip->byteSize());
  if (SDL_ConvertAudio(&cvt) != 0) {
    spdlog::warn("[Audio] Cannot convert clip {}: {}", clip->name(), SDL_GetError());
    return nullptr;
  }
  bytes->resize(static_cast<std::size_t>(cvt.len_cvt));
  // The conversion needed room for its widest step; what it gives back is often far less.
  bytes->shrink_to_fit();
  // The pointer is taken after shrink_to_fit, which may move the storage.
  auto buffer = std::make_shared<const Samples>(Samples{bytes, bytes->data(), bytes->size()});
  converted_[key] = {clip, buffer};
  return buffer;
}

AudioDevice::ChunkPtr AudioDevice::Slice(const Buffer& buffer, double seconds, float pitch) const {
  if (!open_ || !buffer || !(pitch > 0.0f)) return nullptr;
  // The low byte of an SDL format is its bits per sample: 16-bit stereo gives 2 × 2 = 4 bytes a
  // frame.
  const std::size_t frameBytes = static_cast<std::size_t>(channels_) * ((format_ & 0xFF) / 8);
  const std::size_t frames = buffer->size / frameBytes;
  // The buffer is already resampled, so clip time is divided by pitch: 3 s at pitch 2 is 1.5 s in,
  // frame 72000 at 48 kHz.
  const auto start =
      static_cast<std::size_t>(std::max(0.0, std::floor(seconds / static_cast<double>(pitch) * frequency_)));
  if (start >= frames) return nullptr;
  // The chunk only points into the buffer; the caller keeps the buffer alive while it plays.
  auto* data = const_cast<Uint8*>(buffer->data + start * frameBytes);
  return ChunkPtr(Mix_QuickLoad_RAW(data, static_cast<Uint32>((frames - start) * frameBytes)));
}

int AudioDevice::Play(int channel, Mix_Chunk* chunk, bool loop) {
  if (!open_ || chunk == nullptr) return -1;
  return Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void AudioDevice::Halt(int channel, const Mix_Chunk* chunk) {
  if (!open_ || channel < 0) return;
  if (Mix_GetChunk(channel) == chunk) Mix_HaltChannel(channel);
}

void AudioDevice::SetPaused(int channel, bool paused) {
  if (!open_ || channel < 0) return;
  if (paused) {
    Mix_Pause(channel);
  } else {
    Mix_Resume(channel);
  }
}

void AudioDevice::SetVolume(int channel, float gain) {
  if (!open_ || channel < 0) return;
  // A gain that is NaN or infinite becomes silence; 0.5 is sent as 64 of 128.
  const float g = std::isfinite(gain) ? std::clamp(gain, 0.0f, 1.0f) : 0.0f;
  Mix_Volume(channel, static_cast<int>(std::lround(g * MIX_MAX_VOLUME)));
}

bool AudioDevice::IsSounding(int channel) const {
  if (!open_ || channel < 0) return false;
  // SDL_mixer counts a paused channel as playing, hence the second test.
  return Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0;
}

}  // namespace sprigel::engine
