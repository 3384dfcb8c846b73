#pragma once

#include <unordered_set>
#include <vector>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/NativeShape.h"
#include "engine/physics/Physics.h"

namespace engine {

inline Collider& colliderOf(b2Fixture& fixture) {
  return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

/// None for a stand-in, the fixed copy of a sleeping body that its riders meet instead of it.
inline Body* bodyOf(const b2Body& native) {
  return reinterpret_cast<Body*>(const_cast<b2Body&>(native).GetUserData().pointer);
}
inline bool isStandIn(const b2Fixture& fixture) { return !bodyOf(*fixture.GetBody()); }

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
  double solverSeconds = 0, contactSeconds = 0;
  uint32_t queries = 0;

 private:
  /// A fixed copy of a sleeping body, which its riders meet instead of it.
  struct StandIn {
    const b2Body* held;
    Handle<Body> of;
    std::vector<Handle<Collider>> colliders;  ///< Whose fixtures it copies.
    b2Body* native;
    uint32_t lastTouched;  ///< The physics step.
  };

  void breakOverloadedJoints();
  void writeBack();
  void restStillBodies();
  void standIn(b2Body& held);
  void noteSleepersUnderRiders();
  void placeStandIns();
  void dropStaleStandIns();

  /// In the order made, so that a run does not depend on where its bodies lie in memory.
  std::vector<StandIn> standIns_;
  std::unordered_set<const b2Body*> heldByStandIns_;

  std::vector<Handle<Body>> moved_, unweighed_, sleepers_;
  std::vector<Handle<Collider>> staleColliders_;
  std::vector<Handle<Joint>> staleJoints_, brokenJoints_;
  std::vector<Body*> toWriteBack_;
};

}  // namespace engine
