/*
 * Converts between Euler angles and quaternions, and eases values toward a target.
 */
#include "engine/base/Math.h"

namespace engine {

quat rotationFromEuler(vec3 angles) {
  vec3 r = glm::radians(angles);
  return glm::angleAxis(r.y, vec3(0, 1, 0)) * glm::angleAxis(r.x, vec3(1, 0, 0)) *
         glm::angleAxis(r.z, vec3(0, 0, 1));
}

vec3 eulerOf(quat rotation) {
  glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the element just past 1, where `asin` would give NaN.
  float x = std::asin(std::clamp(-m[2][1], -1.f, 1.f));
  // With x near 90 or -90, y and z turn about the same axis, so z is set to 0 and y takes the
  // whole turn.
  if (std::abs(m[2][1]) > 0.99999f) return glm::degrees(vec3(x, std::atan2(-m[0][2], m[0][0]), 0));
  return glm::degrees(vec3(x, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  float omega = 2 / std::max(smoothTime, 1e-4f);
  float decay = std::exp(-omega * dt);
  float offset = current - target;
  float drift = (velocity + omega * offset) * dt;
  float next = (offset + drift) * decay;
  velocity = (velocity - omega * drift) * decay;
  // A product of 0 or less means that the step reached or crossed the target, so it stops there,
  // at rest.
  if (next * offset > 0) return target + next;
  velocity = 0;
  return target;
}

vec2 smoothDamp(vec2 current, vec2 target, vec2& velocity, float smoothTime, float dt) {
  return {smoothDamp(current.x, target.x, velocity.x, smoothTime, dt),
          smoothDamp(current.y, target.y, velocity.y, smoothTime, dt)};
}

}  // namespace engine
