#pragma once

#include <box2d/box2d.h>

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class PhysicsWorld;

/// Turns the library's contacts, which are between fixtures and come while the world is locked,
/// into begins and ends between colliders that are delivered after the step. Triggers are not left
/// to the library, which misses most of what a fast one passes and all of what is not dynamic.
class ContactTracker : public b2ContactFilter, public b2ContactListener {
 public:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

  /// Sleeping bodies that a rider touched in the last step, through a contact switched off: they
  /// want a stand-in. Some more than once.
  std::vector<b2Body*> underRiders;
  /// Those that slept under a rider as the step began, in order: a rider's foot that lands or
  /// lifts does not wake them.
  std::vector<b2Body*> asleepUnderRiders;

  /// Gives back to the continuous pass of the next step what `PostSolve` took out of this one.
  void endOfStep();

  void addTrigger(Collider& trigger) { triggers_.push_back(&trigger); }
  void removeTrigger(Collider& trigger) { std::erase(triggers_, &trigger); }
  void sweepTriggers(const PhysicsWorld& world);

  void deliver();

 private:
  /// One meeting of two colliders.
  struct Touch {
    struct Side {
      Handle<Collider> collider;
      uint32_t life;
      std::array<Handle<Object>, 2> told{};  ///< Those who have had the begin.
    };
    std::array<Side, 2> sides;
    bool isTrigger = false;
    int pieces = 0;          ///< Solid: the pairs of fixtures that touch.
    uint32_t lastSweep = 0;  ///< Trigger: when it was last seen.
    vec2 point{0}, normal{0}, relativeVelocity{0};
    vec2 overshoot{0};  ///< Trigger: how far side 0 has flown since they met.

    Touch(Collider& a, Collider& b) : sides{Side{a, a.life_}, Side{b, b.life_}} {}
    bool isCurrent() const;
  };
  struct Notice {
    std::shared_ptr<Touch> touch;
    bool begins;
  };

  static bool meet(const Collider& a, const Collider& b);
  void keepAsleepUnderRider(b2Contact& contact) const;
  template <class IsOver>
  void endOverlapsIf(IsOver isOver);
  void endStaleOverlaps();
  void sweep(const PhysicsWorld& world, Collider& trigger);
  void noteOverlap(Collider& trigger, Collider& other, vec2 overshoot);
  static void tellBegin(Touch& touch, int side);
  static void tellEnd(Touch& touch, int side);

  std::unordered_map<uint64_t, std::shared_ptr<Touch>> solid_, overlapping_;
  std::vector<std::pair<uint64_t, std::shared_ptr<Touch>>> overlapOrder_;
  std::vector<Collider*> triggers_;
  std::vector<Notice> notices_;
  std::vector<b2Contact*> unswept_;
  uint32_t sweeps_ = 0;
};

}  // namespace engine
