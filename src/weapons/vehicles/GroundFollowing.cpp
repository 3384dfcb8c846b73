/*
 * The ground height is sampled into a stored target now and then, and each call moves the object
 * part of the way there.
 */
#include "weapons/vehicles/GroundFollowing.h"

#include "core/Ground.h"

namespace Vornak::Quenlor {

void GroundFollower::Follow(Object& object, float rate) {
  vec2 at = object.position();
  if (gameTime() > lastTimeUpdatePos + 0.1f) {
    lastTimeUpdatePos = gameTime();
    float ground = GroundLayer::instance->GetGroundYpos(at.x);
    if (std::abs(ground - moveToYPos) > 1) moveToYPos = ground;
  }
  // At rate 20 a frame of 0.02 s covers 0.4 of the gap; the clamp stops a long frame from
  // overshooting.
  float share = std::clamp(deltaTime() * rate, 0.f, 1.f);
  object.setPosition(vec3(at.x, at.y + (moveToYPos - at.y) * share, 0));
}

}  // namespace Vornak::Quenlor
