#include "engine/video/ffmpeg_library.hpp"

#include "engine/platform/shared_libraries.hpp"

#include <optional>

namespace sprigel::engine {

namespace {

#define SPRIGEL_STRINGIFY_(x) #x
#define SPRIGEL_STRINGIFY(x) SPRIGEL_STRINGIFY_(x)

struct Loaded {
  FfmpegLibrary calls;
  bool ok = false;
  std::string error;
};

Loaded Load() {
  Loaded result;
  // The versions the headers describe, so a library of another major version is never taken.
  const std::optional<SharedLibraries> libraries =
      SharedLibraries::Open({"libavutil.so." SPRIGEL_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
                             "libswscale.so." SPRIGEL_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
                             "libavcodec.so." SPRIGEL_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
                             "libavformat.so." SPRIGEL_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)},
                            result.error);
  if (!libraries) return result;
  auto find = [&](auto& call, const char* name) { libraries->Find(call, name, result.error); };
  FfmpegLibrary& c = result.calls;
#define SPRIGEL_FFMPEG_FIND(name) find(c.name, #name)
  SPRIGEL_FFMPEG_FIND(av_frame_alloc);
  SPRIGEL_FFMPEG_FIND(av_frame_free);
  SPRIGEL_FFMPEG_FIND(av_frame_get_buffer);
  SPRIGEL_FFMPEG_FIND(av_frame_make_writable);
  SPRIGEL_FFMPEG_FIND(av_log_set_level);
  SPRIGEL_FFMPEG_FIND(av_opt_set);
  SPRIGEL_FFMPEG_FIND(av_opt_set_int);
  SPRIGEL_FFMPEG_FIND(av_strerror);
  SPRIGEL_FFMPEG_FIND(av_packet_alloc);
  SPRIGEL_FFMPEG_FIND(av_packet_free);
  SPRIGEL_FFMPEG_FIND(av_packet_rescale_ts);
  SPRIGEL_FFMPEG_FIND(avcodec_alloc_context3);
  SPRIGEL_FFMPEG_FIND(avcodec_find_encoder_by_name);
  SPRIGEL_FFMPEG_FIND(avcodec_free_context);
  SPRIGEL_FFMPEG_FIND(avcodec_open2);
  SPRIGEL_FFMPEG_FIND(avcodec_parameters_from_context);
  SPRIGEL_FFMPEG_FIND(avcodec_receive_packet);
  SPRIGEL_FFMPEG_FIND(avcodec_send_frame);
  SPRIGEL_FFMPEG_FIND(av_interleaved_write_frame);
  SPRIGEL_FFMPEG_FIND(av_write_trailer);
  SPRIGEL_FFMPEG_FIND(avformat_alloc_output_context2);
  SPRIGEL_FFMPEG_FIND(avformat_free_context);
  SPRIGEL_FFMPEG_FIND(avformat_new_stream);
  SPRIGEL_FFMPEG_FIND(avformat_write_header);
  SPRIGEL_FFMPEG_FIND(avio_closep);
  SPRIGEL_FFMPEG_FIND(avio_open);
  SPRIGEL_FFMPEG_FIND(sws_freeContext);
  SPRIGEL_FFMPEG_FIND(sws_getCachedContext);
  SPRIGEL_FFMPEG_FIND(sws_scale);
#undef SPRIGEL_FFMPEG_FIND
  result.ok = result.error.empty();
  return result;
}

}  // namespace

const FfmpegLibrary* FfmpegLibrary::Get(std::string* error) {
  static const Loaded loaded = Load();
  if (!loaded.ok && error != nullptr) *error = loaded.error;
  return loaded.ok ? &loaded.calls : nullptr;
}

}  // namespace sprigel::engine
