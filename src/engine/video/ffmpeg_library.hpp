#pragma once

// FFmpeg's libraries, opened the first time a video is written rather than with the program: they
// and the seventy libraries they bring weigh about 12 MB of resident memory that a game which never
// records would carry all along. Nothing but the calls the MP4 writer makes.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>

#include <libswscale/swscale.h>
}

#include <string>

// The calls, listed once: `CALL(name)` for each, to declare them and to find them.
#define SPRIGEL_FFMPEG_CALLS(CALL)      \
  CALL(av_frame_alloc)                  \
  CALL(av_frame_free)                   \
  CALL(av_frame_get_buffer)             \
  CALL(av_frame_make_writable)          \
  CALL(av_log_set_level)                \
  CALL(av_opt_set)                      \
  CALL(av_opt_set_int)                  \
  CALL(av_strerror)                     \
  CALL(av_packet_alloc)                 \
  CALL(av_packet_free)                  \
  CALL(av_packet_rescale_ts)            \
  CALL(avcodec_alloc_context3)          \
  CALL(avcodec_find_encoder_by_name)    \
  CALL(avcodec_free_context)            \
  CALL(avcodec_open2)                   \
  CALL(avcodec_parameters_from_context) \
  CALL(avcodec_receive_packet)          \
  CALL(avcodec_send_frame)              \
  CALL(av_interleaved_write_frame)      \
  CALL(av_write_trailer)                \
  CALL(avformat_alloc_output_context2)  \
  CALL(avformat_free_context)           \
  CALL(avformat_new_stream)             \
  CALL(avformat_write_header)           \
  CALL(avio_closep)                     \
  CALL(avio_open)                       \
  CALL(sws_freeContext)                 \
  CALL(sws_getCachedContext)            \
  CALL(sws_scale)

namespace sprigel::engine {

struct FfmpegLibrary {
#define SPRIGEL_FFMPEG_CALL(name) decltype(&::name) name = nullptr;
  SPRIGEL_FFMPEG_CALLS(SPRIGEL_FFMPEG_CALL)
#undef SPRIGEL_FFMPEG_CALL

  // Opened once, on the first call, and kept to the end; null when a library or a call is missing
  // (`error` then says which).
  static const FfmpegLibrary* Get(std::string* error = nullptr);
};

}  // namespace sprigel::engine
