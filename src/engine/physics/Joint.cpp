/*
 * Ties two bodies together through a native joint that can be destroyed and rebuilt at will.
 * `rejoin` records the pose once and enters the joint in both bodies' lists; `invalidate` then
 * drops the native joint and queues a rebuild with the world, which ends in `build` and the
 * subclass's `createNative`. Leaving the world undoes the links but keeps the pose, so coming back
 * restores the same one. A broken joint is not linked again.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Mirroring on both axes is a half turn, not a reflection, so only a single negative scale gives
// -1.
float handedness(const Object& object) { return object.scale().x * object.scale().y < 0 ? -1 : 1; }

// The same angle, within half a turn of `near`. Radians.
float nearest(float angle, float near) { return near + std::remainder(angle - near, 2 * kPi); }

}  // namespace

REGISTER_COMPONENT(FixedJoint);
REGISTER_COMPONENT(HingeJoint);
REGISTER_COMPONENT(DistanceJoint);

// The fields shared by the native definitions, which `def` copies into the concrete type. Both
// angles are body B's against body A's, in radians.
struct Joint::Frame {
  b2JointDef common;
  b2Vec2 anchorA, anchorB;
  float restAngle, presentAngle;

  template <class Def>
  Def def() const {
    Def def;
    def.bodyA = common.bodyA;
    def.bodyB = common.bodyB;
    def.collideConnected = common.collideConnected;
    def.userData = common.userData;
    def.localAnchorA = anchorA;
    def.localAnchorB = anchorB;
    return def;
  }
  b2Joint* create(const b2JointDef& def) const { return def.bodyA->GetWorld()->CreateJoint(&def); }
};

void Joint::read(Fields& fields) {
  fields.read("connectedTo", connectedName_);
  fields.read("anchor", anchor_);
  // Or-ed, not assigned, so that DistanceJoint's preset survives a missing field and its far
  // anchor stays at the connected object's origin.
  hasOwnConnectedAnchor_ |= fields.read("connectedAnchor", connectedAnchor_);
  fields.read("breakForce", breakForce);
  fields.read("breakTorque", breakTorque);
  fields.read("collideConnected", collideConnected_);
}

void Joint::connect(Handle<Body> body) {
  connected_ = body;
  // A name still waiting to be looked up would replace this body on entering the world.
  connectedName_.clear();
  posed_ = false;
  rejoin();
}

void Joint::setAnchor(vec2 anchor) {
  anchor_ = anchor;
  posed_ = false;
  rejoin();
}

void Joint::onEnterWorld() {
  present_ = true;
  if (!connectedName_.empty()) {
    connected_ = findNamedBody();
    connectedName_.clear();
  }
  rejoin();
}

// ".." is the nearest body above; a name is looked for under ever higher ancestors.
Body* Joint::findNamedBody() const {
  Object* parent = object().parent();
  Body* found = nullptr;
  if (connectedName_ == "..") {
    found = parent ? parent->getInParents<Body>() : nullptr;
  } else {
    // The search starts at the joint's own object, so the closest scope with a match wins.
    for (Object* scope = &object(); scope && !found; scope = scope->parent())
      found = scope->find<Body>(connectedName_);
  }
  if (!found)
    throw ContentError("{}: connectedTo: no body \"{}\"", object().describe(), connectedName_);
  return found;
}

void Joint::rejoin() {
  release();
  dropBodies();
  if (!present_ || broken_ || !connected_ || &connected_->object() == &object()) return;

  const Object& other = connected_->object();
  if (!std::exchange(posed_, true)) {
    if (!hasOwnConnectedAnchor_) connectedAnchor_ = other.toLocal(object().toWorld(anchor_));
    // Stored as if unmirrored: a difference of 20 degrees on a mirrored object is kept as -20, and
    // `build` multiplies by the handedness of that moment to get 20 again.
    restAngle_ = (object().angle() - other.angle()) * handedness(object());
  }
  linkedOwn_ = &object().require<Body>();
  linkedOther_ = connected_.get();
  linkedOwn_->joints_.push_back(this);
  linkedOther_->joints_.push_back(this);
  invalidate();
}

void Joint::dropBodies() {
  // Pointers are cleared as they are used, so a second call does nothing.
  for (Body** body : {&linkedOwn_, &linkedOther_})
    if (*body) std::erase(std::exchange(*body, nullptr)->joints_, this);
}

void Joint::onLeaveWorld() {
  present_ = false;
  unlink();
}

void Joint::unlink() {
  release();
  dropBodies();
}

void Joint::invalidate() {
  release();
  // Several changes before the next build queue the joint only once. The flag outlives an
  // `unlink`, after which `build` finds no body and returns.
  if (linkedOwn_ && !std::exchange(stale_, true)) physics().world().buildSoon(*this);
}

void Joint::release() {
  if (!native_) return;
  b2Body* own = native_->GetBodyB();
  // The library refuses to destroy joints while its world is locked, so this must run outside the
  // step's callbacks.
  own->GetWorld()->DestroyJoint(std::exchange(native_, nullptr));
  // The two were kept from colliding, and the library would not look at the pair again until one
  // of them had sunk well into the other.
  for (b2Fixture* fixture = own->GetFixtureList(); fixture; fixture = fixture->GetNext())
    fixture->Refilter();
}

void Joint::build() {
  // Cleared ahead of the early returns, or a joint that could not be built now could never be
  // queued again.
  stale_ = false;
  if (native_ || !linkedOwn_ || !linkedOwn_->native_ || !linkedOther_->native_) return;
  // The library's joints move only dynamic bodies, so at least one is needed.
  if (linkedOwn_->kind() != BodyKind::Dynamic && linkedOther_->kind() != BodyKind::Dynamic) return;

  auto inBodyFrame = [](const Object& object, vec2 local) {
    // Turning the transformed vector back leaves scale and mirroring in it, which the native body
    // does not know: an anchor at (3, 0) under a scale of (2, 1) becomes (6, 0).
    return rotated(object.transform().vector(local), -object.angle());
  };
  vec2 anchorA = inBodyFrame(linkedOther_->object(), connectedAnchor_);
  vec2 anchorB = inBodyFrame(object(), anchor_);
  if (!isFinite(anchorA) || !isFinite(anchorB)) return;

  Frame frame{{},
              toMetres(anchorA),
              toMetres(anchorB),
              glm::radians(restAngle_ * handedness(object())),
              linkedOwn_->native_->GetAngle() - linkedOther_->native_->GetAngle()};
  frame.common.bodyA = linkedOther_->native_;
  frame.common.bodyB = linkedOwn_->native_;
  frame.common.collideConnected = collideConnected_;
  frame.common.userData.pointer = reinterpret_cast<uintptr_t>(this);
  native_ = createNative(frame);
}

bool Joint::isOverloaded(float stepsPerSecond) const {
  // Needs a built joint. Force holds one length and torque two, hence the single and the squared
  // conversion.
  return native_->GetReactionForce(stepsPerSecond).Length() * kUnitsPerMetre > breakForce ||
         std::abs(native_->GetReactionTorque(stepsPerSecond)) * kUnitsPerMetre * kUnitsPerMetre >
             breakTorque;
}

void Joint::snap() {
  if (std::exchange(broken_, true)) return;
  // Unlinked before it is reported, so the bodies no longer list it by then.
  unlink();
  physics().world().reportBroken(*this);
}

b2Joint* FixedJoint::createNative(const Frame& frame) {
  auto def = frame.def<b2WeldJointDef>();
  // Native angles keep counting past a full turn. With a rest angle of 5 degrees and bodies now
  // 725 apart, the reference is 725; 5 would make the weld unwind two turns.
  def.referenceAngle = nearest(frame.restAngle, frame.presentAngle);
  return frame.create(def);
}

void HingeJoint::read(Fields& fields) {
  Joint::read(fields);
  // Giving limits is what switches them on.
  useLimits_ = fields.read("limits", limits_);
  fields.read("motorSpeed", motorSpeed_);
  fields.read("motorTorque", motorTorque_);
}

void HingeJoint::setLimits(Range limits) {
  limits_ = limits;
  invalidate();
}

void HingeJoint::setUseLimits(bool use) {
  if (std::exchange(useLimits_, use) != use) invalidate();
}

void HingeJoint::setMotor(float speed, float maxTorque) {
  motorSpeed_ = speed;
  motorTorque_ = maxTorque;
  invalidate();
}

float HingeJoint::angle() const {
  return native_ ? glm::degrees(static_cast<b2RevoluteJoint*>(native_)->GetJointAngle()) : 0;
}

b2Joint* HingeJoint::createNative(const Frame& frame) {
  auto def = frame.def<b2RevoluteJointDef>();
  def.enableLimit = useLimits_;
  def.lowerAngle = glm::radians(std::min(limits_.min, limits_.max));
  def.upperAngle = glm::radians(std::max(limits_.min, limits_.max));
  // Picks the turn that puts the joint angle nearest the middle of the limits. For limits 180 to
  // 300, rest 0 and present 200, the reference is 0 and the angle 200, within them; aiming at the
  // present angle alone would give 360 and -160.
  def.referenceAngle =
      nearest(frame.restAngle, frame.presentAngle - (def.lowerAngle + def.upperAngle) / 2);
  def.enableMotor = motorTorque_ > 0;
  def.motorSpeed = glm::radians(motorSpeed_);
  def.maxMotorTorque = motorTorque_ / (kUnitsPerMetre * kUnitsPerMetre);
  return frame.create(def);
}

void DistanceJoint::read(Fields& fields) {
  Joint::read(fields);
  fields.read("distance", distance_);
  fields.read("maxOnly", maxOnly_);
  fields.read("frequency", frequency_);
  fields.read("dampingRatio", dampingRatio_);
}

void DistanceJoint::setDistance(float distance) {
  distance_ = distance;
  invalidate();
}

b2Joint* DistanceJoint::createNative(const Frame& frame) {
  auto def = frame.def<b2DistanceJointDef>();
  // Measured at the first build and then kept, so later rebuilds do not take on a stretched
  // length.
  if (!distance_)
    distance_ = glm::distance(toUnits(def.bodyA->GetWorldPoint(frame.anchorA)),
                              toUnits(def.bodyB->GetWorldPoint(frame.anchorB)));
  // Anchors that coincide would otherwise give a length of zero.
  def.length = std::max(b2_linearSlop, *distance_ / kUnitsPerMetre);
  if (frequency_ > 0) {
    // The length limits stay at the library's wide defaults, which leaves the spring free to
    // stretch.
    b2LinearStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, def.bodyA, def.bodyB);
  } else {
    // Equal limits make a rigid rod; a minimum of 0 makes a rope that can go slack.
    def.minLength = maxOnly_ ? 0 : def.length;
    def.maxLength = def.length;
  }
  return frame.create(def);
}

}  // namespace engine
