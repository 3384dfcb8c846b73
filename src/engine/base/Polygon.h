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

/// The part of a convex polygon that lies inside `rect`; empty if there is none.
Polygon clipConvex(Polygon polygon, const Rect& rect);

}  // namespace engine
