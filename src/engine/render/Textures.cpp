#include "engine/render/Textures.h"

#include "engine/base/Log.h"
#include "engine/render/Font.h"

namespace engine {
namespace {

constexpr int kPageSize = 4096;
constexpr int kLargestShared = 2048;

// Every size up to 24 pixels, then steps of an eighth: growing text must not fill the pages.
int glyphSize(float pixelsPerEm) {
  int size = 6;
  while (float(size) < pixelsPerEm - 0.5f && size < 200) size += size < 24 ? 1 : size / 8;
  return size;
}

}  // namespace

Textures::Textures(Surface& surface) : surface_(surface) {
  Bitmap white({4, 4});
  std::ranges::fill(white.pixels, Pixel(255));
  white_ = store(white).patch({{1.5f, 1.5f}, {2.5f, 2.5f}});
}

Patch Textures::Place::patch(const Rect& pixels) const {
  vec2 topLeft = (corner + pixels.min) / textureSize;
  vec2 bottomRight = (corner + pixels.max) / textureSize;
  return {texture, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

Textures::Shelf& Textures::shelfFor(glm::ivec2 size) {
  for (Shelf& shelf : shelves_)
    if (size.y <= shelf.height && size.y * 2 > shelf.height && shelf.next.x + size.x <= kPageSize)
      return shelf;
  int height = (size.y + 15) / 16 * 16;
  if (page_ < 0 || pageFill_ + height > kPageSize) {
    page_ = surface_.addTexture(glm::ivec2(kPageSize));
    pageFill_ = 0;
  }
  return shelves_.emplace_back(
      Shelf{page_, {0, std::exchange(pageFill_, pageFill_ + height)}, height});
}

Textures::Place Textures::store(const Bitmap& bitmap) {
  if (bitmap.pixels.empty()) return {};
  Place place;
  if (std::max(bitmap.size.x, bitmap.size.y) > kLargestShared) {
    place = {surface_.addTexture(bitmap.size), vec2(0), bitmap.size};
  } else {
    glm::ivec2 room = glm::max(bitmap.size, 16);
    Shelf& shelf = shelfFor(room);
    place = {shelf.texture, shelf.next, vec2(kPageSize)};
    shelf.next.x += room.x;
  }
  surface_.upload(place.texture, place.corner, bitmap);
  return place;
}

Patch Textures::patchOf(const Sprite& sprite, float pixelsPerUnit) {
  int level = pixelsPerUnit > sprite.sheet->density * 0.55f ? 0 : 1;
  std::optional<Place>& place = atlases_[sprite.sheet][level];
  if (!place) {
    const auto& file = sprite.sheet->atlases[level];
    auto bitmap = Bitmap::load(file);
    if (!bitmap) logError("{}: the picture cannot be read", file.string());
    place = bitmap ? store(*bitmap) : Place{};
  }
  return place->patch(sprite.pixels[level]);
}

const Textures::Glyph& Textures::glyph(char32_t character, bool bold, float pixelsPerEm) {
  int size = glyphSize(pixelsPerEm);
  auto [entry, isNew] = glyphs_.try_emplace({character, bold, size});
  if (isNew) {
    Font::Glyph drawn = font().render(character, bold, size);
    // Half a pixel in, so that its neighbours on the shelf are never sampled.
    Rect pixels = Rect{vec2(0), drawn.bitmap.size}.grown(-0.5f);
    entry->second = {store(drawn.bitmap).patch(pixels), drawn.box.grown(-0.5f / float(size))};
  }
  return entry->second;
}

}  // namespace engine
