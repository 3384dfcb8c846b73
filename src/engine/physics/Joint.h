#pragma once

#include <string>

#include "engine/physics/Body.h"

class b2Joint;

namespace engine {

/// Holds its object's body to another. The two are joined as they lie when the joint first enters
/// the world; that pose is kept in their own frames, so it is mirrored and scaled with them. A
/// joint does nothing while it has no other body, names its own, or either is out of the world.
class Joint : public Component {
 public:
  ~Joint() override { unlink(); }

  Body* connectedBody() const { return connected_.get(); }
  /// Joins them as they lie now.
  void connect(Handle<Body> body);
  /// In its object's frame.
  vec2 anchor() const { return anchor_; }
  void setAnchor(vec2 anchor);
  /// In the connected object's frame.
  vec2 connectedAnchor() const { return connectedAnchor_; }

  /// Makes it give way as if by force.
  void snap();

  float breakForce = kInfinity, breakTorque = kInfinity;

  void read(Fields& fields) override;
  void onEnterWorld() override;
  void onLeaveWorld() override;

 protected:
  /// The joint in the library's terms. Body A is the connected one.
  struct Frame;
  virtual b2Joint* createNative(const Frame& frame) = 0;
  /// Has it built anew before the next step.
  void invalidate();

  b2Joint* native_ = nullptr;
  bool hasOwnConnectedAnchor_ = false;
  vec2 connectedAnchor_{0};

 private:
  friend class Body;
  friend class PhysicsWorld;

  Body* findNamedBody() const;
  void rejoin();
  void build();
  void release();
  void dropBodies();
  void unlink();
  bool isOverloaded(float stepsPerSecond) const;

  std::string connectedName_;
  Handle<Body> connected_;
  vec2 anchor_{0};
  float restAngle_ = 0;  ///< Against the connected object, as if unmirrored.
  bool collideConnected_ = false;
  bool present_ = false, posed_ = false, stale_ = false, broken_ = false;
  Body *linkedOwn_ = nullptr, *linkedOther_ = nullptr;
};

class FixedJoint : public Joint {
 private:
  b2Joint* createNative(const Frame& frame) override;
};

/// Limits and motor speed are degrees as seen on screen, against the joined pose. Mirroring the
/// objects does not mirror them.
class HingeJoint : public Joint {
 public:
  /// As they were given.
  Range limits() const { return limits_; }
  /// In either order.
  void setLimits(Range limits);
  void setUseLimits(bool use);
  bool usesLimits() const { return useLimits_; }
  /// A speed of 0 makes the motor a brake, and a torque of 0 switches it off.
  void setMotor(float speed, float maxTorque);
  float motorTorque() const { return motorTorque_; }
  float angle() const;

  void read(Fields& fields) override;

 private:
  b2Joint* createNative(const Frame& frame) override;

  Range limits_;
  bool useLimits_ = false;
  float motorSpeed_ = 0, motorTorque_ = 0;
};

/// Keeps two anchors at a distance: rigidly, as a rope, or as a spring.
class DistanceJoint : public Joint {
 public:
  DistanceJoint() { hasOwnConnectedAnchor_ = true; }

  /// Unless set, the distance at which they were joined.
  float distance() const { return distance_.value_or(0); }
  void setDistance(float distance);

  void read(Fields& fields) override;

 private:
  b2Joint* createNative(const Frame& frame) override;

  std::optional<float> distance_;
  bool maxOnly_ = false;
  float frequency_ = 0, dampingRatio_ = 1;
};

}  // namespace engine
