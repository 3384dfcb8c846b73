#pragma once

#include "engine/physics/Physics.h"

namespace engine {

/// Pushes and turns its object's body at every step while it is awake. A change of its values
/// wakes the body; a steady force, like gravity, lets it come to rest and fall asleep.
class ConstantForce : public Component {
 public:
  vec2 force{0};
  vec2 relativeForce{0};  ///< Along the object's own axes.
  float torque = 0;

  void read(Fields& fields) override;
  void onCreate() override { body_ = object().require<Body>(); }
  void onEnable() override { applied_.reset(); }
  void onPhysicsStep() override;

 private:
  struct Values {
    vec2 force, relativeForce;
    float torque;
    bool operator==(const Values&) const = default;
  };

  Handle<Body> body_;
  std::optional<Values> applied_;
};

/// Acts, at every step, on each dynamic body that has a solid collider of the layers `mask` inside
/// the collider on its own object, whether or not their layers meet.
class Effector : public Component {
 public:
  LayerMask mask = LayerMask::all();

  void read(Fields& fields) override;
  void onCreate() override { zone_ = object().require<Collider>(); }
  void onPhysicsStep() override;

 protected:
  /// Called with one of the body's colliders.
  virtual void affect(Body& body, Collider& collider) = 0;
  /// Slows the body by `drag` and `angularDrag`, each a share of its speed a second.
  void slow(Body& body, float share = 1) const;
  Collider& zone() const { return *zone_; }

 private:
  Handle<Collider> zone_;
  float drag_ = 0, angularDrag_ = 0;
};

/// An effector that pushes, and so wakes what it reaches.
class ForceField : public Effector {
 public:
  float magnitude = 0;
  float variation = 0;   ///< Up to this much more, drawn for each body and step.
  bool perMass = false;  ///< The magnitude is an acceleration.

  void read(Fields& fields) override;

 protected:
  void push(Body& body, vec2 direction) const;
};

/// A wind along `angle`, which turns with the object.
class AreaEffector : public ForceField {
 public:
  float angle = 90;
  void read(Fields& fields) override;

 private:
  void affect(Body& body, Collider&) override;
};

NAMED_ENUM(Falloff, Constant, InverseLinear, InverseSquare);

/// Pushes away from its object, or with a negative magnitude pulls toward it.
class PointEffector : public ForceField {
 public:
  Falloff falloff = Falloff::Constant;
  void read(Fields& fields) override;

 private:
  void affect(Body& body, Collider&) override;
};

/// A liquid that fills its collider to the top. It lifts by `Body::buoyancy`, and lets what has
/// come to rest in it sleep.
class Buoyancy : public Effector {
 public:
  void onPhysicsStep() override;

 private:
  void affect(Body& body, Collider& collider) override;
  float surface_ = 0;
};

}  // namespace engine
