#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Service.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace engine {

class PhysicsWorld;

/// Units a second squared.
inline constexpr vec2 kGravity{0, -9.81f};

/// A solid contact that has begun.
struct Contact {
  Collider& self;
  Collider& other;
  vec2 point;
  vec2 normal;            ///< From the other collider toward this one.
  vec2 relativeVelocity;  ///< Of the other body against this one, just before they met.
};

struct RayHit {
  Collider* collider;
  vec2 point, normal;
  float distance;
};

/// Which colliders a query reports.
struct QueryFilter {
  QueryFilter(LayerMask layers = LayerMask::all(), bool triggers = true)
      : layers(layers), triggers(triggers) {}
  QueryFilter(Layer layer) : QueryFilter(LayerMask(layer)) {}
  LayerMask layers;
  bool triggers;
};

/// The simulation and its queries. A query sees every change made so far, also while time stands
/// still. Overlaps come in no particular order, but in the same order on every run; the pointers
/// are good until the end of the frame.
class Physics : public Service<Physics> {
 public:
  Physics();
  ~Physics();

  std::vector<Collider*> overlapCircle(vec2 centre, float radius, QueryFilter filter = {});
  std::vector<Collider*> overlapBox(vec2 centre, vec2 size, float angle, QueryFilter filter = {});
  std::vector<Collider*> overlapArea(vec2 corner, vec2 oppositeCorner, QueryFilter filter = {});
  /// What overlaps `collider`, or comes within `margin` of it.
  std::vector<Collider*> overlapCollider(Collider& collider, QueryFilter filter = {},
                                         float margin = 0);

  /// The nearest hit. A ray that starts inside a collider hits it at distance 0.
  std::optional<RayHit> raycast(vec2 from, vec2 direction, float distance, QueryFilter filter = {});
  /// Nearest first, each collider once.
  std::vector<RayHit> raycastAll(vec2 from, vec2 direction, float distance,
                                 QueryFilter filter = {});

  /// Advances by `kPhysicsStep`, and delivers what happened.
  void step();
  /// Delivers the ends of contacts whose colliders have left the world since the last step.
  void settle();
  /// Wall time spent inside the library's step so far.
  double solverSeconds() const;
  /// Wall seconds spent in contact and joint-break hooks since the start.
  double contactSeconds() const;

  PhysicsWorld& world() { return *world_; }

 private:
  class Overlaps;
  std::vector<RayHit> cast(vec2 from, vec2 direction, float distance, QueryFilter filter,
                           bool nearestOnly);

  std::unique_ptr<PhysicsWorld> world_;
};

inline Physics& physics() { return Physics::current(); }

}  // namespace engine
