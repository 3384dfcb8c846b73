/*
 * Steers a forearm's body by velocity so that its tip follows a hand target. The names read from
 * the fields are resolved under the pilot at creation, and each physics step then sets the
 * velocity anew.
 */
#include "titans/pilots/AstroHand.h"

#include "titans/pilots/AstroPilot.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(AstroHand);

void AstroHand::read(Fields& fields) {
  fields.read("target", target);
  fields.read("tip", tip);
  fields.read("shoulder", shoulder);
  fields.read("reach", reach);
  fields.read("pull", pull);
  fields.read("maxSpeed", maxSpeed);
}

void AstroHand::onCreate() {
  body = object().get<Body>();
  Object& pilot = object().getInParents<AstroPilot>()->object();
  targetObject = pilot.child(target);
  shoulderObject = pilot.child(shoulder);
  carrier = pilot.child<Body>("Up_Body");
}

void AstroHand::onPhysicsStep() {
  if (!body || !targetObject || body->kind() != BodyKind::Dynamic) return;
  vec2 from = shoulderObject->position(), aim = targetObject->position() - from;
  // A target beyond reach is pulled back along its line: at distance 20 with a reach of 10, the
  // aim is halved.
  if (float far = glm::length(aim); far > reach) aim *= reach / far;
  vec2 gap = from + aim - object().toWorld(tip);
  // This local is a velocity and hides the field of the same name. With a pull of 10 a gap of 2
  // gives 20, and a gap of 12 gives 120, cut to a maxSpeed of 90.
  vec2 reach = gap * pull;
  if (float speed = glm::length(reach); speed > maxSpeed) reach *= maxSpeed / speed;
  body->setVelocity(carrier->velocity() + reach);
}

}  // namespace Vornak::Quenlor
