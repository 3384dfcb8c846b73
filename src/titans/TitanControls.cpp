/*
 * Eases hand targets and pivots toward a goal by a share of the way each call, and holds aiming
 * angles to the arc before a titan.
 */
#include "titans/TitanControls.h"

#include "engine/scene/Object.h"

namespace Vornak::Quenlor {

namespace {

float Share(float speed) { return std::clamp(speed * deltaTime(), 0.f, 1.f); }

}  // namespace

void SteerHand(Object& target, vec2 centre, vec2 d, float reach, float speed) {
  vec2 p = vec2(target.position());
  target.setPosition(vec3(p + (centre + d * reach - p) * Share(speed), 0));
}

void TurnToward(Object& pivot, float angle, float speed) {
  pivot.setRotation(glm::slerp(pivot.rotation(), rotationAboutZ(angle), Share(speed)));
}

float AimAlongFacing(float a, bool facingRight) {
  if (facingRight) return std::clamp(a, -40.f, 40.f);
  if (a > -140 && a < 0) return -140;
  if (a > 0 && a < 140) return 140;
  return a;
}

float AimInMirror(float a, bool facingRight) {
  // With angles from -180 to 180 this gives 0 to 360: 100 becomes 280 and is held to 320, while
  // -170 becomes 10 and stays.
  if (!facingRight) a += 180;
  if (facingRight) return std::clamp(a, -40.f, 40.f);
  if (a > 30 && a < 180) return 30;
  if (a > 180 && a < 320) return 320;
  return a;
}

}  // namespace Vornak::Quenlor
