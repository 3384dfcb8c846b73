#pragma once

#include <array>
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
/// on a few large pages, so that a frame rarely changes its texture.
class Textures {
 public:
  struct Glyph {
    Patch patch;
    Rect box;  ///< Ems, around the pen.
  };

  explicit Textures(Surface& surface);

  /// From the level that suits `pixelsPerUnit`.
  Patch patchOf(const Sprite& sprite, float pixelsPerUnit);
  const Glyph& glyph(char32_t character, bool bold, float pixelsPerEm);
  Patch white() const { return white_; }

 private:
  struct Place {
    int texture = -1;
    vec2 corner{0}, textureSize{1};
    Patch patch(const Rect& pixels) const;
  };
  struct Shelf {
    int texture;
    glm::ivec2 next;
    int height;
  };

  Place store(const Bitmap& bitmap);
  Shelf& shelfFor(glm::ivec2 size);

  Surface& surface_;
  std::vector<Shelf> shelves_;
  int page_ = -1, pageFill_ = 0;
  Patch white_;
  std::unordered_map<const SpriteSheet*, std::array<std::optional<Place>, kSheetLevels>> atlases_;
  std::map<std::tuple<char32_t, bool, int>, Glyph> glyphs_;
};

}  // namespace engine
