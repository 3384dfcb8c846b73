#include "engine/base/Polygon.h"

namespace engine {
namespace {

// Keeps the side on which `inward` times the coordinate `axis` is at least that of `limit`.
Polygon clipToLine(const Polygon& polygon, int axis, float limit, float inward) {
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    float a = (from[axis] - limit) * inward, b = (to[axis] - limit) * inward;
    if (a >= 0) kept.push_back(from);
    if (a * b < 0) kept.push_back(from + (to - from) * (a / (a - b)));
  }
  return kept;
}

}  // namespace

Polygon clipConvex(Polygon polygon, const Rect& rect) {
  for (int axis : {0, 1})
    polygon = clipToLine(clipToLine(polygon, axis, rect.min[axis], 1), axis, rect.max[axis], -1);
  return polygon.size() < 3 ? Polygon() : polygon;
}

}  // namespace engine
