#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include "engine/platform/Sdl.h"

namespace engine {

Bitmap bitmapOf(SDL_Surface& surface) {
  SdlSurface rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return {};
  Bitmap bitmap({rgba->w, rgba->h});
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + ptrdiff_t(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x, row += 4)
      if (int a = row[3])
        bitmap.at(x, y) = Pixel(row[0] * a / 255, row[1] * a / 255, row[2] * a / 255, a);
  }
  return bitmap;
}

std::optional<Bitmap> Bitmap::load(const std::filesystem::path& png) {
  SdlSurface surface(IMG_Load(png.c_str()));
  if (!surface) return std::nullopt;
  return bitmapOf(*surface);
}

bool Bitmap::save(const std::filesystem::path& png) const {
  SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(pixels.data()), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32));
  return surface && IMG_SavePNG(surface.get(), png.c_str()) == 0;
}

}  // namespace engine
