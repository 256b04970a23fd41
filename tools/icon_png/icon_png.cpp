// Renders the game's SVG icon to a square PNG of a given size, for the desktop's icon theme.
//
//   icon_png <icon.svg> <size> <out.png>

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

// Exit code 2 means the arguments were refused before any file was touched; 1 means loading,
// drawing or writing failed.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: icon_png <icon.svg> <size> <out.png>\n");
    return 2;
  }
  // Text that does not begin with a number reads as 0 and is refused by the range check below,
  // while "64px" reads as 64.
  const int size = std::atoi(argv[2]);
  if (size < 1 || size > 4096) {
    std::fprintf(stderr, "icon_png: bad size %s\n", argv[2]);
    return 2;
  }
  GError* error = nullptr;
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(rsvg_handle_new_from_file(argv[1], &error),
                                                                g_object_unref);
  if (!handle) {
    std::fprintf(stderr, "icon_png: %s: %s\n", argv[1], error ? error->message : "unreadable");
    if (error) g_error_free(error);
    return 1;
  }
  // Cairo returns a surface even when creation fails, one that carries an error status, so there
  // is no null check here; the failure shows when the PNG is written.
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size), cairo_surface_destroy);
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
  // GLib needs `error` to be null on entry, which holds because a successful load leaves it unset.
  if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)) {
    std::fprintf(stderr, "icon_png: %s: %s\n", argv[1], error ? error->message : "cannot draw");
    if (error) g_error_free(error);
    return 1;
  }
  if (cairo_surface_write_to_png(surface.get(), argv[3]) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "icon_png: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
