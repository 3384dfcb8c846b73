// The transform half of Object.
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

// The same rotation seen in the mirror of a scale's negative axes.
quat mirrored(quat rotation, vec3 scale) {
  // Gives -1 where exactly one of the two axes is negative. For a scale of (-1, 1, 1), y and z
  // change sign and x does not, so a turn of 30 degrees about z becomes one of -30.
  auto sign = [](float a, float b) { return (a < 0) == (b < 0) ? 1.f : -1.f; };
  return {rotation.w, rotation.x * sign(scale.y, scale.z), rotation.y * sign(scale.x, scale.z),
          rotation.z * sign(scale.x, scale.y)};
}

}  // namespace

void Object::computeWorld() const {
  // A flat scale such as (s, s, 0) must not make the basis singular.
  vec3 scale(localScale_.x, localScale_.y, localScale_.z == 0 ? 1 : localScale_.z);
  glm::mat3 basis = glm::mat3_cast(localRotation_);
  // Scales the columns, so the scale acts before the rotation.
  for (int axis = 0; axis < 3; ++axis) basis[axis] *= scale[axis];
  if (parent_) {
    const World& above = parent_->world();
    world_ = {above.basis * basis, above.position + above.basis * localPosition_,
              above.scale * scale, above.rotation * mirrored(localRotation_, above.scale)};
  } else {
    world_ = {basis, localPosition_, scale, localRotation_};
  }
  worldIsStale_ = false;
  // A parent counts its children whose cached world is up to date; moved() takes this back when
  // the child goes stale.
  if (parent_) ++parent_->freshChildren_;
}

void Object::moved(const Object* simulated) {
  // Lowers the parent's count only on the change from fresh to stale, so that two moves without a
  // read in between count once.
  if (!std::exchange(worldIsStale_, true) && parent_) --parent_->freshChildren_;
  // The object that the simulation itself has moved is not told, but its descendants are.
  if (hasHook(kMovedHook) && active_ && simulated != this)
    for (const auto& component : components_)
      if (component->inWorld_) component->onMoved(simulated);
  for (Object* child : children_) {
    // With no fresh child left and no listener below, there is nothing to spoil or tell. Checked
    // before each child, as the call for the previous one may have brought the count to 0.
    if (freshChildren_ == 0 && !listenerBelow_) break;
    child->moved(simulated);
  }
}

bool Object::accepts(bool finite) const {
  if (!finite) logError("{} was given a transform that is not finite", describe());
  return finite;
}

vec3 Object::positionInParent(vec3 position) const {
  if (!parent_) return position;
  const World& above = parent_->world();
  vec3 local = glm::inverse(above.basis) * (position - above.position);
  // Under a parent scaled to nothing, every local position is the same place.
  return isFinite(local) ? local : localPosition_;
}

quat Object::rotationInParent(quat rotation) const {
  if (!parent_) return rotation;
  const World& above = parent_->world();
  // Mirroring twice gives the first rotation back, so this undoes exactly what computeWorld does
  // to a local rotation.
  return mirrored(glm::conjugate(above.rotation) * rotation, above.scale);
}

void Object::setLocalPosition(vec3 position) {
  if (position == localPosition_ || !accepts(isFinite(position))) return;
  localPosition_ = position;
  // A position set directly is a jump: without this, drawnTransform would still rewind it by the
  // last physics move.
  stepMove_ = vec2(0);
  moved();
}

void Object::setLocalRotation(quat rotation) {
  if (rotation == localRotation_ || !accepts(std::isfinite(glm::dot(rotation, rotation)))) return;
  localRotation_ = glm::normalize(rotation);
  stepTurn_ = 0;
  moved();
}

void Object::setLocalScale(vec3 scale) {
  if (scale == localScale_ || !accepts(isFinite(scale))) return;
  localScale_ = scale;
  moved();
}

void Object::resetLocalTransform() {
  setLocalPosition(vec3(0));
  setLocalAngle(0);
  setLocalScale(1);
}

void Object::setPosition(vec3 position) {
  if (accepts(isFinite(position))) setLocalPosition(positionInParent(position));
}

void Object::setRotation(quat rotation) { setLocalRotation(rotationInParent(rotation)); }

void Object::setSimulatedPose(vec2 position, float angle, vec2 move, float turn) {
  // The simulation knows only x and y, so the local depth is kept over the conversion.
  float depth = localPosition_.z;
  localPosition_ = positionInParent({position, parent_ ? parent_->position3().z : 0});
  localPosition_.z = depth;
  localRotation_ = rotationInParent(rotationAboutZ(angle));
  lastStep_ = gameClock().physicsSteps();
  stepMove_ = move;
  stepTurn_ = turn;
  moved(this);
}

Affine Object::transform() const {
  const World& w = world();
  return {vec2(w.basis[0]), vec2(w.basis[1]), vec2(w.position)};
}

Affine Object::drawnTransform() const {
  const Clock& clock = gameClock();
  // The nearest object from here upwards that was posed in the latest physics step; everything
  // below it is rewound along with it. If there is none, the transform is drawn as it is.
  const Object* carrier = this;
  while (carrier && carrier->lastStep_ != clock.physicsSteps()) carrier = carrier->parent_;
  if (!carrier) return transform();

  float lag = clock.stepLag();
  vec2 pivot = carrier->position();
  // Takes back the part of the step that lies ahead of the drawn moment: with a move of (2, 0) and
  // a lag of 0.25, the object is drawn 0.5 short of its position.
  Affine rewind = Affine::rigid(pivot - carrier->stepMove_ * lag, -carrier->stepTurn_ * lag);
  // Makes the turn go about the carrier's position instead of the world's origin.
  rewind.origin -= rewind.vector(pivot);
  return rewind * transform();
}

}  // namespace engine
