/*
 * Opens FFmpeg's shared libraries at run time and fills a table of function pointers, one for each
 * name in SPRIGEL_FFMPEG_CALLS.
 */
#include "engine/video/ffmpeg_library.hpp"

#include "engine/platform/shared_libraries.hpp"

#include <optional>

namespace sprigel::engine {

namespace {

// Two steps, because # does not expand its argument: a major version of 59 gives "59", where one
// step would give the macro's name.
#define SPRIGEL_STRINGIFY_(x) #x
#define SPRIGEL_STRINGIFY(x) SPRIGEL_STRINGIFY_(x)

FoundCalls<FfmpegLibrary> Load() {
  FoundCalls<FfmpegLibrary> found;
  // The versions the headers describe, so a library of another major version is never taken.
  const std::optional<SharedLibraries> libraries =
      SharedLibraries::Open({"libavutil.so." SPRIGEL_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
                             "libswscale.so." SPRIGEL_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
                             "libavcodec.so." SPRIGEL_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
                             "libavformat.so." SPRIGEL_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)},
                            found.error);
  if (!libraries) return found;
// One token names both the member and the symbol, so the two cannot drift apart.
#define SPRIGEL_FFMPEG_FIND(name) libraries->Find(found.calls.name, #name, found.error);
  SPRIGEL_FFMPEG_CALLS(SPRIGEL_FFMPEG_FIND)
#undef SPRIGEL_FFMPEG_FIND
  return found;
}

}  // namespace

const FfmpegLibrary* FfmpegLibrary::Get(std::string* error) {
  // A failed load is kept too: later calls repeat its error without another try.
  static const FoundCalls<FfmpegLibrary> found = Load();
  return found.Get(error);
}

}  // namespace sprigel::engine
