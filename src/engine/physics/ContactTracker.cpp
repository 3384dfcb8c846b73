#include "engine/physics/ContactTracker.h"

#include <box2d/b2_distance.h>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

constexpr uint16_t kAnyContactHook = kContactHook | kContactEndHook;
// A trigger that moves less than this in a step cannot jump over anything.
constexpr float kShortestSweep = 0.2f;

uint64_t keyOf(const Collider& a, const Collider& b) {
  return uint64_t(std::min(a.slot(), b.slot())) << 32 | std::max(a.slot(), b.slot());
}

bool isHeard(const Collider& collider) {
  return collider.object().hasHook(kAnyContactHook) ||
         collider.body()->object().hasHook(kAnyContactHook);
}

// The share of `move`, which ended at `end`, after which the shape first touched the fixture.
std::optional<float> firstTouch(const b2Shape& shape, const b2Transform& end, b2Vec2 move,
                                const b2Fixture& fixture) {
  const b2Transform& there = fixture.GetBody()->GetTransform();
  if (move.LengthSquared() > 0) {
    b2ShapeCastInput cast;
    cast.proxyA.Set(fixture.GetShape(), 0);
    cast.proxyB.Set(&shape, 0);
    cast.transformA = there;
    cast.transformB = b2Transform(end.p - move, end.q);
    cast.translationB = move;
    if (b2TestOverlap(&shape, 0, fixture.GetShape(), 0, cast.transformB, there)) return 0;
    if (b2ShapeCastOutput hit; b2ShapeCast(&hit, &cast)) return hit.lambda;
  }
  if (b2TestOverlap(&shape, 0, fixture.GetShape(), 0, end, there)) return 1;
  return std::nullopt;
}

}  // namespace

bool ContactTracker::Touch::isCurrent() const {
  return std::ranges::all_of(
      sides, [](const Side& side) { return side.collider && side.collider->life_ == side.life; });
}

bool ContactTracker::meet(const Collider& a, const Collider& b) {
  return layers().meet(a.layer_, b.layer_) && (!a.family_ || a.family_ != b.family_);
}

// A stand-in meets riders only. Its contacts are not told: the rider still touches the body that
// it stands in for, through a contact that is switched off, and that one is told. Bodies that
// leave together pass through each other for as long as they were told.
bool ContactTracker::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  if (a->IsSensor() || b->IsSensor()) return false;
  if (isStandIn(*a) || isStandIn(*b)) {
    const b2Fixture& other = isStandIn(*a) ? *b : *a;
    if (isStandIn(other) || !bodyOf(*other.GetBody())->isRider()) return false;
  }
  const Body *x = bodyOf(*a->GetBody()), *y = bodyOf(*b->GetBody());
  bool leavingTogether = x && y && x->company_ && x->company_ == y->company_ &&
                         gameClock().physicsSteps() < std::min(x->companyUntil_, y->companyUntil_);
  return !leavingTogether && meet(colliderOf(*a), colliderOf(*b));
}

// The library wakes both bodies of a contact that begins or ends to touch.
void ContactTracker::keepAsleepUnderRider(b2Contact& contact) const {
  b2Body &a = *contact.GetFixtureA()->GetBody(), &b = *contact.GetFixtureB()->GetBody();
  for (auto [held, rider] : {std::pair(&a, &b), std::pair(&b, &a)})
    if (std::ranges::binary_search(asleepUnderRiders, held) && bodyOf(*rider) &&
        bodyOf(*rider)->isRider())
      held->SetAwake(false);
}

void ContactTracker::BeginContact(b2Contact* contact) {
  keepAsleepUnderRider(*contact);
  if (isStandIn(*contact->GetFixtureA()) || isStandIn(*contact->GetFixtureB())) return;
  Collider &a = colliderOf(*contact->GetFixtureA()), &b = colliderOf(*contact->GetFixtureB());
  if (!isHeard(a) && !isHeard(b)) return;
  std::shared_ptr<Touch>& touch = solid_[keyOf(a, b)];
  if (!touch) {
    touch = std::make_shared<Touch>(a, b);
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    touch->point = toUnits(manifold.points[0]);
    touch->normal = -vec2(manifold.normal.x, manifold.normal.y);
    touch->relativeVelocity = b.body()->velocity() - a.body()->velocity();
    notices_.push_back({touch, true});
  }
  ++touch->pieces;
}

void ContactTracker::EndContact(b2Contact* contact) {
  keepAsleepUnderRider(*contact);
  if (isStandIn(*contact->GetFixtureA()) || isStandIn(*contact->GetFixtureB())) return;
  auto found =
      solid_.find(keyOf(colliderOf(*contact->GetFixtureA()), colliderOf(*contact->GetFixtureB())));
  if (found == solid_.end() || --found->second->pieces > 0) return;
  notices_.push_back({std::move(found->second), false});
  solid_.erase(found);
}

// The library would take a sleeping body that a rider touches into the rider's island, and so wake
// it and keep it awake for as long as the rider moves.
void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold*) {
  b2Body &a = *contact->GetFixtureA()->GetBody(), &b = *contact->GetFixtureB()->GetBody();
  const Body *ownerA = bodyOf(a), *ownerB = bodyOf(b);
  if (!ownerA || !ownerB || ownerA->isRider() == ownerB->isRider()) return;
  b2Body& held = ownerA->isRider() ? b : a;
  if (held.GetType() != b2_dynamicBody || held.IsAwake()) return;
  contact->SetEnabled(false);
  underRiders.push_back(&held);
}

// The library sweeps every contact between a kinematic body and an awake dynamic one for the time
// of impact, as if the kinematic body were a fast shot, and rescans the whole world's contacts for
// each impact that it resolves. One that the solver has just resolved needs no sweep: the two
// already touch, and a kinematic body is not thrown back. Left in, a kinematic body that is moved
// through a heap costs more than the rest of the step together. Only the continuous pass is
// skipped: the contact is enabled again once the step is over.
void ContactTracker::PostSolve(b2Contact* contact, const b2ContactImpulse*) {
  const b2Body &a = *contact->GetFixtureA()->GetBody(), &b = *contact->GetFixtureB()->GetBody();
  auto isKinematic = [](const b2Body& body) { return body.GetType() == b2_kinematicBody; };
  auto isOrdinary = [](const b2Body& body) {
    return body.GetType() == b2_dynamicBody && !body.IsBullet();
  };
  if (!(isKinematic(a) && isOrdinary(b)) && !(isKinematic(b) && isOrdinary(a))) return;
  contact->SetEnabled(false);
  unswept_.push_back(contact);
}

void ContactTracker::endOfStep() {
  for (b2Contact* contact : unswept_) contact->SetEnabled(true);
  unswept_.clear();
}

template <class IsOver>
void ContactTracker::endOverlapsIf(IsOver isOver) {
  std::erase_if(overlapOrder_, [&](const auto& entry) {
    if (!isOver(*entry.second)) return false;
    notices_.push_back({entry.second, false});
    overlapping_.erase(entry.first);
    return true;
  });
}

void ContactTracker::endStaleOverlaps() {
  endOverlapsIf([](const Touch& touch) { return !touch.isCurrent(); });
}

void ContactTracker::sweepTriggers(const PhysicsWorld& world) {
  ++sweeps_;
  endStaleOverlaps();
  for (Collider* trigger : triggers_) sweep(world, *trigger);
  endOverlapsIf([this](const Touch& touch) { return touch.lastSweep != sweeps_; });
}

void ContactTracker::sweep(const PhysicsWorld& world, Collider& trigger) {
  if (layers().metBy(trigger.layer_) == LayerMask()) return;
  const Body& body = *trigger.body();
  bool flew =
      body.lastStep_ == gameClock().physicsSteps() && glm::length(body.stepMove_) > kShortestSweep;
  b2Vec2 move = toMetres(flew ? body.stepMove_ : vec2(0));
  const b2Transform& end = body.native_->GetTransform();
  bool listens = isHeard(trigger);

  std::vector<std::pair<float, Collider*>> hits;
  for (const b2Fixture* piece : trigger.fixtures_) {
    b2AABB area;
    piece->GetShape()->ComputeAABB(&area, end, 0);
    area.Combine({area.lowerBound - move, area.upperBound - move});
    world.forEachFixtureIn(area, [&](b2Fixture& fixture) {
      if (isStandIn(fixture)) return;
      Collider& other = colliderOf(fixture);
      if (other.body() == &body || !meet(trigger, other) || (!listens && !isHeard(other))) return;
      if (body.kind() == BodyKind::Static && other.body()->kind() == BodyKind::Static) return;
      if (auto when = firstTouch(*piece->GetShape(), end, move, fixture))
        hits.emplace_back(*when, &other);
    });
  }
  if (flew) std::ranges::stable_sort(hits, {}, [](const auto& hit) { return hit.first; });
  for (auto [when, other] : hits) noteOverlap(trigger, *other, toUnits(move) * (1 - when));
}

void ContactTracker::noteOverlap(Collider& trigger, Collider& other, vec2 overshoot) {
  uint64_t key = keyOf(trigger, other);
  std::shared_ptr<Touch>& touch = overlapping_[key];
  if (!touch) {
    touch = std::make_shared<Touch>(trigger, other);
    touch->isTrigger = true;
    touch->overshoot = overshoot;
    overlapOrder_.emplace_back(key, touch);
    notices_.push_back({touch, true});
  }
  touch->lastSweep = sweeps_;
}

void ContactTracker::deliver() {
  endStaleOverlaps();
  // By index and by value: hooks end further contacts.
  for (size_t i = 0; i < notices_.size(); ++i) {
    Notice notice = std::move(notices_[i]);
    for (int side : {0, 1}) (notice.begins ? tellBegin : tellEnd)(*notice.touch, side);
  }
  notices_.clear();
}

void ContactTracker::tellBegin(Touch& touch, int side) {
  Touch::Side& own = touch.sides[side];
  Collider *self = own.collider.get(), *other = touch.sides[1 - side].collider.get();
  if (!self || !other || self->life_ != own.life) return;
  Object& carrier = self->body()->object();

  // A shot is shown to its hooks where it struck, not a whole step further on.
  bool rewound = side == 0 && touch.overshoot != vec2(0) && !self->body()->movedByCode_;
  if (rewound)
    carrier.setSimulatedPose(carrier.position() - touch.overshoot, carrier.angle(), vec2(0), 0);
  vec2 struckAt = carrier.position();

  float sign = side == 0 ? 1 : -1;
  Contact contact{*self, *other, touch.point, touch.normal * sign, touch.relativeVelocity * sign};
  own.told = {&self->object(), &carrier == &self->object() ? nullptr : &carrier};
  for (Handle<Object>& listener : own.told) {
    if (listener && !listener->isActive()) listener = nullptr;
    for (size_t i = 0; listener && i < listener->components().size(); ++i) {
      Component& component = *listener->components()[i];
      if (component.type().hooks & kContactHook && component.isEnabled())
        guarded([&] {
          touch.isTrigger ? component.onTriggerEnter(*other) : component.onContact(contact);
        });
    }
  }
  if (rewound && self->life_ == own.life && carrier.position() == struckAt) {
    vec2 move = self->body()->stepMove_;
    carrier.setSimulatedPose(self->body()->position_, carrier.angle(), move, 0);
  }
}

void ContactTracker::tellEnd(Touch& touch, int side) {
  Collider* other = touch.sides[1 - side].collider.get();
  if (!other) return;
  for (Handle<Object> listener : touch.sides[side].told) {
    if (!listener || !listener->hasHook(kContactEndHook)) continue;
    for (size_t i = 0; i < listener->components().size(); ++i) {
      Component& component = *listener->components()[i];
      if (component.type().hooks & kContactEndHook && component.isEnabled())
        guarded([&] {
          touch.isTrigger ? component.onTriggerExit(*other) : component.onContactEnd(*other);
        });
    }
  }
}

}  // namespace engine
