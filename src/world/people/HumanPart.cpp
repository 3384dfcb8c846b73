/*
 * Links the pieces of a person to their HumanControl: damage, a broken hinge or being switched off
 * is passed up to it, while a severed piece acts on its own. Joints, not parentage, decide what a
 * severed piece takes along when it is teleported. Feet keep a list of the colliders they touch,
 * from which their footing is read.
 */
#include "world/people/HumanPart.h"

#include "core/PellFunction.h"
#include "engine/physics/Forces.h"
#include "world/people/HumanControl.h"

namespace Vornak::Quenlor {

/// The person's root, by which the player drags it.
class HumanHead : public HumanPart, public IClickableToMoveBlock {
 public:
  void IOnSelecting() override {}
  void IOnDraging(vec2 deltaPos) override {
    object().translate(deltaPos);
    if (std::exchange(dragInFirstTime, false)) humanControl->OutCage();
  }
  void IOnEndSelecting() override {}

 private:
  bool dragInFirstTime = true;
};

REGISTER_COMPONENT(HumanPart);
REGISTER_COMPONENT(HumanHead);
REGISTER_COMPONENT(FootPart);

void HumanPart::read(Fields& fields) {
  ObjBase::read(fields);
  fields.require("bodyType", bodyType);
}

void HumanPart::onCreate() {
  ObjBase::onCreate();
  hj2 = object().get<HingeJoint>();
  originalPosition = object().localPosition();
}

void HumanPart::onDisable() {
  ObjBase::onDisable();
  if (humanControl) humanControl->NoteLostPart();
}

// The head is spared because it is the person's root, and switching it off would take the whole
// person along. Any other part switched off here reports its loss a second time through onDisable.
void HumanPart::onJointBreak(Joint&) {
  if (humanControl) humanControl->NoteLostPart();
  if (bodyType != BodyType::head && PellFunction::GetRandom(50)) object().setActive(false);
}

void HumanPart::Damage(float dame) {
  ObjBase::Damage(dame);
  if (!humanControl) return;
  humanControl->Damage(dame);
  humanControl->CreateBloodEffect(object().position());
  humanControl->OutCage();
}

void HumanPart::IDamageByFire(float dame) { ObjBase::IDamageByFire(6 * dame); }

void HumanPart::ITeleport(vec2 pos) {
  if (!isSevered) {
    humanControl->Teleport(pos);
    return;
  }
  // Taken before the loop, since this object is the first to be moved; one shared jump keeps the
  // joined pieces at their distances.
  vec2 jump = pos - object().position();
  for (Object* joined : JoinedObjects()) joined->translate(jump);
}

void HumanPart::FlipHingeJoint() {
  if (hj2) hj2->setLimits({-hj2->limits().min, -hj2->limits().max});
}

void HumanPart::ResetPose() {
  // The head's place is the person's place in the map.
  if (bodyType != BodyType::head) object().setLocalPosition(originalPosition);
  object().setLocalAngle(0);
}

std::vector<Object*> HumanPart::JoinedObjects() const {
  std::vector<Object*> joined{&object()};
  // An index, not an iterator, because push_back may move the storage during the walk. With A
  // hinged to B and B to C, A finds B, then B finds C.
  for (size_t i = 0; i < joined.size(); ++i)
    for (Joint* joint : joined[i]->require<Body>().joints())
      for (Object* end : {&joint->object(), &joint->connectedBody()->object()})
        if (end->isActive() && std::ranges::find(joined, end) == joined.end())
          joined.push_back(end);
  return joined;
}

void HumanPart::Sever() {
  isSevered = true;
  if (auto* muscle = object().get<ConstantForce>()) muscle->setEnabled(false);
  // Beside the person instead of below it, so moving the person no longer carries it.
  object().setParent(humanControl->object().parent());
}

bool FootPart::StandsOnMovingBody() const {
  return !IsSevered() && std::ranges::any_of(touching, [](Handle<Collider> under) {
    Body* body = under ? under->body() : nullptr;
    return body && body->kind() == BodyKind::Dynamic && !body->isRider() && body->isAwake();
  });
}

// What has gone tells no end, and reads as none.
void FootPart::onContact(const Contact& contact) {
  std::erase_if(touching, [](Handle<Collider> other) { return !other; });
  touching.emplace_back(contact.other);
}

void FootPart::onContactEnd(Collider& other) {
  // One end removes one entry, so a collider listed twice still counts until its second end.
  if (auto ended = std::ranges::find(touching, &other); ended != touching.end())
    touching.erase(ended);
}

}  // namespace Vornak::Quenlor
