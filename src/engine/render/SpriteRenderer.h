#pragma once

#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  const Sprite* sprite = nullptr;
  /// When set, the sprite covers this size around its pivot, stretched or else `tiled`.
  std::optional<vec2> size;
  bool tiled = false;
  bool flipX = false, flipY = false;

  /// What it covers, in its object's frame.
  Rect area() const;

  Rect bounds() const override;
  void draw(Painter& painter) const override;
  void read(Fields& fields) override;

 private:
  Affine flip() const { return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}}; }
};

}  // namespace engine
