/*
 * Packs bitmaps into shared texture pages and answers with the texture and uv rectangle to draw
 * from. `patchOf` and `glyph` fill their caches on a miss, and both go through `store`, which
 * picks a shelf on a page or gives a large bitmap its own texture. `beginFrame` advances the frame
 * counter that is stamped on atlases, takes in finished readings and then frees large textures
 * down to the budget.
 */
#include "engine/render/Textures.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Font.h"

namespace engine {
namespace {

constexpr int kPageSize = 4096;
constexpr int kLargestShared = 2048;

// Every size up to 24 pixels, then steps of an eighth: growing text must not fill the pages.
int glyphSize(float pixelsPerEm) {
  // Stops at the first step that is at least `pixelsPerEm` - 0.5: 30 goes 24, 27, 30, while 31
  // goes on to 33.
  int size = 6;
  while (float(size) < pixelsPerEm - 0.5f && size < 200) size += size < 24 ? 1 : size / 8;
  return size;
}

}  // namespace

Textures::Textures(Surface& surface, size_t largeBudget)
    : surface_(surface), largeBudget_(largeBudget) {
  Bitmap white({4, 4});
  std::ranges::fill(white.pixels, Pixel(255));
  white_ = store(std::move(white)).patch({{1.5f, 1.5f}, {2.5f, 2.5f}});
}

// Waits for the readings still under way.
Textures::~Textures() = default;

void Textures::beginFrame() {
  ++frame_;
  for (auto reading = reading_.begin(); reading != reading_.end();) {
    // A wait of zero only polls, so a picture still being read does not hold up the frame.
    if (reading->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++reading;
      continue;
    }
    auto [sheet, level] = reading->first;
    std::optional<Place>& place = atlases_[sheet][level];
    if (!place) place = storeAtlas(reading->first, reading->second.get());
    reading = reading_.erase(reading);
  }
  while (largeBytes_ > largeBudget_) {
    // Never one drawn in the last frame, which would be read again in the next.
    std::optional<Place>* oldest = nullptr;
    // At frame 10 a place stamped 9 stays, while one stamped 8 may go.
    for (auto& [sheet, levels] : atlases_)
      for (std::optional<Place>& place : levels)
        if (place && place->ownsTexture && place->lastDrawn + 1 < frame_ &&
            (!oldest || place->lastDrawn < (*oldest)->lastDrawn))
          oldest = &place;
    // When all that is left was just drawn, the budget stays exceeded.
    if (!oldest) break;
    surface_.removeTexture((*oldest)->texture);
    largeBytes_ -=
        size_t((*oldest)->textureSize.x) * size_t((*oldest)->textureSize.y) * sizeof(Pixel);
    oldest->reset();
  }
}

void Textures::bringIn(Reading&& reading) {
  if (Level key{reading.sheet, reading.level}; !atlases_[reading.sheet][reading.level])
    reading_.try_emplace(key, std::move(reading.bitmap));
}

Patch Textures::Place::patch(const Rect& pixels) const {
  vec2 topLeft = (corner + pixels.min) / textureSize;
  vec2 bottomRight = (corner + pixels.max) / textureSize;
  // Rows count down from the top, so `uv.min` takes the larger y.
  return {texture, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

// A shelf must be less than twice as tall as the bitmap: a height of 20 fits a shelf of 32 but not
// one of 48. The reference holds only until another shelf is added.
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

Textures::Place Textures::store(Bitmap&& bitmap) {
  if (bitmap.pixels.empty()) return {};
  if (std::max(bitmap.size.x, bitmap.size.y) > kLargestShared) {
    vec2 size = bitmap.size;
    largeBytes_ += bitmap.pixels.size() * sizeof(Pixel);
    return {surface_.addTexture(std::move(bitmap)), vec2(0), size, true};
  }
  // Without the floor of 16, a bitmap 5 high would fail the half-height test on a shelf of 16 and
  // open a new shelf each time.
  glm::ivec2 room = glm::max(bitmap.size, 16);
  Shelf& shelf = shelfFor(room);
  Place place{shelf.texture, shelf.next, vec2(kPageSize)};
  shelf.next.x += room.x;
  surface_.upload(place.texture, place.corner, bitmap);
  return place;
}

Textures::Place Textures::storeAtlas(const Level& level, std::optional<Bitmap> bitmap) {
  if (!bitmap) {
    logError("{}: the picture cannot be read", level.first->atlases[level.second].string());
    // The callers keep this empty place, so a failed picture is logged once and not read again at
    // each draw.
    return {};
  }
  Place place = store(std::move(*bitmap));
  place.lastDrawn = frame_;
  return place;
}

Patch Textures::patchOf(const Sprite& sprite, float pixelsPerUnit) {
  // At a density of 100, level 0 serves more than 55 pixels per unit and level 1 the rest.
  int level = pixelsPerUnit > sprite.sheet->density * 0.55f ? 0 : 1;
  std::optional<Place>& place = atlases_[sprite.sheet][level];
  if (!place) {
    Level key{sprite.sheet, level};
    if (auto reading = reading_.find(key); reading != reading_.end()) {
      // Waits if the reading is unfinished, rather than loading the same file a second time.
      place = storeAtlas(key, reading->second.get());
      reading_.erase(reading);
    } else {
      place = storeAtlas(key, Bitmap::load(sprite.sheet->atlases[level]));
    }
  }
  place->lastDrawn = frame_;
  return place->patch(sprite.pixels[level]);
}

const Textures::Glyph& Textures::glyph(char32_t character, bool bold, float pixelsPerEm) {
  int size = glyphSize(pixelsPerEm);
  auto [entry, isNew] = glyphs_.try_emplace({character, bold, size});
  if (isNew) {
    Font::Glyph drawn = font().render(character, bold, size);
    // Half a pixel in, so that its neighbours on the shelf are never sampled.
    Rect pixels = Rect{vec2(0), drawn.bitmap.size}.grown(-0.5f);
    // The box loses the same half pixel, in ems, so the glyph keeps its scale: at size 20 that is
    // 0.025.
    entry->second = {store(std::move(drawn.bitmap)).patch(pixels),
                     drawn.box.grown(-0.5f / float(size))};
  }
  return entry->second;
}

}  // namespace engine
