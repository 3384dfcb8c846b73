/*
 * Keeps a Box2D body and its object in agreement, in both directions. A move of the object is
 * queued with the world, and `followObject` pushes the pose into the native body; `moveObject`
 * reads the native pose and hands it to the object. Both compare with `position_` and `angle_`,
 * the pose last agreed. Settings live in the fields and are copied to the native body when there
 * is one, so their setters also work out of the world, while velocities and forces are dropped
 * there.
 */
#include "engine/physics/Body.h"

#include "engine/base/Log.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

// Far beyond any map, and still well inside what single precision can solve.
constexpr float kFarthest = 1e5f;
constexpr float kStrongest = 1e12f;

b2BodyType nativeKind(BodyKind kind) {
  return kind == BodyKind::Dynamic     ? b2_dynamicBody
         : kind == BodyKind::Kinematic ? b2_kinematicBody
                                       : b2_staticBody;
}

// Infinity fails the comparison, and so does NaN, since it compares false with everything.
bool isSane(float value) { return std::abs(value) < kStrongest; }
bool isSane(vec2 value) { return isSane(value.x) && isSane(value.y); }

// Clamps each axis by itself, so (250000, 3) becomes (100000, 3). A position that is not finite
// goes to the far corner, as the library must never be given one.
vec2 reachablePosition(const Object& object) {
  vec2 position = object.position();
  return isFinite(position) ? glm::clamp(position, -kFarthest, kFarthest) : vec2(kFarthest);
}

}  // namespace

REGISTER_COMPONENT(Body);

void Body::read(Fields& fields) {
  fields.read("kind", kind_);
  fields.read("mass", mass_);
  fields.read("inertia", inertia_);
  fields.read("gravityScale", gravityScale_);
  fields.read("linearDamping", linearDamping_);
  fields.read("angularDamping", angularDamping_);
  fields.read("restDamping", restDamping_);
  fields.read("fixedRotation", fixedRotation_);
  fields.read("fast", fast_);
  fields.read("startAsleep", startAsleep_);
  fields.read("canSleep", canSleep_);
  fields.read("rider", rider_);
  fields.read("buoyancy", buoyancy);
  if (mass_ < 1e-4f || !isSane(mass_)) throw ContentError("mass: must be above zero");
  if (std::min({linearDamping_, angularDamping_, restDamping_}) < 0)
    throw ContentError("damping cannot be negative");
}

void Body::onEnterWorld() {
  position_ = reachablePosition(object());
  angle_ = glm::radians(object().angle());
  scale_ = vec2(object().scale());

  b2BodyDef def;
  def.type = nativeKind(kind_);
  def.position = toMetres(position_);
  def.angle = angle_;
  def.bullet = fast_;
  def.allowSleep = canSleep_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  PhysicsWorld& world = physics().world();
  // From here `native_` is set, which `applySettings` needs: without it that returns at once.
  native_ = world.native.CreateBody(&def);
  applySettings();
  onParentChanged();

  // `isAwake` answers false from now on, though the native body is still awake, until a wake or a
  // new velocity clears the flag.
  aboutToSleep_ = startAsleep_;
  if (aboutToSleep_) world.putToSleepSoon(*this);
  for (Joint* joint : joints_) joint->invalidate();
  // A collider that was built before this body had its native one gave up without fixtures, so
  // each is queued again.
  for (Collider* collider : colliders_) collider->invalidate();
}

void Body::onLeaveWorld() {
  // Joints and fixtures go first, while `native_` is still set: destroying the native body would
  // free them too and leave their owners with dangling pointers.
  for (Joint* joint : joints_) joint->release();
  for (Collider* collider : colliders_) collider->release();
  // A contact's hook may have moved the object above it since the step, which asks for a write-back
  // in the next.
  physics().world().dropWriteBack(*this);
  physics().world().native.DestroyBody(std::exchange(native_, nullptr));
}

void Body::onParentChanged() {
  depth_ = 0;
  for (const Object* above = object().parent(); above; above = above->parent()) ++depth_;
}

// A dynamic body that the simulation of an object has displaced asks for its own pose to be
// written back. In every other case the object's new pose wins and the native body follows.
void Body::onMoved(const Object* simulated) {
  if (simulated && kind_ == BodyKind::Dynamic)
    physics().world().writeBackSoon(*this);
  else
    physics().world().followSoon(*this);
}

void Body::followObject() {
  constexpr float kUnnoticeable = 2e-4f;
  vec2 position = reachablePosition(object());
  // Hinge limits go by the difference of two bodies' angles, so never jump a whole turn.
  float turn = std::remainder(glm::radians(object().angle()) - angle_, 2 * kPi);
  if (glm::distance(position, position_) > kUnnoticeable || std::abs(turn) > kUnnoticeable) {
    position_ = position;
    // With `angle_` at 355 degrees and the object at 5, the turn is 10 and `angle_` becomes 365,
    // not 5.
    angle_ += turn;
    // No step has this number, so the trigger sweep does not take the old `stepMove_` for a flight
    // to the new place, and the next `moveObject` reads the native pose afresh.
    lastStep_ = ~0u;
    native_->SetTransform(toMetres(position_), angle_);
    wake();
    // What leaned on this body may have lost its support, and a sleeping neighbour would hang in
    // the air.
    if (!rider_)
      for (b2ContactEdge* edge = native_->GetContactList(); edge; edge = edge->next)
        if (edge->contact->IsTouching()) edge->other->SetAwake(true);
  }
  // A native body has no scale, so only the joints are told here; colliders work the scale into
  // their own points.
  if (vec2 scale(object().scale()); glm::distance(scale, scale_) > kUnnoticeable) {
    scale_ = scale;
    for (Joint* joint : joints_) joint->invalidate();
  }
}

void Body::moveObject() {
  // The pose is read once a step. A second call in the same step would otherwise find no
  // difference and wipe out the move: from x = 3 to 5 `stepMove_` is 2, and it stays 2.
  if (uint32_t step = gameClock().physicsSteps(); std::exchange(lastStep_, step) != step) {
    vec2 position = toUnits(native_->GetPosition());
    stepMove_ = position - std::exchange(position_, position);
    stepTurn_ = native_->GetAngle() - std::exchange(angle_, native_->GetAngle());
  }
  object().setSimulatedPose(position_, glm::degrees(angle_), stepMove_, glm::degrees(stepTurn_));
}

// The mass comes last, because a change of type or of fixed rotation makes the library recompute
// the mass from the fixtures.
void Body::applySettings() {
  if (!native_) return;
  native_->SetType(nativeKind(kind_));
  native_->SetGravityScale(gravityScale_);
  native_->SetLinearDamping(linearDamping_);
  native_->SetAngularDamping(angularDamping_);
  native_->SetFixedRotation(fixedRotation_);
  applyMass();
}

// The mass is given; the solid colliders only say how it is spread.
void Body::applyMass() {
  massIsStale_ = false;
  if (!native_ || kind_ != BodyKind::Dynamic) return;
  b2MassData shape{0, {0, 0}, 0};
  for (const b2Fixture* fixture = native_->GetFixtureList(); fixture;
       fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    b2MassData piece;
    // At density 1 the mass is the area. The centres are summed weighted by it, and each inertia
    // is about the body's origin, so the pieces simply add up.
    fixture->GetShape()->ComputeMass(&piece, 1);
    shape = {shape.mass + piece.mass, shape.center + piece.mass * piece.center, shape.I + piece.I};
  }
  constexpr float kSquareUnit = 1 / (kUnitsPerMetre * kUnitsPerMetre);
  b2MassData data{mass_, {0, 0}, 0};
  // Spread is inertia per mass about the centre of mass, in square metres. Without a solid
  // collider it is that of one unit's radius.
  float spread = kSquareUnit;
  if (shape.mass > 0) {
    data.center = 1 / shape.mass * shape.center;
    // Moves the inertia from the origin to the centre of mass. A square of side 1 m centred at (2,
    // 0) has 4.167 about the origin, less 4, which leaves 0.167.
    spread = shape.I / shape.mass - data.center.LengthSquared();
  }
  if (inertia_ > 0) spread = inertia_ / mass_ * kSquareUnit;
  float offset = data.center.LengthSquared();
  // The library wants inertia about the origin, so the offset is added back: mass 3 on that square
  // gives 3 * (0.167 + 4) = 12.5. The floor keeps the part about the centre above zero, as the
  // library demands, and grows with the offset because rounding does.
  data.I = mass_ * (std::max(spread, 1e-5f + 1e-4f * offset) + offset);

  // `SetMassData` alters the velocity of a spinning body whose centre shifts, so the old one is
  // put back. Not for a sleeping body, which has none.
  b2Vec2 velocity = native_->GetLinearVelocity();
  native_->SetMassData(&data);
  if (native_->IsAwake()) native_->SetLinearVelocity(velocity);
}

void Body::setKind(BodyKind kind) {
  if (std::exchange(kind_, kind) == kind) return;
  // The library cannot solve a joint between two bodies that do not move.
  for (Joint* joint : joints_) joint->invalidate();
  applySettings();
}

void Body::setMass(float mass) {
  if (!accepts(mass > 0 && isSane(mass))) return;
  mass_ = mass;
  applyMass();
}

void Body::setGravityScale(float scale) {
  if (!accepts(isSane(scale))) return;
  gravityScale_ = scale;
  applySettings();
  // A sleeping body would not feel the new gravity.
  wake();
}

void Body::setLinearDamping(float damping) {
  if (!accepts(damping >= 0 && isSane(damping))) return;
  linearDamping_ = damping;
  applySettings();
}

void Body::setAngularDamping(float damping) {
  if (!accepts(damping >= 0 && isSane(damping))) return;
  angularDamping_ = damping;
  applySettings();
}

void Body::setFixedRotation(bool fixed) {
  fixedRotation_ = fixed;
  applySettings();
}

// Once for each body: a force that is wrong is usually wrong in every frame.
bool Body::accepts(bool sane) const {
  if (!sane && !std::exchange(reportedInsanity_, true))
    logError("{}: its body was given a value out of range", object().describe());
  return sane;
}

vec2 Body::velocity() const { return native_ ? toUnits(native_->GetLinearVelocity()) : vec2(0); }

void Body::setVelocity(vec2 velocity) {
  // The value is checked first, so a bad one is logged even out of the world.
  if (!accepts(isSane(velocity)) || !native_) return;
  aboutToSleep_ = false;
  native_->SetLinearVelocity(toMetres(velocity));
}

float Body::angularVelocity() const {
  return native_ ? glm::degrees(native_->GetAngularVelocity()) : 0;
}

void Body::setAngularVelocity(float velocity) {
  if (!accepts(isSane(velocity)) || fixedRotation_ || !native_) return;
  aboutToSleep_ = false;
  native_->SetAngularVelocity(glm::radians(velocity));
}

// Forces added every frame would pile up while time stands still, and strike all at once.
bool Body::takesForces() const { return native_ && deltaTime() > 0; }

void Body::leaveTogether(const Tracked& company, uint32_t steps) {
  company_ = &company;
  // Called at step 100 with 5, this keeps them apart through step 104. Of two bodies, the earlier
  // end counts.
  companyUntil_ = gameClock().physicsSteps() + steps;
}

void Body::addForce(vec2 force) {
  if (!accepts(isSane(force)) || !takesForces() || force == vec2(0)) return;
  // The library discards a force on a sleeping body, so wake it first. A zero force has returned
  // above and disturbs nothing.
  wake();
  native_->ApplyForceToCenter(toMetres(force), false);
}

void Body::addForceAt(vec2 force, vec2 point) {
  addForce(force);
  // A force of (0, 10) applied 2 units to the right of the centre adds a torque of 20.
  addTorque(cross(point - centreOfMass(), force));
}

void Body::addTorque(float torque) {
  if (!accepts(isSane(torque)) || !takesForces() || torque == 0) return;
  wake();
  native_->ApplyTorque(torque / (kUnitsPerMetre * kUnitsPerMetre), false);
}

void Body::addSteadyForce(vec2 force, float torque) {
  if (!accepts(isSane(force) && isSane(torque)) || !takesForces()) return;
  native_->ApplyForceToCenter(toMetres(force), false);
  native_->ApplyTorque(torque / (kUnitsPerMetre * kUnitsPerMetre), false);
}

void Body::addImpulse(vec2 impulse) {
  // An impulse of 6 on a mass of 2 adds 3 to the velocity at once, even while time stands still.
  if (kind_ == BodyKind::Dynamic) setVelocity(velocity() + impulse / mass_);
}

void Body::damp(float linear, float angular) {
  // Setting a velocity restarts the library's count toward sleep, so slow it by a force instead.
  if (!takesForces()) return;
  // Over one step this force changes the velocity by (linear - 1) times itself: at 0.9, a speed of
  // 10 loses 1.
  native_->ApplyForceToCenter(mass_ * (linear - 1) / kPhysicsStep * native_->GetLinearVelocity(),
                              false);
  // `GetInertia` is about the body's origin, but a torque works against the inertia about the
  // centre of mass.
  float inertia = native_->GetInertia() - mass_ * native_->GetLocalCenter().LengthSquared();
  native_->ApplyTorque(inertia * (angular - 1) / kPhysicsStep * native_->GetAngularVelocity(),
                       false);
}

vec2 Body::centreOfMass() const {
  if (!native_) return object().position();
  // The local centre comes from fixtures that already include the scale, so only the rotation is
  // applied.
  return object().position() + rotated(toUnits(native_->GetLocalCenter()), object().angle());
}

bool Body::isAwake() const { return native_ && native_->IsAwake() && !aboutToSleep_; }

void Body::wake() {
  stillFor_ = 0;
  aboutToSleep_ = false;
  if (native_) native_->SetAwake(true);
}

Body::~Body() {
  for (Collider* collider : colliders_) collider->body_ = nullptr;
  // Walks a copy, so that the list may change while joints unlink.
  for (Joint* joint : std::vector(joints_)) joint->unlink();
}

}  // namespace engine
