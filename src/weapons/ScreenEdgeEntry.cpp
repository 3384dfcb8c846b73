#include "weapons/ScreenEdgeEntry.h"

#include "core/CameraShake.h"
#include "core/PellFunction.h"

namespace Vornak::Quenlor {

namespace {

/// Units, at most, on either axis.
constexpr float kNudge = 0.2f;
/// A nudged line meets its edge at the first or second try; this only bounds the search.
constexpr int kTries = 16;

bool IsFinite(vec2 point) { return std::isfinite(point.x) && std::isfinite(point.y); }

/// One rule of the search: its point for the present A, and A nudged after it, until the point
/// is finite. If it never is, the point of that edge that is nearest B, or failing that `corner`.
template <class OnEdge>
vec2 Search(vec2& pointA, vec2 pointB, OnEdge onEdge, vec2 nearestB, vec2 corner) {
  bool canMeet = IsFinite(pointA) && IsFinite(pointB);
  for (int tries = 0; canMeet && tries < kTries; ++tries) {
    vec2 point = onEdge(pointA, pointB);
    pointA += vec2(rng().between(-kNudge, kNudge), rng().between(-kNudge, kNudge));
    if (IsFinite(point)) return point;
  }
  vec2 fallback = IsFinite(nearestB) ? nearestB : corner;
  if (!IsFinite(pointA)) pointA = fallback;
  return fallback;
}

}  // namespace

vec2 GetSpawnPosAtEdgeOfScreen(vec2& pointA, vec2 pointB, const ViewEdges& edges) {
  auto atSide = [&] {
    float x = pointA.x < pointB.x ? edges.left : edges.right;
    return Search(pointA, pointB,
                  [x](vec2 A, vec2 B) { return PellFunction::GetSpawnPosBaseXPos(A, B, x); },
                  {x, pointB.y}, {x, edges.top});
  };
  if (!(pointA.y > pointB.y)) return atSide();

  float top = edges.top;
  vec2 point =
      Search(pointA, pointB,
             [top](vec2 A, vec2 B) { return PellFunction::GetSpawnPosBaseYPos(A, B, top); },
             {std::clamp(pointB.x, edges.left, edges.right), top}, {edges.left, top});
  if (point.x < edges.left - 1 || point.x > edges.right + 1) return atSide();
  return point;
}

vec2 GetSpawnPosAtEdgeOfScreen(vec2& pointA, vec2 pointB) {
  const CameraShake& camera = *CameraShake::instance;
  return GetSpawnPosAtEdgeOfScreen(
      pointA, pointB,
      {camera.GetLeftPosButOriginalSize().x, camera.GetRightPosButOriginalSize().x,
       camera.GetTopPosInOriginalSize().y});
}

}  // namespace Vornak::Quenlor
