#pragma once

// librsvg and cairo, opened the first time a drawing is rasterised rather than with the program: with
// pango, libxml2, ICU and the rest they bring, they weigh about 10 MB of resident memory, and a game
// whose art comes from its atlas cache never needs them. Nothing but the calls the rasteriser makes.

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <string>

// The calls, listed once: `CALL(name)` for each, to declare them and to find them.
#define SPRIGEL_SVG_CALLS(CALL)                  \
  CALL(rsvg_handle_new_from_data)                \
  CALL(rsvg_handle_get_intrinsic_size_in_pixels) \
  CALL(rsvg_handle_get_geometry_for_element)     \
  CALL(rsvg_handle_render_document)              \
  CALL(g_object_unref)                           \
  CALL(g_error_free)                             \
  CALL(cairo_image_surface_create_for_data)      \
  CALL(cairo_surface_status)                     \
  CALL(cairo_surface_flush)                      \
  CALL(cairo_surface_destroy)                    \
  CALL(cairo_create)                             \
  CALL(cairo_destroy)

namespace sprigel::engine {

struct SvgLibrary {
#define SPRIGEL_SVG_CALL(name) decltype(&::name) name = nullptr;
  SPRIGEL_SVG_CALLS(SPRIGEL_SVG_CALL)
#undef SPRIGEL_SVG_CALL

  // Opened once, on the first call from any thread, and kept to the end; null when a library or a call
  // is missing (`error` then says which).
  static const SvgLibrary* Get(std::string* error = nullptr);
};

}  // namespace sprigel::engine
