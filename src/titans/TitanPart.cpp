/*
 * Links a titan's body parts to the titan: a part passes on damage, teleports and broken joints,
 * and its feet raise and lower one contact count that the titan holds. The link is either set from
 * outside or found by name at creation, and without it a part only looks after itself.
 */
#include "titans/TitanPart.h"

#include "core/PellFunction.h"
#include "titans/TitanBase.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(TitanPartBase);
REGISTER_COMPONENT(TitanFootPartBase);
REGISTER_COMPONENT(TitanPcSwordPart);
REGISTER_COMPONENT(CameraManPart);
REGISTER_COMPONENT(CameraManFootPart);
REGISTER_COMPONENT(SpeakerManPart);
REGISTER_COMPONENT(SpeakerFootPart);
REGISTER_COMPONENT(ClockManPart);
REGISTER_COMPONENT(ClockManFootPart);
REGISTER_COMPONENT(TiviManPart);
REGISTER_COMPONENT(TiviManFootPart);

void TitanPart::read(Fields& fields) {
  ObjBase::read(fields);
  fields.require("bodyType", bodyType);
  fields.read("titan", linkTo_);
}

void TitanPart::onCreate() {
  ObjBase::onCreate();
  hj2 = object().get<HingeJoint>();
  if (linkTo_.empty()) return;
  // The walk starts at the part's own object and ends at the first object of that name, even if it
  // holds no titan.
  for (Object* up = &object(); up; up = up->parent())
    if (up->name == linkTo_) {
      if (auto* titan = up->get<TitanBase>()) titan_ = *titan;
      break;
    }
}

void TitanPart::Damage(float dame) {
  ObjBase::Damage(dame);
  if (!titan_) return;
  titan_->Damage(dame);
  titan_->BloodEffect(object().position());
}

void TitanPart::ITeleport(vec2 pos) {
  if (titan_) titan_->Teleport(pos);
}

void TitanPart::onJointBreak(Joint&) {
  // For a part that dies once this also disables the hinge and calls LetGo, so the titan can be
  // told twice.
  Dead();
  if (bodyType != BodyType::head && PellFunction::GetRandom(10)) object().setActive(false);
  LetGo();
}

void TitanPart::LetGo() {
  if (titan_) titan_->PartCameLoose();
}

void TitanPart::onContact(const Contact&) {
  if (CountsContacts() && !isDead && titan_)
    titan_->totalFootCollision(titan_->totalFootCollision() + 1);
}

void TitanPart::onContactEnd(Collider&) {
  if (CountsContacts() && !isDead && titan_)
    titan_->totalFootCollision(titan_->totalFootCollision() - 1);
}

}  // namespace Vornak::Quenlor
