#include "engine/physics/PhysicsWorld.h"

#include <chrono>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/physics/Joint.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8, kPositionIterations = 3;
constexpr float kSubStep = kPhysicsStep / kSubSteps;

// Visits what still exists, including what is added meanwhile, and empties the list.
template <class T, class Visit>
void drain(std::vector<Handle<T>>& list, Visit visit) {
  for (size_t i = 0; i < list.size(); ++i)
    if (T* item = list[i].get()) visit(*item);
  list.clear();
}

// The bodies that press on or are joined to `first`, at any remove, and are not yet `seen`.
std::vector<b2Body*> heapAround(b2Body* first, std::unordered_set<b2Body*>& seen) {
  std::vector<b2Body*> heap;
  auto add = [&](b2Body* body) {
    if (body->GetType() != b2_staticBody && !bodyOf(*body)->isRider() && seen.insert(body).second)
      heap.push_back(body);
  };
  add(first);
  for (size_t i = 0; i < heap.size(); ++i) {
    for (b2ContactEdge* edge = heap[i]->GetContactList(); edge; edge = edge->next)
      if (edge->contact->IsTouching()) add(edge->other);
    for (b2JointEdge* edge = heap[i]->GetJointList(); edge; edge = edge->next) add(edge->other);
  }
  return heap;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : native(toMetres(kGravity)) {
  native.SetAutoClearForces(false);
  native.SetContactFilter(&contacts);
  native.SetContactListener(&contacts);
}

void PhysicsWorld::followSoon(Body& body) {
  if (!std::exchange(body.movedByCode_, true)) moved_.emplace_back(body);
}

void PhysicsWorld::weighSoon(Body& body) {
  if (!std::exchange(body.massIsStale_, true)) unweighed_.emplace_back(body);
}

void PhysicsWorld::buildSoon(Joint& joint) { staleJoints_.emplace_back(joint); }

void PhysicsWorld::writeBackSoon(Body& body) {
  if (!std::exchange(body.awaitsWriteBack_, true)) toWriteBack_.push_back(&body);
}

void PhysicsWorld::dropWriteBack(Body& body) {
  if (std::exchange(body.awaitsWriteBack_, false)) std::erase(toWriteBack_, &body);
}

void PhysicsWorld::reportBroken(Joint& joint) { brokenJoints_.emplace_back(joint); }

void PhysicsWorld::catchUp() {
  // First, so that no stand-in outlives the colliders it copies into a search for contacts.
  dropStaleStandIns();
  drain(moved_, [](Body& body) {
    body.movedByCode_ = false;
    if (body.native_) body.followObject();
  });
  drain(staleColliders_, [](Collider& collider) { collider.build(); });
  drain(unweighed_, [](Body& body) { body.applyMass(); });
  drain(staleJoints_, [](Joint& joint) { joint.build(); });
  if (sleepers_.empty()) return;

  // A step of no length records what touches what, so that losing a support wakes its load.
  native.Step(0, 1, 1);
  contacts.endOfStep();
  drain(sleepers_, [](Body& body) {
    if (std::exchange(body.aboutToSleep_, false) && body.native_) body.native_->SetAwake(false);
  });
}

void PhysicsWorld::step() {
  catchUp();
  for (int i = 0; i < kSubSteps; ++i) {
    noteSleepersUnderRiders();
    auto start = std::chrono::steady_clock::now();
    native.Step(kSubStep, kVelocityIterations, kPositionIterations);
    contacts.endOfStep();
    solverSeconds +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    breakOverloadedJoints();  // Reaction forces cover only the latest sub-step.
    placeStandIns();
    dropStaleStandIns();
  }
  native.ClearForces();
  writeBack();
  restStillBodies();
  catchUp();
  contacts.sweepTriggers(*this);
  deliver();
}

void PhysicsWorld::breakOverloadedJoints() {
  for (b2Joint* next = native.GetJointList(); next;) {
    b2Joint* held = std::exchange(next, next->GetNext());
    if (!held->GetBodyB()->IsAwake()) continue;
    auto& joint = *reinterpret_cast<Joint*>(held->GetUserData().pointer);
    if (joint.isOverloaded(1 / kSubStep)) joint.snap();
  }
}

void PhysicsWorld::writeBack() {
  for (b2Body* moving = native.GetBodyList(); moving; moving = moving->GetNext()) {
    if (!moving->IsAwake() || moving->GetType() == b2_staticBody) continue;
    auto& body = *bodyOf(*moving);
    bool isParked = moving->GetType() == b2_kinematicBody && moving->GetAngularVelocity() == 0 &&
                    moving->GetLinearVelocity() == b2Vec2_zero;
    if (!isParked) writeBackSoon(body);
  }
  // Parents first. Moving one adds the bodies below it, which must keep their own places.
  std::ranges::stable_sort(toWriteBack_, {}, [](const Body* body) { return body->depth_; });
  for (size_t i = 0; i < toWriteBack_.size(); ++i) {
    toWriteBack_[i]->awaitsWriteBack_ = false;
    toWriteBack_[i]->moveObject();
  }
  toWriteBack_.clear();
}

// The library keeps a whole heap awake for as long as any two blocks in it are wedged into each
// other, however still it lies.
void PhysicsWorld::restStillBodies() {
  constexpr float kCreep = 0.5f / kUnitsPerMetre;
  constexpr float kPatience = 4 * b2_timeToSleep;
  constexpr uint32_t kStepsBetweenLooks = 25;
  std::vector<b2Body*> still;
  for (b2Body* awake = native.GetBodyList(); awake; awake = awake->GetNext()) {
    if (!awake->IsAwake() || awake->GetType() == b2_staticBody) continue;
    Body& body = *bodyOf(*awake);
    if (body.rider_) continue;
    float speed = awake->GetLinearVelocity().Length();
    if (speed < kCreep) body.damp(1 / (1 + body.restDamping_ * kPhysicsStep), 1);
    bool isStill = speed < b2_linearSleepTolerance &&
                   std::abs(awake->GetAngularVelocity()) < b2_angularSleepTolerance;
    body.stillFor_ = isStill && body.canSleep_ ? body.stillFor_ + kPhysicsStep : 0;
    if (body.stillFor_ > kPatience) still.push_back(awake);
  }
  if (gameClock().physicsSteps() % kStepsBetweenLooks != 0) return;

  std::unordered_set<b2Body*> seen;
  for (b2Body* first : still) {
    std::vector<b2Body*> heap = heapAround(first, seen);
    if (!std::ranges::all_of(heap, [&](b2Body* b) { return bodyOf(*b)->stillFor_ > kPatience; }))
      continue;
    for (b2Body* member : heap) {
      member->SetAwake(false);
      for (b2ContactEdge* edge = member->GetContactList(); edge; edge = edge->next)
        if (const Body* other = bodyOf(*edge->other);
            other && other->rider_ && edge->contact->IsTouching())
          standIn(*member);
    }
  }
}

void PhysicsWorld::standIn(b2Body& held) {
  if (!heldByStandIns_.insert(&held).second) return;
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position = held.GetPosition();
  def.angle = held.GetAngle();
  StandIn copy{&held, *bodyOf(held), {}, native.CreateBody(&def), gameClock().physicsSteps()};
  for (b2Fixture* piece = held.GetFixtureList(); piece; piece = piece->GetNext()) {
    if (piece->IsSensor()) continue;
    b2FixtureDef like;
    like.shape = piece->GetShape();
    like.friction = piece->GetFriction();
    like.restitution = piece->GetRestitution();
    like.restitutionThreshold = piece->GetRestitutionThreshold();
    like.userData = piece->GetUserData();
    copy.native->CreateFixture(&like);
    copy.colliders.emplace_back(colliderOf(*piece));
  }
  standIns_.push_back(std::move(copy));
}

// A rider that the library wakes in mid-step, through a joint to one that is awake, would take
// along what it touches by a contact that it last saw before that fell asleep. So whoever is
// joined to an awake rider is woken before the step, and its contacts are seen to.
void PhysicsWorld::noteSleepersUnderRiders() {
  auto isRider = [](const b2Body& body) {
    return body.GetType() == b2_dynamicBody && bodyOf(body) && bodyOf(body)->rider_;
  };
  std::vector<b2Body*> riders;
  for (b2Body* body = native.GetBodyList(); body; body = body->GetNext())
    if (body->IsAwake() && isRider(*body)) riders.push_back(body);
  for (size_t i = 0; i < riders.size(); ++i)
    for (b2JointEdge* edge = riders[i]->GetJointList(); edge; edge = edge->next)
      if (!edge->other->IsAwake() && isRider(*edge->other)) {
        edge->other->SetAwake(true);
        riders.push_back(edge->other);
      }

  std::vector<b2Body*>& asleep = contacts.asleepUnderRiders;
  asleep.clear();
  for (b2Body* rider : riders)
    for (b2ContactEdge* edge = rider->GetContactList(); edge; edge = edge->next)
      if (edge->other->GetType() == b2_dynamicBody && !edge->other->IsAwake())
        asleep.push_back(edge->other);
  std::ranges::sort(asleep);
}

void PhysicsWorld::placeStandIns() {
  for (b2Body* held : contacts.underRiders) standIn(*held);
  contacts.underRiders.clear();
}

// A stand-in goes as soon as what it stands for wakes, moves or goes, so that nothing but a rider
// ever meets it; and once no rider has touched it for a while.
void PhysicsWorld::dropStaleStandIns() {
  constexpr uint32_t kStepsUntouched = 25;
  uint32_t now = gameClock().physicsSteps();
  std::erase_if(standIns_, [&](StandIn& copy) {
    const b2Body* held = copy.held;
    for (b2ContactEdge* edge = copy.native->GetContactList(); edge; edge = edge->next)
      if (edge->contact->IsTouching()) copy.lastTouched = now;
    auto hasMoved = [&] {
      const b2Transform &was = copy.native->GetTransform(), &is = held->GetTransform();
      return was.p != is.p || was.q.s != is.q.s || was.q.c != is.q.c;
    };
    bool stale = !copy.of || copy.of->native_ != held || held->IsAwake() || hasMoved() ||
                 !std::ranges::all_of(copy.colliders, [](auto& c) { return bool(c); }) ||
                 now - copy.lastTouched > kStepsUntouched;
    if (stale) {
      native.DestroyBody(copy.native);
      heldByStandIns_.erase(held);
    }
    return stale;
  });
}

void PhysicsWorld::deliver() {
  auto start = std::chrono::steady_clock::now();
  for (Handle<Joint> joint : std::exchange(brokenJoints_, {})) {
    if (!joint) continue;
    joint->setEnabled(false);
    joint->destroy();
    Object& object = joint->object();
    for (size_t i = 0; i < object.components().size(); ++i)
      if (Component& component = *object.components()[i]; component.isActive())
        guarded([&] { component.onJointBreak(*joint); });
  }
  contacts.deliver();
  contactSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace engine
