/*
 * Applies continuous forces and drag to bodies, once per physics step. A zone's step collects the
 * colliders inside it, reduces them to distinct dynamic bodies and hands these one by one to
 * `affect`. The wind and the point source work out a direction there and go through `push`, while
 * the liquid lifts the native body itself. ConstantForce needs no zone and acts on its own
 * object's body.
 */
#include "engine/physics/Forces.h"

#include "engine/base/Random.h"
#include "engine/physics/NativeShape.h"
#include "engine/time/Clock.h"

namespace engine {

REGISTER_COMPONENT(ConstantForce);
REGISTER_COMPONENT(AreaEffector);
REGISTER_COMPONENT(PointEffector);
REGISTER_COMPONENT(Buoyancy);

void ConstantForce::read(Fields& fields) {
  fields.read("force", force);
  fields.read("relativeForce", relativeForce);
  fields.read("torque", torque);
}

void ConstantForce::onPhysicsStep() {
  if (!body_) return;
  const Values values{force, relativeForce, torque};
  // Zeros are skipped only until something has been applied. After that a change back to zero
  // still gets through, to wake the body once.
  if (values == Values{} && !applied_) return;
  if (std::exchange(applied_, values) != values) body_->wake();
  body_->addSteadyForce(
      relativeForce == vec2(0) ? force : force + rotated(relativeForce, object().angle()), torque);
}

void Effector::read(Fields& fields) {
  fields.read("mask", mask);
  fields.read("drag", drag_);
  fields.read("angularDrag", angularDrag_);
}

void Effector::onPhysicsStep() {
  if (!zone_) return;
  std::vector<Collider*> inside = physics().overlapCollider(*zone_, {mask, false});
  std::vector<Body*> compound;
  for (Collider* collider : inside) {
    Body& body = *collider->body();
    if (body.kind() != BodyKind::Dynamic || &body == zone_->body()) continue;
    // A body with several colliders inside must be affected once, not once for each. Those with a
    // single collider cannot repeat, so they skip the search.
    if (body.colliders().size() > 1) {
      if (std::ranges::find(compound, &body) != compound.end()) continue;
      compound.push_back(&body);
    }
    affect(body, *collider);
  }
}

void Effector::slow(Body& body, float share) const {
  // Dividing by 1 + drag, rather than subtracting, keeps the factor above 0 however large the
  // drag: a product of 0.25 gives 0.8, one of 4 gives 0.2.
  body.damp(1 / (1 + drag_ * share * kPhysicsStep), 1 / (1 + angularDrag_ * share * kPhysicsStep));
}

void ForceField::read(Fields& fields) {
  Effector::read(fields);
  fields.read("magnitude", magnitude);
  fields.read("variation", variation);
  fields.read("perMass", perMass);
}

void ForceField::push(Body& body, vec2 direction) const {
  // The length of `direction` scales the strength too, which is how falloff gets in.
  float strength = magnitude + (variation == 0 ? 0 : rng().between(0, variation));
  body.addForce(direction * strength * (perMass ? body.mass() : 1));
  slow(body);
}

void AreaEffector::read(Fields& fields) {
  ForceField::read(fields);
  fields.read("angle", angle);
}

void AreaEffector::affect(Body& body, Collider&) {
  push(body, normalizedOrZero(object().transform().vector(directionOf(angle))));
}

void PointEffector::read(Fields& fields) {
  ForceField::read(fields);
  fields.read("falloff", falloff);
}

void PointEffector::affect(Body& body, Collider&) {
  vec2 away = body.centreOfMass() - object().position();
  // The floor of 1 keeps falloff from amplifying the push near the centre. The falloff's
  // enumerator serves as the exponent, so its order in the enum matters.
  float distance = std::max(glm::length(away), 1.f);
  push(body, normalizedOrZero(away) / std::pow(distance, float(falloff)));
}

void Buoyancy::onPhysicsStep() {
  surface_ = zone().bounds().max.y;
  Effector::onPhysicsStep();
}

void Buoyancy::affect(Body& body, Collider& collider) {
  if (!body.isAwake()) return;
  Rect box = collider.bounds();
  // The submerged share of the height: a box from 2 to 6 under a surface at 5 gives 0.75.
  float under = std::clamp((surface_ - box.min.y) / box.size().y, 0.f, 1.f);
  // Not through addForce, which would keep the body awake for ever.
  vec2 lift = -kGravity * body.gravityScale() * body.mass() * body.buoyancy * under;
  body.native_->ApplyForceToCenter(toMetres(lift), false);
  slow(body, under);
}

}  // namespace engine
