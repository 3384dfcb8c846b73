#include "city/Box.h"

#include <algorithm>
#include <cmath>

namespace city {
namespace {

using engine::kInfinity;
using engine::rotated;

constexpr float kRounding = 0.004f;  // boxes that share no more than this do not overlap
constexpr float kTouching = 0.05f;   // nor are they apart across a gap of this

bool FarApart(const Box& a, const Box& b) {
  const float reach = (a.size.x + a.size.y + b.size.x + b.size.y) / 2;
  return std::abs(a.centre.x - b.centre.x) > reach || std::abs(a.centre.y - b.centre.y) > reach;
}

float Reach(const Box& box, vec2 axis) {
  return glm::dot(glm::abs(rotated(axis, -box.angle)), box.size) / 2;
}

struct Gap {
  float width = -kInfinity;  // negative where the boxes overlap
  vec2 axis{};               // from the second box to the first
};

Gap WidestGap(const Box& a, const Box& b) {
  Gap widest;
  for (float angle : {a.angle, a.angle + 90, b.angle, b.angle + 90}) {
    const vec2 axis = rotated({1, 0}, angle);
    const float apart = glm::dot(a.centre - b.centre, axis);
    const float width = std::abs(apart) - Reach(a, axis) - Reach(b, axis);
    if (width > widest.width) widest = {width, apart < 0 ? -axis : axis};
  }
  return widest;
}

float Distance(const Box& box, vec2 point) {
  return glm::length(glm::max(glm::abs(box.ToLocal(point)) - box.size / 2.f, 0.f));
}

}  // namespace

Box Box::Between(vec2 from, vec2 to, float thickness) {
  const vec2 along = to - from;
  // Never upside down, so that the light falls on every block from the same side.
  const float angle = std::remainder(glm::degrees(std::atan2(-along.x, along.y)) + 1, 180.f) - 1;
  return {(from + to) / 2.f, {thickness, glm::length(along)}, angle};
}

vec2 Box::ToWorld(vec2 local) const { return centre + rotated(local, angle); }

vec2 Box::ToLocal(vec2 world) const { return rotated(world - centre, -angle); }

std::array<vec2, 4> Box::Corners() const {
  const vec2 half = size / 2.f;
  return {ToWorld(-half), ToWorld({half.x, -half.y}), ToWorld(half), ToWorld({-half.x, half.y})};
}

bool Overlap(const Box& a, const Box& b) {
  return !FarApart(a, b) && WidestGap(a, b).width < -kRounding;
}

std::optional<Contact> Touch(const Box& a, const Box& b) {
  if (FarApart(a, b)) return std::nullopt;
  vec2 low(kInfinity), high(-kInfinity);
  for (auto [box, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
    for (vec2 corner : box->Corners()) {
      if (Distance(*other, corner) > kTouching) continue;
      low = glm::min(low, corner);
      high = glm::max(high, corner);
    }
  }
  if (low.x > high.x) return std::nullopt;
  return Contact{(low + high) / 2.f, low.x, high.x, WidestGap(a, b).axis};
}

}  // namespace city
