#pragma once

#include <optional>
#include <span>

#include "engine/base/Color.h"
#include "engine/base/Polygon.h"
#include "engine/render/Textures.h"

namespace engine {

/// A colour, and how it is mixed in: 0 covers what is behind, 1 only adds light to it.
struct Paint {
  Paint(Color color = {}, float additive = 0) : color(color), additive(additive) {}
  Color color;
  float additive;
};

/// Builds a frame's triangles. Everything is given in the space that `setView` maps to the screen,
/// and is drawn over what came before.
class Painter {
 public:
  struct Corner {
    vec2 position;
    vec2 uv;  ///< Within the patch, from (0, 0) at its bottom left to (1, 1).
    Paint paint;
  };

  /// `largeBudget`: see `Textures`.
  explicit Painter(Surface& surface, size_t largeBudget = Textures::kLargeBudget)
      : surface_(surface), textures_(surface, largeBudget) {}

  void begin(glm::ivec2 screenSize);
  void finish() { surface_.draw(list_, screenSize_); }
  const DrawList& list() const { return list_; }

  /// `toScreen` leads to pixels from the bottom left. `onto` is the part of the screen that will
  /// be drawn on, in those pixels; by default all of it.
  void setView(const Affine& toScreen, const std::optional<Rect>& onto = {});
  /// The bounds of what the screen shows, or of the part of it given to `setView`.
  const Rect& visible() const { return visible_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }

  Rect clip;   ///< Pixels from the bottom left.
  Color tint;  ///< Multiplies every paint.
  /// Whatever is drawn next is cut to this convex polygon, in pixels from the bottom left, as well
  /// as to `clip`. Empty, as at `begin`, cuts nothing.
  void setMask(const Polygon& pixels);

  Textures& textures() { return textures_; }
  /// `stretch` is how many times its own size the sprite will be drawn.
  Patch patchOf(const Sprite& sprite, float stretch = 1) {
    return textures_.patchOf(sprite, pixelsPerUnit_ * stretch);
  }

  /// `part` of the patch, on `area` of the plane that `place` maps.
  void quad(const Patch& patch, const Affine& place, const Rect& area, const Paint& paint,
            const Rect& part = {vec2(0), vec2(1)});
  void convex(const Patch& patch, std::span<const Corner> corners);
  /// Bends what has been drawn so far; what follows is drawn flat over it. Once a frame.
  void bend(std::vector<Ripple> ripples);

  void sprite(const Sprite& sprite, const Affine& place, const Paint& paint);
  /// Stretched over `area`; a sliced sprite keeps the size of its borders.
  void stretched(const Sprite& sprite, const Affine& place, const Rect& area, const Paint& paint);
  /// Repeated at its own size over a convex polygon, with a tile's corner at `origin`.
  void tiled(const Sprite& sprite, const Affine& place, const Polygon& area, vec2 origin,
             const Paint& paint);

 private:
  /// Adds `fan_` as a fan of triangles, cut to the mask.
  void addFan(int texture);
  void cutFanToMask();
  Pixel premultiplied(const Paint& paint) const;

  Surface& surface_;
  Textures textures_;
  DrawList list_;
  std::vector<DrawList::Vertex> fan_, cutFan_;
  Polygon mask_;  ///< Pixels from the top left.
  glm::ivec2 screenSize_{0};
  Affine toPixels_;  ///< To pixels from the top left.
  Rect visible_;
  float pixelsPerUnit_ = 1;
};

}  // namespace engine
