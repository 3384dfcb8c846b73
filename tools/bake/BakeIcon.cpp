// Renders the game's icon, a plain SVG, into a square PNG for the desktop:
//   bake-icon ICON.svg SIZE OUT.png
#include <cairo.h>
#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

void bake(const char* in, int size, const char* out) {
  GError* error = nullptr;
  // On failure the handle is null, which the pointer never passes to its deleter.
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(rsvg_handle_new_from_file(in, &error),
                                                             g_object_unref);
  if (error) throw std::runtime_error(error->message);
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> picture(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size), cairo_surface_destroy);
  cairo_t* cairo = cairo_create(picture.get());
  // The drawing is fitted into this square, keeping its proportions unless the SVG says otherwise.
  const RsvgRectangle viewport{0, 0, double(size), double(size)};
  rsvg_handle_render_document(svg.get(), cairo, &viewport, &error);
  // Released before the check, so that a failed drawing does not leak the context when it throws.
  cairo_destroy(cairo);
  if (error) throw std::runtime_error(error->message);
  if (cairo_surface_write_to_png(picture.get(), out) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(fmt::format("{} cannot be written", out));
}

}  // namespace

int main(int argc, char** argv) {
  // A wrong number of arguments and a size that is no number both become 0, which the range check
  // below turns into the usage text.
  const int size = argc == 4 ? std::atoi(argv[2]) : 0;
  if (size < 16 || size > 1024) {
    fmt::print(stderr, "usage: bake-icon ICON.svg SIZE OUT.png, SIZE from 16 to 1024\n");
    return 2;
  }
  try {
    bake(argv[1], size, argv[3]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[1], error.what());
    // 1 stands for a failed bake, 2 for wrong usage.
    return 1;
  }
}
