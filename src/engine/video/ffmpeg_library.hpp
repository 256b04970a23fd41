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

namespace sprigel::engine {

struct FfmpegLibrary {
#define SPRIGEL_FFMPEG_CALL(name) decltype(&::name) name = nullptr
  SPRIGEL_FFMPEG_CALL(av_frame_alloc);
  SPRIGEL_FFMPEG_CALL(av_frame_free);
  SPRIGEL_FFMPEG_CALL(av_frame_get_buffer);
  SPRIGEL_FFMPEG_CALL(av_frame_make_writable);
  SPRIGEL_FFMPEG_CALL(av_log_set_level);
  SPRIGEL_FFMPEG_CALL(av_opt_set);
  SPRIGEL_FFMPEG_CALL(av_opt_set_int);
  SPRIGEL_FFMPEG_CALL(av_strerror);
  SPRIGEL_FFMPEG_CALL(av_packet_alloc);
  SPRIGEL_FFMPEG_CALL(av_packet_free);
  SPRIGEL_FFMPEG_CALL(av_packet_rescale_ts);
  SPRIGEL_FFMPEG_CALL(avcodec_alloc_context3);
  SPRIGEL_FFMPEG_CALL(avcodec_find_encoder_by_name);
  SPRIGEL_FFMPEG_CALL(avcodec_free_context);
  SPRIGEL_FFMPEG_CALL(avcodec_open2);
  SPRIGEL_FFMPEG_CALL(avcodec_parameters_from_context);
  SPRIGEL_FFMPEG_CALL(avcodec_receive_packet);
  SPRIGEL_FFMPEG_CALL(avcodec_send_frame);
  SPRIGEL_FFMPEG_CALL(av_interleaved_write_frame);
  SPRIGEL_FFMPEG_CALL(av_write_trailer);
  SPRIGEL_FFMPEG_CALL(avformat_alloc_output_context2);
  SPRIGEL_FFMPEG_CALL(avformat_free_context);
  SPRIGEL_FFMPEG_CALL(avformat_new_stream);
  SPRIGEL_FFMPEG_CALL(avformat_write_header);
  SPRIGEL_FFMPEG_CALL(avio_closep);
  SPRIGEL_FFMPEG_CALL(avio_open);
  SPRIGEL_FFMPEG_CALL(sws_freeContext);
  SPRIGEL_FFMPEG_CALL(sws_getCachedContext);
  SPRIGEL_FFMPEG_CALL(sws_scale);
#undef SPRIGEL_FFMPEG_CALL

  // Opened once, on the first call, and kept to the end; null when a library or a call is missing
  // (`error` then says which).
  static const FfmpegLibrary* Get(std::string* error = nullptr);
};

}  // namespace sprigel::engine
