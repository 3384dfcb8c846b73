/*
 * Makes a swinging rod strike what it touches, but only while isRotate is set. StartRotate and
 * StopRotate set that flag, onFrame keeps the spin up, and onTriggerEnter turns a touch into an
 * area blow through MeleeHit.
 */
#include "titans/IronStaff.h"

#include "core/Audio.h"
#include "core/PoolMgr.h"
#include "core/TagAndLayer.h"
#include "titans/TitanBase.h"
#include "titans/TitanPart.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(IronStaff);

void IronStaff::read(Fields& fields) { fields.read("rotateForce", rotateForce); }

void IronStaff::onCreate() {
  damagerLayer = TagAndLayer::GetCameraManHammerDamagerLayer();
  damagerPos = &object().child("damagerPos");
  rb2 = object().require<Body>();
  ironStaffTrail = object().find("ironStaffTrail");
  if (ironStaffTrail) ironStaffTrail->setActive(false);
}

void IronStaff::StartRotate() {
  isRotate = true;
  if (ironStaffTrail) ironStaffTrail->setActive(true);
}

void IronStaff::StopRotate() {
  // Nothing brakes the rod here: it keeps its last angular velocity until the physics slows it.
  isRotate = false;
  if (ironStaffTrail) ironStaffTrail->setActive(false);
}

void IronStaff::onFrame() {
  // Set anew each frame, since a collision or the joint can slow the body in between.
  if (isRotate) rb2->setAngularVelocity(rotateForce);
}

void IronStaff::onTriggerEnter(Collider& other) {
  if (!isRotate) return;
  Audio::instance->PlaySound(audioEnum::WukongStaffHit);
  // A blow at 10 s blocks others until 10.25 s. The lowest float as start value lets the first
  // touch through.
  if (gameTime() < lastTimeDamagerTarget + kCoolDown) return;
  lastTimeDamagerTarget = gameTime();
  MeleeHit hit{.damage = kDamage, .push = kPush, .mask = damagerLayer};
  contactCl2 = hit.Strike(damagerPos->position(), object().position3(), [](Collider& found) {
    return found.object().get<TitanPartBase>() != nullptr;
  });
  // The cooldown is already spent here, even when the touched object gets no effect.
  if (!other.object().get<ObjBase>()) return;
  if (const Template* prefab = PoolMgr::GetEffectPrefabs(PrefabsEffectName::WukongStaffHit)) {
    Object& effect = PoolMgr::SpawnPool(prefab);
    effect.setParent(PoolMgr::instance->effectHolder, Keep::Local);
    effect.setPosition(vec3(other.object().position(), 0));
    effect.setLocalScale(vec3(1, 1, 0));
    effect.setActive(true);
  }
}

}  // namespace Vornak::Quenlor
