#include "titans/HandFollow.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(HandFollow);

void HandFollow::read(Fields& fields) {
  fields.require("target", targetName_);
  fields.read("anchor", anchor);
  fields.read("frequency", frequency);
  fields.read("dampingRatio", dampingRatio);
  fields.read("maxForce", maxForce);
}

void HandFollow::onCreate() {
  body_ = object().require<Body>();
  for (Object* scope = &object(); scope && !target_; scope = scope->parent())
    target_ = scope->find(targetName_);
  if (!target_)
    throw ContentError("{}: target: no object \"{}\"", object().describe(), targetName_);
}

void HandFollow::onPhysicsStep() {
  if (!target_ || body_->kind() != BodyKind::Dynamic) return;
  vec2 goal = vec2(target_->position());
  vec2 goalVelocity = lastTarget_ ? (goal - *lastTarget_) / kPhysicsStep : vec2(0);
  lastTarget_ = goal;
  vec2 hand = object().toWorld(anchor);
  vec2 arm = hand - body_->centreOfMass();
  vec2 handVelocity =
      body_->velocity() + glm::radians(body_->angularVelocity()) * vec2(-arm.y, arm.x);
  float omega = 2 * kPi * frequency;
  vec2 force = body_->mass() * (omega * omega * (goal - hand) +
                                2 * dampingRatio * omega * (goalVelocity - handVelocity));
  if (float size = length(force); size > maxForce) force *= maxForce / size;
  body_->addForceAt(force, hand);
  // A muscle, not a string from the sky: what pulls the hand pulls back on the body that carries
  // the target, so that a hand that cannot reach never drags its owner along.
  if (auto* carrier = target_->getInParents<Body>(); carrier && carrier != body_.get())
    carrier->addForceAt(-force, goal);
}

}  // namespace Vornak::Quenlor
