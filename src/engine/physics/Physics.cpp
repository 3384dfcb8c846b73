/*
 * Answers questions about the scene from the library's world, and passes steps on to it. A query
 * with finite input first calls catchUp, so that changes still waiting in PhysicsWorld are carried
 * over before the search. Overlaps are gathered by bounding box and then measured; rays join a
 * point test at their start with the library's ray cast. A collider may have several fixtures, so
 * overlaps and raycastAll take a new query number and stamp it into lastQuery_ to report each
 * collider once.
 */
#include "engine/physics/Physics.h"

#include <box2d/b2_distance.h>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float kLongestRay = 1e4f;

bool passes(b2Fixture& fixture, QueryFilter filter) {
  return !isStandIn(fixture) && filter.layers.has(colliderOf(fixture).object().layer()) &&
         (filter.triggers || !fixture.IsSensor());
}

float gapBetween(const b2Shape& shape, const b2Transform& place, const b2Fixture& fixture) {
  b2DistanceInput input;
  input.proxyA.Set(&shape, 0);
  input.proxyB.Set(fixture.GetShape(), 0);
  input.transformA = place;
  input.transformB = fixture.GetBody()->GetTransform();
  input.useRadii = true;
  // An empty cache makes the search start afresh. Overlapping shapes give a distance of 0, not a
  // negative depth.
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance * kUnitsPerMetre;
}

}  // namespace

/// Collects each collider once, however many of its pieces are found.
class Physics::Overlaps {
 public:
  Overlaps(PhysicsWorld& world, QueryFilter filter) : world_(world), filter_(filter) {
    world.catchUp();
    ++world.queries;
  }

  void skip(Collider& collider) { collider.lastQuery_ = world_.queries; }

  void add(const b2Shape& shape, const b2Transform& place, float margin = 0) {
    b2AABB area;
    shape.ComputeAABB(&area, place, 0);
    b2Vec2 reach = toMetres(vec2(margin));
    world_.forEachFixtureIn({area.lowerBound - reach, area.upperBound + reach}, [&](b2Fixture& f) {
      Collider& collider = colliderOf(f);
      if (collider.lastQuery_ == world_.queries || !passes(f, filter_)) return;
      // The boxes may meet where the shapes do not. A piece that is too far leaves the collider
      // unmarked, so another of its pieces may still be found.
      if (gapBetween(shape, place, f) > margin + 1e-5f) return;
      skip(collider);
      found.push_back(&collider);
    });
  }

  static std::vector<Collider*> of(PhysicsWorld& world, QueryFilter filter, vec2 centre,
                                   float angle, const Collider::Piece& piece) {
    if (!isFinite(centre) || !std::isfinite(angle)) return {};
    Overlaps overlaps(world, filter);
    overlaps.add(NativeShape(piece).get(), {toMetres(centre), b2Rot(glm::radians(angle))});
    return std::move(overlaps.found);
  }

  std::vector<Collider*> found;

 private:
  PhysicsWorld& world_;
  QueryFilter filter_;
};

Physics::Physics() : world_(std::make_unique<PhysicsWorld>()) {}
Physics::~Physics() = default;

void Physics::step() { world_->step(); }
void Physics::settle() { world_->deliver(); }
double Physics::solverSeconds() const { return world_->solverSeconds; }
double Physics::contactSeconds() const { return world_->contactSeconds; }

std::vector<Collider*> Physics::overlapCircle(vec2 centre, float radius, QueryFilter filter) {
  return Overlaps::of(*world_, filter, centre, 0, {{vec2(0)}, radius});
}

std::vector<Collider*> Physics::overlapBox(vec2 centre, vec2 size, float angle,
                                           QueryFilter filter) {
  return Overlaps::of(*world_, filter, centre, angle, {cornersOf(Rect::around(vec2(0), size))});
}

std::vector<Collider*> Physics::overlapArea(vec2 corner, vec2 oppositeCorner, QueryFilter filter) {
  return overlapBox((corner + oppositeCorner) / 2.f, glm::abs(oppositeCorner - corner), 0, filter);
}

std::vector<Collider*> Physics::overlapCollider(Collider& collider, QueryFilter filter,
                                                float margin) {
  Overlaps overlaps(*world_, filter);
  // Marked as if already found, so that it is not reported as overlapping itself.
  overlaps.skip(collider);
  // Read only now, as catchUp in the constructor above may have built these fixtures anew.
  for (const b2Fixture* piece : collider.fixtures_)
    overlaps.add(*piece->GetShape(), piece->GetBody()->GetTransform(), margin);
  return std::move(overlaps.found);
}

std::vector<RayHit> Physics::cast(vec2 from, vec2 direction, float distance, QueryFilter filter,
                                  bool nearestOnly) {
  struct Callback : b2RayCastCallback {
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& n,
                        float fraction) override {
      // To the library, -1 means ignore this fixture, 1 go on at full length, and a fraction cut
      // the ray there.
      if (!passes(*fixture, filter)) return -1;
      // Solid polygons are smaller than they look.
      bool shrunk = !fixture->IsSensor() && fixture->GetType() == b2Shape::e_polygon;
      vec2 normal(n.x, n.y), surface = toUnits(point) + normal * (shrunk ? kSkin : 0);
      hits.push_back({&colliderOf(*fixture), surface, normal, glm::distance(from, surface)});
      return nearestOnly ? fraction : 1;
    }
    std::vector<RayHit> hits;
    QueryFilter filter;
    vec2 from;
    bool nearestOnly = false;
  } callback;
  callback.filter = filter;
  callback.from = from;
  callback.nearestOnly = nearestOnly;

  direction = normalizedOrZero(direction);
  // An endless distance is cut to kLongestRay. A NaN survives the min and is caught by the test
  // below.
  vec2 to = from + direction * std::min(distance, kLongestRay);
  if (!isFinite(from) || !isFinite(to)) return {};
  world_->catchUp();
  b2Vec2 start = toMetres(from), end = toMetres(to);
  // The library's ray cast does not report a shape that the ray starts inside, so those are looked
  // up by point and given distance 0.
  world_->forEachFixtureIn({start, start}, [&](b2Fixture& fixture) {
    if (passes(fixture, filter) && fixture.TestPoint(start))
      callback.hits.push_back({&colliderOf(fixture), from, -direction, 0});
  });
  // The library asserts that a ray has some length. With a zero direction or distance, what lies
  // at the start is still reported.
  if (distance > 0 && (end - start).LengthSquared() > 0)
    world_->native.RayCast(&callback, start, end);
  // The library reports fixtures in no order of distance, and earlier, farther hits stay in the
  // list even when only the nearest is wanted.
  std::ranges::stable_sort(callback.hits, {}, &RayHit::distance);
  return std::move(callback.hits);
}

std::optional<RayHit> Physics::raycast(vec2 from, vec2 direction, float distance,
                                       QueryFilter filter) {
  std::vector<RayHit> hits = cast(from, direction, distance, filter, true);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Physics::raycastAll(vec2 from, vec2 direction, float distance,
                                        QueryFilter filter) {
  std::vector<RayHit> hits = cast(from, direction, distance, filter, false), firsts;
  // cast has not taken a number of its own. As the hits are sorted, the first to mark a collider
  // is its nearest.
  uint32_t query = ++world_->queries;
  for (const RayHit& hit : hits)
    if (std::exchange(hit.collider->lastQuery_, query) != query) firsts.push_back(hit);
  return firsts;
}

}  // namespace engine
