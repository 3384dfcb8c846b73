/*
 * Gathers a frame's shapes into a draw list of vertices, indices and batches, each batch with one
 * texture and one clip. `begin` comes first, then `setView` for the map that later shapes go
 * through. Each shape becomes a convex fan in `fan_`, which `addFan` cuts to the mask and appends.
 * Clip, tint and mask hold for the shapes that follow. Callers count y up from the bottom; the
 * list counts it down from the top.
 */
#include "engine/render/Painter.h"

namespace engine {

void Painter::begin(glm::ivec2 screenSize) {
  textures_.beginFrame();
  screenSize_ = screenSize;
  list_.vertices.clear();
  list_.indices.clear();
  list_.batches.clear();
  list_.ripples.clear();
  list_.bentBatches = 0;
  clip = {vec2(0), vec2(screenSize)};
  tint = {};
  mask_.clear();
  // Needs `screenSize_`, so it must come after that is set.
  setView({});
}

void Painter::setView(const Affine& toScreen, const std::optional<Rect>& onto) {
  // Flips y: on a screen 600 high, 100 from the bottom becomes 500 from the top.
  toPixels_ = Affine{{1, 0}, {0, -1}, {0, screenSize_.y}} * toScreen;
  visible_ = toScreen.inverse()(onto.value_or(Rect{vec2(0), vec2(screenSize_)}));
  pixelsPerUnit_ = toScreen.stretch();
}

// An empty polygon takes the mask off. Any other must be convex, as the fan is cut by one edge
// after another.
void Painter::setMask(const Polygon& pixels) {
  mask_.clear();
  auto height = float(screenSize_.y);
  for (vec2 point : pixels) mask_.emplace_back(point.x, height - point.y);
  // Wound so that the inside is on the left of each edge, in these coordinates.
  if (signedArea(mask_) < 0) std::ranges::reverse(mask_);
}

Pixel Painter::premultiplied(const Paint& paint) const {
  Color c = paint.color * tint;
  // Additive paint lowers only the alpha, so the blend adds the colour without dimming what is
  // beneath. White at alpha 0.5 gives 128 in all four channels, or an alpha of 0 when `additive`
  // is 1.
  glm::vec4 value = glm::vec4(c.r, c.g, c.b, 1 - paint.additive) * std::clamp(c.a, 0.f, 1.f);
  return {glm::clamp(value, 0.f, 1.f) * 255.f + 0.5f};
}

void Painter::addFan(int texture) {
  if (!mask_.empty()) cutFanToMask();
  if (fan_.size() < 3) return;
  auto height = float(screenSize_.y);
  Rect flipped{{clip.min.x, height - clip.max.y}, {clip.max.x, height - clip.min.y}};
  auto& batches = list_.batches;
  // The first shape after `bend` needs a new batch, even with the same texture and clip, or it
  // would join the last bent one and ripple with it.
  bool fresh = !list_.ripples.empty() && batches.size() == list_.bentBatches;
  if (fresh || batches.empty() || batches.back().texture != texture ||
      batches.back().clip != flipped)
    batches.push_back({texture, flipped, list_.vertices.size(), list_.indices.size()});
  // Indices count from the batch's first vertex. If this is 8, a fan of four gives 8, 9, 10 and 8,
  // 10, 11.
  int first = int(list_.vertices.size() - batches.back().firstVertex);
  for (int i = 2; i < int(fan_.size()); ++i)
    list_.indices.insert(list_.indices.end(), {first, first + i - 1, first + i});
  list_.vertices.insert(list_.vertices.end(), fan_.begin(), fan_.end());
}

void Painter::cutFanToMask() {
  using Vertex = DrawList::Vertex;
  // Positive on the inner side of the edge from a to b.
  auto depth = [](vec2 a, vec2 b, vec2 p) { return cross(b - a, p - a); };
  auto inside = [&](const Vertex& v) {
    for (size_t i = 0; i < mask_.size(); ++i)
      if (depth(mask_[i], mask_[(i + 1) % mask_.size()], v.position) < 0) return false;
    return true;
  };
  // A fan wholly inside the mask is left as it is.
  if (std::ranges::all_of(fan_, inside)) return;

  std::vector<Vertex>& kept = cutFan_;
  for (size_t edge = 0; edge < mask_.size() && !fan_.empty(); ++edge) {
    vec2 a = mask_[edge], b = mask_[(edge + 1) % mask_.size()];
    kept.clear();
    for (size_t i = 0; i < fan_.size(); ++i) {
      const Vertex &from = fan_[i], &to = fan_[(i + 1) % fan_.size()];
      float p = depth(a, b, from.position), q = depth(a, b, to.position);
      if (p >= 0) kept.push_back(from);
      // No crossing if both ends are on one side, or if one lies on the edge and so needs no new
      // point. Depths of 3 and -1 cross at t = 0.75.
      if (p * q >= 0) continue;
      float t = p / (p - q);
      glm::vec4 color = glm::mix(glm::vec4(from.color), glm::vec4(to.color), t);
      kept.push_back({glm::mix(from.position, to.position, t), Pixel(glm::round(color)),
                      glm::mix(from.uv, to.uv, t)});
    }
    // What is left goes on to the next edge, and the two vectors trade their memory rather than
    // allocate anew.
    std::swap(fan_, kept);
  }
}

void Painter::quad(const Patch& patch, const Affine& place, const Rect& area, const Paint& paint,
                   const Rect& part) {
  if (patch.texture < 0 || paint.color.a <= 0) return;
  Affine map = toPixels_ * place;
  Pixel color = premultiplied(paint);
  fan_.clear();
  for (vec2 corner : {vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 1)})
    fan_.push_back({map(area.at(corner)), color, patch.uv.at(part.at(corner))});
  addFan(patch.texture);
}

// The corners must run in order round a convex shape, since they are joined as a fan from the
// first.
void Painter::convex(const Patch& patch, std::span<const Corner> corners) {
  if (patch.texture < 0 || corners.size() < 3) return;
  fan_.clear();
  for (const Corner& c : corners)
    fan_.push_back({toPixels_(c.position), premultiplied(c.paint), patch.uv.at(c.uv)});
  addFan(patch.texture);
}

// Bends all that has been drawn so far in the frame, so it belongs after the world and before the
// interface.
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
  // Borders of 2 and 2 in a width of 3 give 0.75: each is drawn 1.5 wide and the middle has no
  // width. The small floor above avoids dividing by zero where there are no borders.
  float fit = std::clamp(std::min(room.x, room.y), 0.f, 1.f);
  vec2 cuts[] = {area.min, area.min + sprite.slice.min * fit, area.max - sprite.slice.max * fit,
                 area.max};
  // Not scaled by `fit`: a shrunken border still shows the whole border of the picture.
  vec2 parts[] = {vec2(0), sprite.slice.min / own, 1.f - sprite.slice.max / own, vec2(1)};
  Patch patch = patchOf(sprite, place.stretch() * fit);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x)
      quad(patch, place, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, paint,
           {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}});
}

void Painter::tiled(const Sprite& sprite, const Affine& place, const Polygon& area, vec2 origin,
                    const Paint& paint) {
  // Only tiles that may be in view are visited. With tiles 2 wide from origin 0 and bounds from 3
  // to 7, x runs from 1 to 3.
  Rect bounds = boundsOf(area).clippedTo(place.inverse()(visible_));
  vec2 size = sprite.box.size();
  vec2 first = glm::floor((bounds.min - origin) / size), last = (bounds.max - origin) / size;
  // Values that are not finite must not reach the casts to int below.
  if (!isFinite(first) || !isFinite(last)) return;
  Patch patch = patchOf(sprite, place.stretch());
  std::vector<Corner> corners;
  for (int y = int(first.y); float(y) < last.y; ++y) {
    for (int x = int(first.x); float(x) < last.x; ++x) {
      Rect tile{origin + vec2(x, y) * size, origin + vec2(x + 1, y + 1) * size};
      corners.clear();
      // Tiles at the rim are cut to the area, and each point's place within its tile gives its uv,
      // so the picture is cropped there and not squeezed.
      for (vec2 point : clipConvex(area, tile))
        corners.push_back({place(point), (point - tile.min) / size, paint});
      convex(patch, corners);
    }
  }
}

}  // namespace engine
