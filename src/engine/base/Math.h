#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

// Angles are degrees, counter-clockwise, and y points up, on screen as in the world.
namespace engine {

using glm::quat;
using glm::vec2;
using glm::vec3;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
/// A time stamp from before everything, so that the first use passes any throttle.
inline constexpr float kLongAgo = std::numeric_limits<float>::lowest();

inline bool isFinite(vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline bool isFinite(vec3 v) { return isFinite(vec2(v)) && std::isfinite(v.z); }

inline float cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }
inline vec2 perpendicular(vec2 v) { return {-v.y, v.x}; }

/// The unit vector, or zero for a vector no longer than 0.00001.
inline vec2 normalizedOrZero(vec2 v) {
  float length = glm::length(v);
  return length > 1e-5f ? v / length : vec2(0);
}

inline float angleOf(vec2 v) { return glm::degrees(std::atan2(v.y, v.x)); }
inline vec2 directionOf(float angle) {
  return {std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};
}
inline vec2 rotated(vec2 v, float angle) {
  vec2 x = directionOf(angle);
  return v.x * x + v.y * perpendicular(x);
}
/// Into -180..180.
inline float wrapAngle(float angle) { return std::remainder(angle, 360.0f); }

inline quat rotationAboutZ(float angle) {
  vec2 half = directionOf(angle / 2);
  return {half.x, 0, 0, half.y};
}
/// Turns about z, then x, then y.
quat rotationFromEuler(vec3 angles);
vec3 eulerOf(quat rotation);

/// Moves `current` toward `target` like a critically damped spring that takes about `smoothTime`
/// seconds and never overshoots. `velocity` carries the spring's state between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
vec2 smoothDamp(vec2 current, vec2 target, vec2& velocity, float smoothTime, float dt);

/// A closed interval.
struct Range {
  float min = 0, max = 0;
};

struct Rect {
  vec2 min{0}, max{0};

  static Rect around(vec2 centre, vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
  /// Holds nothing and overlaps nothing until it is grown by `include`.
  static Rect empty() { return {vec2(kInfinity), vec2(-kInfinity)}; }

  vec2 size() const { return max - min; }
  vec2 centre() const { return (min + max) / 2.f; }
  /// (0, 0) is the bottom left corner, (1, 1) the top right.
  vec2 at(vec2 fraction) const { return min + size() * fraction; }
  bool contains(vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool overlaps(const Rect& r) const {
    return min.x <= r.max.x && r.min.x <= max.x && min.y <= r.max.y && r.min.y <= max.y;
  }
  Rect grown(float margin) const { return {min - margin, max + margin}; }
  Rect clippedTo(const Rect& r) const { return {glm::max(min, r.min), glm::min(max, r.max)}; }
  void include(vec2 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  bool operator==(const Rect&) const = default;
};

/// A map of the plane: p goes to origin + p.x * x + p.y * y.
struct Affine {
  vec2 x{1, 0}, y{0, 1}, origin{0};

  static Affine rigid(vec2 origin, float angle) {
    vec2 x = directionOf(angle);
    return {x, perpendicular(x), origin};
  }

  vec2 operator()(vec2 p) const { return origin + vector(p); }
  vec2 vector(vec2 v) const { return v.x * x + v.y * y; }
  /// The bounds of the mapped rectangle.
  Rect operator()(const Rect& r) const {
    vec2 size = r.size();
    return Rect::around((*this)(r.centre()), glm::abs(x) * size.x + glm::abs(y) * size.y);
  }
  /// First `inner`, then this.
  Affine operator*(const Affine& inner) const {
    return {vector(inner.x), vector(inner.y), (*this)(inner.origin)};
  }
  Affine inverse() const {
    float determinant = cross(x, y);
    Affine result{vec2(y.y, -x.y) / determinant, vec2(-y.x, x.x) / determinant};
    result.origin = -result.vector(origin);
    return result;
  }
  /// The larger of the two axes' stretch factors.
  float stretch() const { return std::sqrt(std::max(glm::dot(x, x), glm::dot(y, y))); }
};

}  // namespace engine
