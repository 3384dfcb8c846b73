/*
 * Turns the points of a collider piece into a shape that the library accepts. One point makes a
 * circle; more are thinned of near duplicates and wrapped in a convex hull, and a hull with too
 * little area gives way to a thin box. Points pass through tamed before use, so that the shapes
 * stay finite and bounded.
 */
#include "engine/physics/NativeShape.h"

namespace engine {
namespace {

constexpr float kThinnest = 0.04f, kLargest = 2e4f;

vec2 tamed(vec2 point) {
  return isFinite(point) ? glm::clamp(point, -kLargest, kLargest) : vec2(0);
}

// Counter-clockwise, without corners that are nearly the same point.
Polygon convexHull(const Polygon& points) {
  Polygon sorted;
  for (vec2 point : points) {
    auto isNear = [&](vec2 other) { return glm::distance(tamed(point), other) < kThinnest / 2; };
    if (std::ranges::none_of(sorted, isNear)) sorted.push_back(tamed(point));
  }
  std::ranges::sort(sorted, {}, [](vec2 p) { return std::pair(p.x, p.y); });
  Polygon hull;
  // The first pass builds the lower chain from left to right, the second the upper chain back.
  // Each drops its last point, which begins the other, so a lone point leaves the hull empty.
  for (int half = 0; half < 2; ++half) {
    size_t start = hull.size();
    for (vec2 point : sorted) {
      while (hull.size() >= start + 2 &&
             cross(hull.back() - hull[hull.size() - 2], point - hull.back()) <= 1e-6f)
        hull.pop_back();
      hull.push_back(point);
    }
    hull.pop_back();
    std::ranges::reverse(sorted);
  }
  return hull;
}

bool hasBody(const Polygon& hull) {
  float area = 0, perimeter = 0;
  for (size_t i = 0; i < hull.size(); ++i) {
    vec2 next = hull[(i + 1) % hull.size()];
    area += cross(hull[i] - hull[0], next - hull[0]) / 2;
    perimeter += glm::distance(hull[i], next);
  }
  // For a long strip of width w the area is near w times half the perimeter, so this asks for w
  // above 0.01 units.
  return hull.size() >= 3 && area > perimeter * kThinnest / 8;
}

}  // namespace

NativeShape::NativeShape(const Collider::Piece& piece) : isCircle_(piece.points.size() == 1) {
  if (isCircle_) {
    circle_.m_p = toMetres(tamed(piece.points[0]));
    circle_.m_radius = std::max(tamed(vec2(piece.radius)).x, kThinnest / 2) / kUnitsPerMetre;
    return;
  }
  Polygon hull = convexHull(piece.points);
  if (hasBody(hull)) {
    b2Vec2 corners[b2_maxPolygonVertices];
    std::ranges::transform(hull, corners, toMetres);
    polygon_.Set(corners, int(hull.size()));
    return;
  }
  vec2 from = tamed(piece.points[0]), to = from;
  for (vec2 point : piece.points)
    if (glm::distance(tamed(point), from) > glm::distance(to, from)) to = tamed(point);
  // SetAsBox takes half sizes: points 2 units apart give 1 by 0.02 units, or 0.25 by 0.005 m.
  b2Vec2 half = toMetres(vec2(std::max(glm::distance(from, to), kThinnest), kThinnest) / 2.f);
  polygon_.SetAsBox(half.x, half.y, toMetres((from + to) / 2.f), glm::radians(angleOf(to - from)));
}

void NativeShape::copyTo(b2Fixture& fixture) const {
  if (isCircle_)
    *static_cast<b2CircleShape*>(fixture.GetShape()) = circle_;
  else
    *static_cast<b2PolygonShape*>(fixture.GetShape()) = polygon_;
}

}  // namespace engine
