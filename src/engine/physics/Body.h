#pragma once

#include <vector>

#include "engine/scene/Object.h"

class b2Body;

namespace engine {

NAMED_ENUM(BodyKind, Dynamic, Kinematic, Static);

/// Puts its object under physics, together with the colliders on it and on descendants that have
/// no body of their own. A dynamic body keeps its place when an ancestor's body moves; the other
/// kinds are carried along. Deactivation brings a body to rest, and an inactive body takes no
/// velocity or force.
///
/// Velocities are units, or degrees, a second. Forces are mass times units a second squared, and
/// act during the next step. Values that are not finite are ignored, and logged once.
class Body : public Component {
 public:
  ~Body() override;

  BodyKind kind() const { return kind_; }
  void setKind(BodyKind kind);
  float mass() const { return mass_; }
  void setMass(float mass);
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  void setLinearDamping(float damping);
  void setAngularDamping(float damping);
  void setFixedRotation(bool fixed);

  vec2 velocity() const;
  void setVelocity(vec2 velocity);
  float angularVelocity() const;
  void setAngularVelocity(float velocity);

  void addForce(vec2 force);
  void addForceAt(vec2 force, vec2 point);
  void addTorque(float torque);
  void addImpulse(vec2 impulse);
  /// Acts only while it is awake, as gravity does: it neither wakes it nor keeps it from falling
  /// asleep.
  void addSteadyForce(vec2 force, float torque);
  /// Multiplies its two velocities, and lets it fall asleep once they are small.
  void damp(float linear, float angular);

  vec2 centreOfMass() const;
  bool isAwake() const;
  void wake();
  /// Seconds that it has been at rest, by the measure by which it falls asleep. Zero once it moves
  /// or is woken.
  float restingFor() const { return stillFor_; }
  /// A rider, such as a person, does not stir what it stands on. A body asleep that it touches
  /// stays asleep and holds it as the ground would, until something else wakes that body; and
  /// whether a heap is at rest is judged without the riders on it.
  bool isRider() const { return rider_; }

  /// The share of its weight that water carries when it is under: above 1 it floats.
  float buoyancy = 0.6f;

  /// For the next `steps` physics steps it passes through the other bodies of the same `company`,
  /// as things thrown out of one spot together do, so that they do not start by shattering on each
  /// other. It meets everything else as before, and them too once the broad phase pairs them
  /// again after that, which it does as soon as either has moved on.
  void leaveTogether(const Tracked& company, uint32_t steps);

  const std::vector<Collider*>& colliders() const { return colliders_; }
  /// The joints that hold it, its own and others'.
  const std::vector<Joint*>& joints() const { return joints_; }

  void read(Fields& fields) override;
  void onEnterWorld() override;
  void onLeaveWorld() override;
  void onMoved(const Object* simulated) override;
  void onParentChanged() override;

 private:
  friend class Buoyancy;
  friend class Collider;
  friend class ContactTracker;
  friend class Joint;
  friend class PhysicsWorld;

  bool accepts(bool finite) const;
  bool takesForces() const;
  void applySettings();
  void applyMass();
  void followObject();
  void moveObject();

  BodyKind kind_ = BodyKind::Dynamic;
  float mass_ = 1, inertia_ = 0, gravityScale_ = 1, linearDamping_ = 0, angularDamping_ = 0.05f;
  /// Linear damping that acts only while it is barely moving. Welds are springy, and a frame
  /// would otherwise quiver for ever.
  float restDamping_ = 0;
  bool fixedRotation_ = false, fast_ = false, startAsleep_ = false, canSleep_ = true,
       rider_ = false;

  b2Body* native_ = nullptr;
  std::vector<Collider*> colliders_;
  std::vector<Joint*> joints_;
  vec2 position_{0}, scale_{1};  ///< As last agreed with the object.
  float angle_ = 0;              ///< Radians, and not wrapped.
  vec2 stepMove_{0};
  float stepTurn_ = 0;
  float stillFor_ = 0;  ///< Seconds awake but at rest.
  uint32_t lastStep_ = ~0u;
  const Tracked* company_ = nullptr;  ///< Only ever compared.
  uint32_t companyUntil_ = 0;         ///< The physics step at which it meets them again.
  int depth_ = 0;
  bool movedByCode_ = false, awaitsWriteBack_ = false, massIsStale_ = false;
  bool aboutToSleep_ = false;
  mutable bool reportedInsanity_ = false;
};

}  // namespace engine
