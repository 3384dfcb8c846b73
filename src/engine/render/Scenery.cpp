/*
 * Draws the backdrop and the terrain: a sky of stacked colour bands, parallax layers, diggable
 * ground and the water in its hollows. Drawing ends in `Painter` calls, with `band` as the common
 * way to lay a shaded four-cornered strip. The ground turns each chunk into convex pieces and
 * caches them by the chunk's revision. Water asks the ground for its hollow pieces through
 * `hollowsIn`, so both share that cache, and water fills a hole as soon as the chunk's revision
 * changes.
 */
#include "engine/render/Scenery.h"

#include "engine/render/Painter.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

// How far below the water level the still body ends and the waves take over. It must exceed the
// largest swing of `drawWaves`, 0.16 + 0.1 = 0.26, or a trough would dip under the body's flat
// top.
constexpr float kWaveRoom = 0.3f;

// A strip between two edges that run from left to right, shaded from the lower to the upper.
void band(Painter& painter, vec2 lowLeft, vec2 lowRight, vec2 highRight, vec2 highLeft, Color low,
          Color high) {
  const Painter::Corner corners[] = {
      {lowLeft, {}, low}, {lowRight, {}, low}, {highRight, {}, high}, {highLeft, {}, high}};
  painter.convex(painter.textures().white(), corners);
}

// Reads four corners, so it suits the pieces that `trapezoids` gives and not polygons in general.
void fill(Painter& painter, const Polygon& polygon, Color color) {
  band(painter, polygon[0], polygon[1], polygon[2], polygon[3], color, color);
}

}  // namespace

REGISTER_COMPONENT(SkyRenderer);
REGISTER_COMPONENT(ParallaxRenderer);
REGISTER_COMPONENT(GroundRenderer);
REGISTER_COMPONENT(WaterRenderer);

void SkyRenderer::read(Fields& fields) {
  Renderer::read(fields);
  fields.require("colors", colors_);
  fields.require("heights", heights_);
}

// Climbs from the bottom of the view in one band for each colour key, so that a key's colour lands
// exactly on a band's edge. With heights from 0 to 100, a key at 0.25 and a view from 10 to 40,
// the bands are 10 to 25 and 25 to 40. The clamp turns keys below the view into bands of no
// height, and relies on keys that ascend.
void SkyRenderer::draw(Painter& painter) const {
  const Rect& view = painter.visible();
  float y = view.min.y;
  auto colorAt = [this](float height) {
    return colors_((height - heights_.min) / (heights_.max - heights_.min));
  };
  auto fillUpTo = [&](float top) {
    top = std::clamp(top, y, view.max.y);
    band(painter, {view.min.x, y}, {view.max.x, y}, {view.max.x, top}, {view.min.x, top},
         colorAt(y), colorAt(top));
    y = top;
  };
  for (const auto& key : colors_.keys) fillUpTo(blend(heights_.min, heights_.max, key.time));
  fillUpTo(view.max.y);
}

void ParallaxRenderer::read(Fields& fields) {
  Renderer::read(fields);
  fields.require("sprite", sprite_);
  fields.read("follow", follow_);
  fields.read("drift", drift_);
  fields.read("repeat", repeat_);
  if (!sprite_) throw ContentError("sprite: cannot be empty");
}

void ParallaxRenderer::draw(Painter& painter) const {
  Affine place = object().transform();
  // Moving the layer by a share of the view's centre makes it lag: with `follow` 0.8, a camera
  // that goes 10 units takes the layer along by 8, so it slides back by 2 on screen.
  place.origin += painter.visible().centre() * follow_ + vec2(drift_ * gameTime(), 0);
  if (!repeat_) {
    painter.sprite(*sprite_, place, {color, additive});
    return;
  }
  // Tiling happens in the sprite's own space, so the view is brought there. The row spans its
  // width but is only one sprite high: the picture repeats sideways, not upwards.
  Rect view = place.inverse()(painter.visible());
  Rect row{{view.min.x, sprite_->box.min.y}, {view.max.x, sprite_->box.max.y}};
  painter.tiled(*sprite_, place, cornersOf(row), sprite_->box.min, {color, additive});
}

void GroundRenderer::read(Fields& fields) {
  Renderer::read(fields);
  fields.require("earth", earth);
  fields.require("surface", surface);
  fields.require("hollow", hollowColor_);
  fields.require("scorch", scorchColor_);
}

// Rebuilds a chunk's pieces only when its revision differs from the cached one. A new entry holds
// no revision, which equals no number, so it is built on first use. The reference may dangle once
// the number of chunks changes.
const GroundRenderer::Picture& GroundRenderer::pictureOf(size_t index) const {
  const GroundCollider::Chunk& chunk = ground_->chunks()[index];
  pictures_.resize(ground_->chunks().size());
  Picture& picture = pictures_[index];
  if (picture.revision == chunk.revision) return picture;

  // The hollow is whatever the chunk's area has beyond its solid part, so the two together tile
  // the area.
  Region whole(cornersOf(chunk.area)), solid = chunk.solid() & whole;
  picture = {chunk.revision, solid.trapezoids(), (whole - solid).trapezoids(), {}};
  // Bands laid over each other, so that the rim is darkest at the edge.
  for (float width : {1.5f, 0.9f, 0.45f, 0.15f})
    std::ranges::move((chunk.holes.grown(width) & solid).trapezoids(),
                      std::back_inserter(picture.scorched));
  return picture;
}

std::vector<Polygon> GroundRenderer::hollowsIn(const Rect& area) const {
  std::vector<Polygon> hollows;
  for (size_t i = 0; i < ground_->chunks().size(); ++i) {
    if (!ground_->chunks()[i].area.overlaps(area)) continue;
    for (const Polygon& piece : pictureOf(i).hollow)
      if (Polygon inside = clipConvex(piece, area); !inside.empty())
        hollows.push_back(std::move(inside));
  }
  return hollows;
}

void GroundRenderer::draw(Painter& painter) const {
  if (!earth || !surface) return;
  vec2 origin(0, ground_->surface());
  // Endless sideways and one surface sprite deep, so that only earth just under the original
  // ground level gets the surface picture.
  Rect strip{{-kInfinity, origin.y - surface->box.size().y}, {kInfinity, origin.y}};
  for (size_t i = 0; i < ground_->chunks().size(); ++i) {
    if (!ground_->chunks()[i].area.overlaps(painter.visible())) continue;
    const Picture& picture = pictureOf(i);
    // Order matters: the surface strip covers the earth, and the scorch goes over both.
    for (const Polygon& piece : picture.hollow)
      painter.tiled(*earth, {}, piece, origin, hollowColor_);
    for (const Polygon& piece : picture.solid) {
      painter.tiled(*earth, {}, piece, origin, color);
      painter.tiled(*surface, {}, clipConvex(piece, strip), origin, color);
    }
    for (const Polygon& piece : picture.scorched) fill(painter, piece, scorchColor_);
  }
}

void WaterRenderer::read(Fields& fields) {
  Renderer::read(fields);
  fields.require("shallow", shallow_);
  fields.require("deep", deep_);
  fields.require("foam", foam_);
}

Rect WaterRenderer::bounds() const {
  return zone_ ? object().transform()(Rect::around(zone_->offset(), zone_->size())) : Rect::empty();
}

void WaterRenderer::draw(Painter& painter) const {
  if (!bed) return;
  Rect water = bounds(), calm = water;
  calm.max.y -= kWaveRoom;
  std::vector<Painter::Corner> corners;
  // The view is widened by the wave room because waves rise above the still body: with its top
  // just below the screen, a sliver of it must still be found for the waves to be drawn.
  for (const Polygon& piece : bed->hollowsIn(calm.clippedTo(painter.visible().grown(kWaveRoom)))) {
    // Collects how far the piece reaches along the still body's top. A piece that does not touch
    // the top keeps this inverted range, and `drawWaves` then draws no column for it.
    Range top{kInfinity, -kInfinity};
    corners.clear();
    for (vec2 point : piece) {
      corners.push_back(
          {point, {}, blend(deep_, shallow_, (point.y - calm.min.y) / calm.size().y)});
      if (point.y > calm.max.y - 1e-3f)
        top = {std::min(top.min, point.x), std::max(top.max, point.x)};
    }
    painter.convex(painter.textures().white(), corners);
    drawWaves(painter, top, water.max.y);
  }
}

void WaterRenderer::drawWaves(Painter& painter, Range span, float level) const {
  constexpr float kColumn = 0.75f, kFoam = 0.22f, kGlint = 1.4f;
  // Depends on nothing but x and the time, so neighbouring columns, and pieces that meet at the
  // same x, join without a step.
  auto crest = [level, t = gameTime()](float x) {
    return vec2(
        x, level + 0.16f * std::sin(x * 0.7f + t * 1.9f) + 0.1f * std::sin(x * 1.7f - t * 2.7f));
  };
  for (float x = span.min; x < span.max; x += kColumn) {
    vec2 left = crest(x), right = crest(std::min(x + kColumn, span.max));
    auto layer = [&](float depth, Color low, Color high) {
      band(painter, left - vec2(0, depth), right - vec2(0, depth), right, left, low, high);
    };
    // Fills from the still body's top up to the crest in the colour the body has there, which
    // hides the seam. The glint and the foam then go on top.
    band(painter, {left.x, level - kWaveRoom}, {right.x, level - kWaveRoom}, right, left, shallow_,
         shallow_);
    layer(kGlint, foam_.withAlpha(0), foam_.withAlpha(foam_.a * 0.3f));
    layer(kFoam, foam_, foam_);
  }
}

}  // namespace engine
