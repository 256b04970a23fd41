#include "engine/assets/svg_library.hpp"

#include "engine/platform/shared_libraries.hpp"

#include <optional>

namespace sprigel::engine {

namespace {

struct Loaded {
  SvgLibrary calls;
  bool ok = false;
  std::string error;
};

Loaded Load() {
  Loaded result;
  const std::optional<SharedLibraries> libraries =
      SharedLibraries::Open({"librsvg-2.so.2", "libcairo.so.2"}, result.error);
  if (!libraries) return result;
  auto find = [&](auto& call, const char* name) { libraries->Find(call, name, result.error); };
  SvgLibrary& c = result.calls;
#define SPRIGEL_SVG_FIND(name) find(c.name, #name)
  SPRIGEL_SVG_FIND(rsvg_handle_new_from_data);
  SPRIGEL_SVG_FIND(rsvg_handle_get_intrinsic_size_in_pixels);
  SPRIGEL_SVG_FIND(rsvg_handle_get_geometry_for_element);
  SPRIGEL_SVG_FIND(rsvg_handle_render_document);
  SPRIGEL_SVG_FIND(g_object_unref);
  SPRIGEL_SVG_FIND(g_error_free);
  SPRIGEL_SVG_FIND(cairo_image_surface_create_for_data);
  SPRIGEL_SVG_FIND(cairo_surface_status);
  SPRIGEL_SVG_FIND(cairo_surface_flush);
  SPRIGEL_SVG_FIND(cairo_surface_destroy);
  SPRIGEL_SVG_FIND(cairo_create);
  SPRIGEL_SVG_FIND(cairo_destroy);
#undef SPRIGEL_SVG_FIND
  result.ok = result.error.empty();
  return result;
}

}  // namespace

const SvgLibrary* SvgLibrary::Get(std::string* error) {
  static const Loaded loaded = Load();
  if (!loaded.ok && error != nullptr) *error = loaded.error;
  return loaded.ok ? &loaded.calls : nullptr;
}

}  // namespace sprigel::engine
