/*
 * Opens librsvg and cairo at run time and fills the table of calls the drawing code goes through,
 * once; later calls get the same result, a failure included.
 */
#include "engine/assets/svg_library.hpp"

#include "engine/platform/shared_libraries.hpp"

#include <optional>

namespace sprigel::engine {

namespace {

FoundCalls<SvgLibrary> Load() {
  FoundCalls<SvgLibrary> found;
  const std::optional<SharedLibraries> libraries =
      SharedLibraries::Open({"librsvg-2.so.2", "libcairo.so.2"}, found.error);
  if (!libraries) return found;
// One name gives both the member and the symbol looked up.
#define SPRIGEL_SVG_FIND(name) libraries->Find(found.calls.name, #name, found.error);
  SPRIGEL_SVG_CALLS(SPRIGEL_SVG_FIND)
#undef SPRIGEL_SVG_FIND
  return found;
}

}  // namespace

const SvgLibrary* SvgLibrary::Get(std::string* error) {
  static const FoundCalls<SvgLibrary> found = Load();
  return found.Get(error);
}

}  // namespace sprigel::engine
