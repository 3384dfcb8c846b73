#pragma once

#include <array>
#include <future>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/render/Sprite.h"
#include "engine/render/Surface.h"

namespace engine {

/// A rectangle of a texture. `uv.min` is at the picture's bottom left.
struct Patch {
  int texture = -1;  ///< Negative: nothing to draw.
  Rect uv;
};

/// Brings atlases and glyphs onto a surface when they are first drawn. They are shelved together
/// on a few large pages, so that a frame rarely changes its texture. An atlas too large for a page
/// has a texture of its own, and those that have not been drawn for the longest are freed once
/// they hold more than their budget; one that is drawn again is read again.
class Textures {
 public:
  struct Glyph {
    Patch patch;
    Rect box;  ///< Ems, around the pen.
  };

  /// Of the atlases that have textures of their own: a menu, a poster sheet and two backdrops.
  static constexpr size_t kLargeBudget = 128 << 20;

  explicit Textures(Surface& surface, size_t largeBudget = kLargeBudget);
  ~Textures();

  /// An atlas being read on another thread.
  struct Reading {
    const SpriteSheet* sheet;
    int level;
    std::future<std::optional<Bitmap>> bitmap;
  };

  /// Once a frame, before it is drawn.
  void beginFrame();
  /// Brings the atlas in at the start of the first frame after it has been read, so that the
  /// frame that first draws it need not wait. Once brought in, it is kept as one that was drawn.
  void bringIn(Reading&& reading);
  /// Bytes held by atlases with textures of their own.
  size_t largeBytes() const { return largeBytes_; }

  /// From the level that suits `pixelsPerUnit`.
  Patch patchOf(const Sprite& sprite, float pixelsPerUnit);
  const Glyph& glyph(char32_t character, bool bold, float pixelsPerEm);
  Patch white() const { return white_; }

 private:
  struct Place {
    int texture = -1;
    vec2 corner{0}, textureSize{1};
    bool ownsTexture = false;
    uint64_t lastDrawn = 0;  ///< The frame.
    Patch patch(const Rect& pixels) const;
  };
  using Level = std::pair<const SpriteSheet*, int>;
  struct Shelf {
    int texture;
    glm::ivec2 next;
    int height;
  };

  Place store(Bitmap&& bitmap);
  Place storeAtlas(const Level& level, std::optional<Bitmap> bitmap);
  Shelf& shelfFor(glm::ivec2 size);
  void freeOldestLarge();

  Surface& surface_;
  std::vector<Shelf> shelves_;
  int page_ = -1, pageFill_ = 0;
  Patch white_;
  std::unordered_map<const SpriteSheet*, std::array<std::optional<Place>, kSheetLevels>> atlases_;
  std::map<Level, std::future<std::optional<Bitmap>>> reading_;
  uint64_t frame_ = 1;
  size_t largeBudget_, largeBytes_ = 0;
  std::map<std::tuple<char32_t, bool, int>, Glyph> glyphs_;
};

}  // namespace engine
