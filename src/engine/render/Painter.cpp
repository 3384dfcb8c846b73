#include "engine/render/Painter.h"

namespace engine {

void Painter::begin(glm::ivec2 screenSize) {
  screenSize_ = screenSize;
  list_.vertices.clear();
  list_.indices.clear();
  list_.batches.clear();
  list_.ripples.clear();
  list_.bentBatches = 0;
  clip = {vec2(0), vec2(screenSize)};
  tint = {};
  setView({});
}

void Painter::setView(const Affine& toScreen) {
  toPixels_ = Affine{{1, 0}, {0, -1}, {0, screenSize_.y}} * toScreen;
  visible_ = toScreen.inverse()(Rect{vec2(0), vec2(screenSize_)});
  pixelsPerUnit_ = toScreen.stretch();
}

Pixel Painter::premultiplied(const Paint& paint) const {
  Color c = paint.color * tint;
  glm::vec4 value = glm::vec4(c.r, c.g, c.b, 1 - paint.additive) * std::clamp(c.a, 0.f, 1.f);
  return {glm::clamp(value, 0.f, 1.f) * 255.f + 0.5f};
}

void Painter::beginFan(int texture, int count) {
  auto height = float(screenSize_.y);
  Rect flipped{{clip.min.x, height - clip.max.y}, {clip.max.x, height - clip.min.y}};
  auto& batches = list_.batches;
  bool fresh = !list_.ripples.empty() && batches.size() == list_.bentBatches;
  if (fresh || batches.empty() || batches.back().texture != texture ||
      batches.back().clip != flipped)
    batches.push_back({texture, flipped, list_.vertices.size(), list_.indices.size()});
  int first = int(list_.vertices.size() - batches.back().firstVertex);
  for (int i = 2; i < count; ++i)
    list_.indices.insert(list_.indices.end(), {first, first + i - 1, first + i});
}

void Painter::quad(const Patch& patch, const Affine& place, const Rect& area, const Paint& paint,
                   const Rect& part) {
  if (patch.texture < 0 || paint.color.a <= 0) return;
  beginFan(patch.texture, 4);
  Affine map = toPixels_ * place;
  Pixel color = premultiplied(paint);
  for (vec2 corner : {vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 1)})
    list_.vertices.push_back({map(area.at(corner)), color, patch.uv.at(part.at(corner))});
}

void Painter::convex(const Patch& patch, std::span<const Corner> corners) {
  if (patch.texture < 0 || corners.size() < 3) return;
  beginFan(patch.texture, int(corners.size()));
  for (const Corner& c : corners)
    list_.vertices.push_back({toPixels_(c.position), premultiplied(c.paint), patch.uv.at(c.uv)});
}

void Painter::bend(std::vector<Ripple> ripples) {
  list_.ripples = std::move(ripples);
  list_.bentBatches = list_.batches.size();
}

void Painter::sprite(const Sprite& sprite, const Affine& place, const Paint& paint) {
  quad(patchOf(sprite, place.stretch()), place, sprite.box, paint);
}

void Painter::stretched(const Sprite& sprite, const Affine& place, const Rect& area,
                        const Paint& paint) {
  vec2 own = sprite.box.size();
  if (!sprite.isSliced()) {
    vec2 factor = glm::abs(area.size()) / own;
    quad(patchOf(sprite, place.stretch() * std::min(factor.x, factor.y)), place, area, paint);
    return;
  }
  // Borders shrink together when there is no room for them.
  vec2 room = area.size() / glm::max(sprite.slice.min + sprite.slice.max, 1e-4f);
  float fit = std::clamp(std::min(room.x, room.y), 0.f, 1.f);
  vec2 cuts[] = {area.min, area.min + sprite.slice.min * fit, area.max - sprite.slice.max * fit,
                 area.max};
  vec2 parts[] = {vec2(0), sprite.slice.min / own, 1.f - sprite.slice.max / own, vec2(1)};
  Patch patch = patchOf(sprite, place.stretch() * fit);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x)
      quad(patch, place, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, paint,
           {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}});
}

void Painter::tiled(const Sprite& sprite, const Affine& place, const Polygon& area, vec2 origin,
                    const Paint& paint) {
  Rect bounds = boundsOf(area).clippedTo(place.inverse()(visible_));
  vec2 size = sprite.box.size();
  vec2 first = glm::floor((bounds.min - origin) / size), last = (bounds.max - origin) / size;
  if (!isFinite(first) || !isFinite(last)) return;
  Patch patch = patchOf(sprite, place.stretch());
  std::vector<Corner> corners;
  for (int y = int(first.y); float(y) < last.y; ++y) {
    for (int x = int(first.x); float(x) < last.x; ++x) {
      Rect tile{origin + vec2(x, y) * size, origin + vec2(x + 1, y + 1) * size};
      corners.clear();
      for (vec2 point : clipConvex(area, tile))
        corners.push_back({place(point), (point - tile.min) / size, paint});
      convex(patch, corners);
    }
  }
}

}  // namespace engine
