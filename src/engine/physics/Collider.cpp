/*
 * Turns a collider's shape into fixtures on the nearest body at or above its object. Changes only
 * mark the collider stale and queue it with the world; `build` later finds the body, maps the
 * shape into its frame through the subclass's `pieces`, and creates the fixtures or edits them in
 * place. `release` destroys them and must run while the body still has its native one.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Absorbs the rounding in a recomputed map, so that a collider that keeps its place on its body is
// not reshaped.
bool nearlyEqual(const Affine& a, const Affine& b) {
  return glm::distance(a.x, b.x) + glm::distance(a.y, b.y) < 1e-4f &&
         glm::distance(a.origin, b.origin) < 2e-3f;
}

Collider::Piece mapped(const Polygon& points, const Affine& map) {
  Collider::Piece piece{points};
  for (vec2& point : piece.points) point = map(point);
  return piece;
}

}  // namespace

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(PolygonCollider);
REGISTER_COMPONENT(ColliderFamily);

void Collider::read(Fields& fields) {
  fields.read("offset", offset_);
  fields.read("friction", friction_);
  fields.read("bounce", bounce_);
  fields.read("trigger", trigger_);
  if (friction_ < 0) throw ContentError("friction: cannot be negative");
}

void Collider::onEnterWorld() {
  present_ = true;
  invalidate();
}

void Collider::onLeaveWorld() {
  // Cleared first, so that a build still queued does nothing.
  present_ = false;
  attachTo(nullptr);
}

void Collider::onMoved(const Object* simulated) {
  // Simulation moves the body and its colliders together, which leaves the map between them as it
  // was.
  if (!simulated) invalidate();
}

void Collider::onParentChanged() {
  if (present_) invalidate();
}

void Collider::onLayerChanged() {
  // `meet` reads this copy, so it must be current before the fixtures are filtered again.
  layer_ = object().layer();
  for (b2Fixture* fixture : fixtures_) fixture->Refilter();
  if (body_) body_->wake();
}

void Collider::setTrigger(bool trigger) {
  if (trigger == trigger_) return;
  // Must come before the flag changes, since `release` uses the old value to take a trigger off
  // the list. Fixtures then get the new kind when they are created.
  release();
  trigger_ = trigger;
  invalidate();
}

void Collider::setOffset(vec2 offset) {
  offset_ = offset;
  reshape();
}

void Collider::reshape() {
  // A new size or radius does not show in the map to the body, so without this flag `build` would
  // see nothing to do.
  shapeChanged_ = true;
  invalidate();
}

void Collider::invalidate() {
  // Queued at most once, until `build` clears the flag.
  if (present_ && !std::exchange(stale_, true)) physics().world().buildSoon(*this);
}

Rect Collider::bounds() {
  physics().world().catchUp();
  if (fixtures_.empty()) return {object().position(), object().position()};
  Rect all = Rect::empty();
  for (const b2Fixture* fixture : fixtures_) {
    b2AABB box;
    fixture->GetShape()->ComputeAABB(&box, fixture->GetBody()->GetTransform(), 0);
    all.include(toUnits(box.lowerBound));
    all.include(toUnits(box.upperBound));
  }
  return all;
}

void Collider::attachTo(Body* body) {
  if (body == body_) return;
  // The fixtures belong to the old body and have to go before `body_` changes.
  release();
  if (body_) std::erase(body_->colliders_, this);
  body_ = body;
  if (body_) body_->colliders_.push_back(this);
}

void Collider::release() {
  if (fixtures_.empty()) return;
  // Touches that remember the old number are no longer current, even if this collider is built
  // again.
  ++life_;
  for (b2Fixture* fixture : fixtures_) body_->native_->DestroyFixture(fixture);
  fixtures_.clear();
  physics().world().weighSoon(*body_);
  if (trigger_) physics().world().contacts.removeTrigger(*this);
}

void Collider::build() {
  stale_ = false;
  if (!present_) return;
  Body* body = object().getInParents<Body>();
  attachTo(body ? body : &object().add<Body>([](Body& made) { made.kind_ = BodyKind::Static; }));
  // The body invalidates its colliders when it enters the world, which brings this one back here.
  if (!body_->native_) return;

  const Object& carrier = body_->object();
  // From the offset frame to the world, then into the body's frame, which has no scale: scale and
  // mirroring end up in the points. At scale 2 on the body's own unrotated object, an offset of
  // (1, 0) lands at (2, 0).
  Affine toBody = Affine::rigid(carrier.position(), carrier.angle()).inverse() *
                  object().transform() * Affine{.origin = offset_};
  bool changed = std::exchange(shapeChanged_, false) || !nearlyEqual(toBody, toBody_);
  if (!fixtures_.empty() && !changed) return;
  // Stored only on a rebuild, so small drifts add up against the last built map instead of
  // slipping by one at a time.
  toBody_ = toBody;
  std::vector<Piece> shape = pieces(toBody);
  physics().world().weighSoon(*body_);

  if (fixtures_.empty()) {
    layer_ = object().layer();
    auto* family = object().getInParents<ColliderFamily>();
    family_ = family ? &family->object() : nullptr;
    for (const Piece& piece : shape) fixtures_.push_back(createFixture(piece));
    if (trigger_) physics().world().contacts.addTrigger(*this);
    return;
  }
  // In place, so that a collider that grows or is mirrored keeps its contacts.
  for (size_t i = 0; i < fixtures_.size(); ++i) NativeShape(shape[i]).copyTo(*fixtures_[i]);
  // Setting the same pose makes the library refresh the fixtures' boxes in its broad phase, which
  // editing a shape does not do.
  body_->native_->SetTransform(body_->native_->GetPosition(), body_->native_->GetAngle());
  body_->wake();
}

b2Fixture* Collider::createFixture(const Piece& piece) {
  NativeShape shape(piece);
  // Density stays at zero, since `applyMass` sets the mass. The library copies the shape, so the
  // local one may go.
  b2FixtureDef def;
  def.shape = &shape.get();
  def.friction = friction_;
  def.restitution = bounce_;
  def.restitutionThreshold = 2 / kUnitsPerMetre;
  def.isSensor = trigger_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  return body_->native_->CreateFixture(&def);
}

void Collider::replacePieces(size_t first, size_t count, const std::vector<Piece>& with) {
  if (fixtures_.empty()) return;
  auto run = fixtures_.begin() + ptrdiff_t(first);
  for (b2Fixture* fixture : std::span(run, count)) body_->native_->DestroyFixture(fixture);
  run = fixtures_.erase(run, run + ptrdiff_t(count));
  // Keeps fixtures in the order of the pieces: replacing B in A, B, C by D and E gives A, D, E, C.
  for (const Piece& piece : with) run = fixtures_.insert(run, createFixture(piece)) + 1;
}

void BoxCollider::read(Fields& fields) {
  Collider::read(fields);
  fields.require("size", size_);
}

void BoxCollider::setSize(vec2 size) {
  size_ = size;
  reshape();
}

std::vector<Collider::Piece> BoxCollider::pieces(const Affine& toBody) const {
  vec2 stretch = glm::max(vec2(glm::length(toBody.x), glm::length(toBody.y)), 1e-4f);
  vec2 half = glm::abs(size_) / 2.f;
  // The skin is a length in the body's frame, so it is divided by the stretch that the map applies
  // afterwards. A thin box keeps at least half its size.
  if (!isTrigger()) half = glm::max(half - kSkin / stretch, half / 2.f);
  return {mapped(cornersOf({-half, half}), toBody)};
}

void CircleCollider::read(Fields& fields) {
  Collider::read(fields);
  fields.require("radius", radius_);
}

void CircleCollider::setRadius(float radius) {
  radius_ = radius;
  reshape();
}

std::vector<Collider::Piece> CircleCollider::pieces(const Affine& toBody) const {
  // One factor scales the radius, so an uneven scale still gives a circle.
  return {Piece{{toBody.origin}, radius_ * toBody.stretch()}};
}

void PolygonCollider::read(Fields& fields) {
  Collider::read(fields);
  fields.require("points", points_);
  if (points_.size() < 3 || points_.size() > b2_maxPolygonVertices)
    throw ContentError("points: expected three to eight");
}

std::vector<Collider::Piece> PolygonCollider::pieces(const Affine& toBody) const {
  Piece piece = mapped(points_, toBody);
  Rect box = boundsOf(piece.points);
  // Brings each side of the bounding box in by the skin, but never below half the size: if the
  // skin were 0.01, a width of 1 would become 0.98.
  vec2 shrink = glm::max(1.f - 2 * kSkin / glm::max(box.size(), 1e-4f), 0.5f);
  for (vec2& point : piece.points) point = box.centre() + (point - box.centre()) * shrink;
  return {piece};
}

}  // namespace engine
