/*
 * Draws bands along lists of points. A line takes its points from its fields and a trail from the
 * marks it leaves in each late frame; both then pass them to `Ribbon::drawAlong`, which lays one
 * quad between each two neighbours.
 */
#include "engine/render/Lines.h"

#include "engine/render/Painter.h"
#include "engine/time/Clock.h"

namespace engine {

REGISTER_COMPONENT(LineRenderer);
REGISTER_COMPONENT(TrailRenderer);

void Ribbon::read(Fields& fields) {
  Renderer::read(fields);
  fields.read("sprite", sprite);
  fields.read("width", width);
  fields.read("widthAlong", widthAlong);
  fields.read("colorAlong", colorAlong);
}

void Ribbon::drawAlong(Painter& painter, const Polygon& points) const {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  // Turns away fewer than two points and points that all coincide, which would divide by zero
  // below. The negation catches NaN as well.
  if (!(length > 0) || !std::isfinite(length)) return;
  Patch patch =
      sprite ? painter.patchOf(*sprite, width / sprite->box.size().y) : painter.textures().white();

  std::array<Painter::Corner, 4> quad;
  float travelled = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    vec2 point = points[i], before = points[i > 0 ? i - 1 : i];
    vec2 after = points[std::min(i + 1, points.size() - 1)];
    travelled += glm::distance(before, point);
    float t = travelled / length;
    // The mean of the directions in and out, so that the quads on both sides of a point share an
    // edge. At either end one of the two is zero and drops out.
    vec2 heading =
        normalizedOrZero(normalizedOrZero(point - before) + normalizedOrZero(after - point));
    vec2 side = perpendicular(heading) * (width * widthAlong(t) / 2);
    Paint paint(color * colorAlong(t), additive);
    // The last point's pair comes first, swapped so that the four corners run round the quad. The
    // first point has no pair before it, so nothing is drawn yet.
    quad = {quad[3], quad[2], {point - side, {t, 0}, paint}, {point + side, {t, 1}, paint}};
    if (i > 0) painter.convex(patch, quad);
  }
}

void LineRenderer::read(Fields& fields) {
  Ribbon::read(fields);
  fields.read("points", points);
  fields.read("worldSpace", worldSpace);
}

Rect LineRenderer::bounds() const {
  if (points.empty()) return Rect::empty();
  Rect box = boundsOf(points);
  return (worldSpace ? box : object().transform()(box)).grown(width);
}

void LineRenderer::draw(Painter& painter) const {
  // Only the points are placed; the width does not follow the object's scale.
  Affine place = worldSpace ? Affine() : object().drawnTransform();
  Polygon placed = points;
  for (vec2& point : placed) point = place(point);
  drawAlong(painter, placed);
}

void TrailRenderer::read(Fields& fields) {
  Ribbon::read(fields);
  fields.read("time", time);
  fields.read("spacing", spacing_);
}

// Marks run from the newest to the oldest, so the expired ones are at the back. They go even when
// `emitting` is off, which lets the trail run out.
void TrailRenderer::onLateFrame() {
  while (!marks_.empty() && marks_.back().time + time < gameTime()) marks_.pop_back();
  if (!emitting) return;
  // The newest mark rides on the object until it is far enough from the one before.
  if (marks_.size() >= 2 && glm::distance(marks_[0].position, marks_[1].position) < spacing_)
    marks_.pop_front();
  // With a spacing of 0.4 and an object seen at 0, 0.1, 0.3, 0.5 and 0.6, the marks left are 0.6,
  // 0.5 and 0.
  marks_.push_front({object().drawnPosition(), gameTime()});
}

Rect TrailRenderer::bounds() const {
  Rect box = Rect::empty();
  for (const Mark& mark : marks_) box.include(mark.position);
  return box.grown(width);
}

void TrailRenderer::draw(Painter& painter) const {
  Polygon points;
  for (const Mark& mark : marks_) points.push_back(mark.position);
  drawAlong(painter, points);
}

}  // namespace engine
