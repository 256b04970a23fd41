/*
 * Demuxes and decodes a whole file in one call, so that a test can compare what reached the disk
 * with what it recorded. ProbeVideo picks one video stream, copies its header values, then sends
 * its packets through the decoder and turns each decoded picture into a ProbedFrame. The result is
 * empty when the file does not open, holds no video stream or gets no working decoder. NearColour
 * then compares the centre colours with some slack.
 */
#pragma once

// Reads a written video back with FFmpeg: its stream's codec, size, rate and length, and every
// decoded frame's time, key-frame mark and centre colour.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>

#include <libswscale/swscale.h>
}

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sprigel::testing {

struct ProbedFrame {
  std::int64_t index = 0;  // time in frames of the stream's rate
  bool key = false;
  std::uint32_t centre = 0;  // 0xRRGGBB
};

struct ProbedVideo {
  std::string codec;
  int width = 0;
  int height = 0;
  double framesPerSecond = 0;
  double durationSeconds = 0;
  bool hasAudio = false;
  std::int64_t bitRate = 0;
  std::vector<ProbedFrame> frames;
};

inline std::optional<ProbedVideo> ProbeVideo(const std::filesystem::path& file) {
  AVFormatContext* format = nullptr;
  // The one early return, before anything else is allocated. Later failures fall through to the
  // shared frees at the end, which accept null pointers.
  if (avformat_open_input(&format, file.string().c_str(), nullptr, nullptr) < 0) return std::nullopt;
  ProbedVideo video;
  std::optional<ProbedVideo> out;
  AVCodecContext* decoder = nullptr;
  AVFrame* frame = av_frame_alloc();
  AVPacket* packet = av_packet_alloc();
  SwsContext* scaler = nullptr;
  const int streamIndex = avformat_find_stream_info(format, nullptr) >= 0
                              ? av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0)
                              : -1;
  for (unsigned i = 0; i < format->nb_streams; ++i)
    video.hasAudio = video.hasAudio || format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO;
  if (streamIndex >= 0) {
    AVStream* stream = format->streams[streamIndex];
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    video.codec = avcodec_get_name(stream->codecpar->codec_id);
    video.width = stream->codecpar->width;
    video.height = stream->codecpar->height;
    video.bitRate = stream->codecpar->bit_rate;
    video.framesPerSecond = av_q2d(stream->avg_frame_rate);
    video.durationSeconds = static_cast<double>(format->duration) / AV_TIME_BASE;
    decoder = codec == nullptr ? nullptr : avcodec_alloc_context3(codec);
    if (decoder != nullptr && avcodec_parameters_to_context(decoder, stream->codecpar) >= 0 &&
        avcodec_open2(decoder, codec, nullptr) >= 0) {
      // An unknown average rate gives 0 (0/1) or NaN (0/0). Both fail the test, so frame times are
      // then counted at 60 per second.
      const double rate = video.framesPerSecond > 0 ? video.framesPerSecond : 60.0;
      auto drain = [&] {
        // A packet may give no frame or several, so this takes frames until the decoder asks for
        // more input or reports its end, both negative results.
        while (avcodec_receive_frame(decoder, frame) >= 0) {
          ProbedFrame probed;
          // Timestamp 23040 in a time base of 1/15360 is 1.5 s, so at 60 frames per second the
          // index is 90. Rounding absorbs a time base that cannot express 1/60 s exactly.
          probed.index = static_cast<std::int64_t>(std::llround(
              static_cast<double>(frame->best_effort_timestamp) * av_q2d(stream->time_base) * rate));
          probed.key = frame->key_frame != 0;
          scaler = sws_getCachedContext(scaler, frame->width, frame->height,
                                        static_cast<AVPixelFormat>(frame->format), frame->width,
                                        frame->height, AV_PIX_FMT_BGRA, SWS_POINT, nullptr, nullptr, nullptr);
          std::vector<std::uint8_t> bgra(static_cast<std::size_t>(frame->width) * frame->height * 4);
          std::uint8_t* planes[1] = {bgra.data()};
          const int strides[1] = {frame->width * 4};
          sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
          // Rows are packed without padding, so for 1080x1080 the centre starts at byte (540 *
          // 1080 + 540) * 4 = 2334960.
          const std::uint8_t* pixel =
              &bgra[(static_cast<std::size_t>(frame->height / 2) * frame->width + frame->width / 2) * 4];
          probed.centre = (static_cast<std::uint32_t>(pixel[2]) << 16) |
                          (static_cast<std::uint32_t>(pixel[1]) << 8) | pixel[0];
          video.frames.push_back(probed);
        }
      };
      while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == streamIndex && avcodec_send_packet(decoder, packet) >= 0) drain();
        av_packet_unref(packet);
      }
      // A null packet starts the flush. Without it, frames the decoder still holds back for
      // reordering would be missing from the end.
      avcodec_send_packet(decoder, nullptr);
      drain();
      out = video;
    }
  }
  sws_freeContext(scaler);
  av_packet_free(&packet);
  av_frame_free(&frame);
  avcodec_free_context(&decoder);
  avformat_close_input(&format);
  return out;
}

// Whether two 0xRRGGBB colours are within `tolerance` on every channel (video colours are lossy).
inline bool NearColour(std::uint32_t a, std::uint32_t b, int tolerance = 24) {
  for (int shift = 0; shift <= 16; shift += 8) {
    // Both channels become signed before the subtraction, as an unsigned difference would wrap
    // below zero.
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (d > tolerance || d < -tolerance) return false;
  }
  return true;
}

}  // namespace sprigel::testing
