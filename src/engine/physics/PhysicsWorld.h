#pragma once

#include <vector>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/NativeShape.h"
#include "engine/physics/Physics.h"

namespace engine {

inline Collider& colliderOf(b2Fixture& fixture) {
  return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

/// The library's world, and the changes that are yet to cross between it and the scene. Changes
/// from the scene are gathered and carried over before the next step or query, so that a figure
/// may be moved, mirrored and re-posed in any order. Only the physics folder includes this.
class PhysicsWorld {
 public:
  PhysicsWorld();

  void followSoon(Body& body);
  void weighSoon(Body& body);
  void putToSleepSoon(Body& body) { sleepers_.emplace_back(body); }
  void buildSoon(Collider& collider) { staleColliders_.emplace_back(collider); }
  void buildSoon(Joint& joint);
  void writeBackSoon(Body& body);
  /// For a body that leaves the world while it waits to be written back.
  void dropWriteBack(Body& body);
  void reportBroken(Joint& joint);

  void catchUp();
  void step();
  void deliver();

  /// Calls `visit` with each fixture whose box meets `area`.
  template <class Visit>
  void forEachFixtureIn(const b2AABB& area, Visit visit) const {
    struct Callback : b2QueryCallback {
      explicit Callback(Visit& visit) : visit(visit) {}
      bool ReportFixture(b2Fixture* fixture) override {
        visit(*fixture);
        return true;
      }
      Visit& visit;
    } callback(visit);
    native.QueryAABB(&callback, area);
  }

  ContactTracker contacts;
  b2World native;
  double solverSeconds = 0;
  uint32_t queries = 0;

 private:
  void breakOverloadedJoints();
  void writeBack();
  void restStillBodies();

  std::vector<Handle<Body>> moved_, unweighed_, sleepers_;
  std::vector<Handle<Collider>> staleColliders_;
  std::vector<Handle<Joint>> staleJoints_, brokenJoints_;
  std::vector<Body*> toWriteBack_;
};

}  // namespace engine
