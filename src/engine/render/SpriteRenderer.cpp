/*
 * Draws one sprite as it is, stretched or tiled, and reports the box it covers. Drawing and bounds
 * both apply the flip before the object's transform, so mirroring is about the sprite's own
 * origin.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"

namespace engine {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::read(Fields& fields) {
  Renderer::read(fields);
  fields.read("sprite", sprite);
  fields.read("size", size);
  fields.read("tiled", tiled);
  fields.read("flipX", flipX);
  fields.read("flipY", flipY);
}

Rect SpriteRenderer::area() const {
  if (!sprite) return {};
  // A box from -1 to 3 with a size of 8 gets the factor 2 and becomes -2 to 6.
  vec2 factor = size ? *size / sprite->box.size() : vec2(1);
  return {sprite->box.min * factor, sprite->box.max * factor};
}

Rect SpriteRenderer::bounds() const {
  return sprite ? (object().transform() * flip())(area()) : Rect::empty();
}

void SpriteRenderer::draw(Painter& painter) const {
  Affine place = object().drawnTransform() * flip();
  if (!size)
    painter.sprite(*sprite, place, {color, additive});
  else if (tiled)
    painter.tiled(*sprite, place, cornersOf(area()), sprite->box.min, {color, additive});
  else
    painter.stretched(*sprite, place, area(), {color, additive});
}

}  // namespace engine
