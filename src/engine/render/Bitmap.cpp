#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include "engine/platform/Sdl.h"

namespace engine {

// A picture is read in the frame that first draws it, so the common case is kept quick: a file that
// is already in this order is not copied first, and opaque pixels need no arithmetic.
Bitmap bitmapOf(SDL_Surface& surface) {
  SDL_Surface* source = &surface;
  SdlSurface converted;
  if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
    converted.reset(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return {};
    source = converted.get();
  }
  Bitmap bitmap({source->w, source->h});
  for (int y = 0; y < source->h; ++y) {
    const auto* row = static_cast<const Uint8*>(source->pixels) + ptrdiff_t(y) * source->pitch;
    Pixel* out = &bitmap.at(0, y);
    for (int x = 0; x < source->w; ++x, row += 4) {
      if (int a = row[3]; a == 255)
        out[x] = Pixel(row[0], row[1], row[2], 255);
      else if (a)
        out[x] = Pixel(row[0] * a / 255, row[1] * a / 255, row[2] * a / 255, a);
    }
  }
  return bitmap;
}

// Read straight into the bitmap, which is then premultiplied in place: a large atlas is held only
// once while it is read.
std::optional<Bitmap> Bitmap::load(const std::filesystem::path& png) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, png.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap({int(image.width), int(image.height)});
  if (bitmap.pixels.empty() ||
      !png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  for (Pixel& pixel : bitmap.pixels)
    if (int a = pixel.a; a < 255)
      pixel = a ? Pixel(pixel.r * a / 255, pixel.g * a / 255, pixel.b * a / 255, a) : Pixel(0);
  return bitmap;
}

std::future<std::optional<Bitmap>> Bitmap::loadSoon(const std::filesystem::path& png) {
  return std::async(std::launch::async, [png] { return load(png); });
}

bool Bitmap::save(const std::filesystem::path& png) const {
  SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(pixels.data()), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32));
  return surface && IMG_SavePNG(surface.get(), png.c_str()) == 0;
}

}  // namespace engine
