/*
 * Builds clips from interleaved 16-bit or float samples and exposes the buffer in use as raw
 * bytes. Both factories refuse a bad shape before they divide by the channel count, then trim the
 * samples to whole frames. The format they record decides which of the two vectors the byte
 * accessors read; the other stays empty.
 */
#include "audio_clip.hpp"

namespace sprigel::engine {

namespace {
bool ValidShape(int frequency, int channels) {
  return frequency >= 1 && frequency <= 384000 && channels >= 1 && channels <= 8;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromPcm16(std::string name, int frequency, int channels,
                                                std::vector<std::int16_t> samples) {
  if (!ValidShape(frequency, channels)) return nullptr;
  // The constructor is private, which std::make_shared cannot reach, so the clip is created with
  // `new` here.
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::move(name);
  clip->frequency_ = frequency;
  clip->channels_ = channels;
  clip->format_ = SampleFormat::Int16;
  // Integer division drops the partial frame: 7 stereo samples give 3 frames, and the resize keeps
  // 6 samples.
  clip->frames_ = samples.size() / static_cast<std::size_t>(channels);
  samples.resize(clip->frames_ * static_cast<std::size_t>(channels));
  clip->pcm16_ = std::move(samples);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, int frequency, int channels,
                                                std::vector<float> samples) {
  if (!ValidShape(frequency, channels)) return nullptr;
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name_ = std::move(name);
  clip->frequency_ = frequency;
  clip->channels_ = channels;
  clip->format_ = SampleFormat::Float32;
  clip->frames_ = samples.size() / static_cast<std::size_t>(channels);
  samples.resize(clip->frames_ * static_cast<std::size_t>(channels));
  clip->pcmFloat_ = std::move(samples);
  return clip;
}

const void* AudioClip::data() const {
  return format_ == SampleFormat::Int16 ? static_cast<const void*>(pcm16_.data())
                                        : static_cast<const void*>(pcmFloat_.data());
}

std::size_t AudioClip::byteSize() const {
  return format_ == SampleFormat::Int16 ? pcm16_.size() * sizeof(std::int16_t)
                                        : pcmFloat_.size() * sizeof(float);
}

}  // namespace sprigel::engine
