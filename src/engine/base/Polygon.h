#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

using Polygon = std::vector<vec2>;

/// Counter-clockwise from the bottom left.
inline Polygon cornersOf(const Rect& r) {
  return {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
}

inline Rect boundsOf(const Polygon& polygon) {
  Rect bounds = Rect::empty();
  for (vec2 point : polygon) bounds.include(point);
  return bounds;
}

/// Positive if it runs counter-clockwise, with y up.
inline float signedArea(const Polygon& polygon) {
  float twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i)
    twice += cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  return twice / 2;
}

/// The part of a convex polygon that lies inside `rect`; empty if there is none.
Polygon clipConvex(Polygon polygon, const Rect& rect);

}  // namespace engine
