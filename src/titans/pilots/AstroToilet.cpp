/*
 * Steers three cannon hands as one group and fires them in volleys. AttackWithJoystick moves the
 * first hand, clamps it to the side the pilot faces and sets the other two by offsets taken in
 * onCreate, then asks SpawnBullet for a volley, which its own timer may refuse.
 */
#include "titans/pilots/AstroToilet.h"

#include "core/Audio.h"
#include "core/PoolMgr.h"
#include "titans/TitanControls.h"
#include "titans/pilots/AstroPartBase.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(AstroToilet);

void AstroToilet::onCreate() {
  AstroPilot::onCreate();
  Object& self = object();
  handMove1 = self.child("handMove1");
  handMove2 = self.child("handMove2");
  handMove3 = self.child("handMove3");
  handMove2BaseHandMove1 = handMove2->position() - handMove1->position();
  handMove3BaseHandMove1 = handMove3->position() - handMove1->position();
  spawnBullet1 = self.child("spawnBullet1");
  spawnBullet2 = self.child("spawnBullet2");
  spawnBullet3 = self.child("spawnBullet3");
  for (AstroPartBase* part : self.getInChildren<AstroPartBase>()) part->AstroToilet = this;
}

void AstroToilet::AttackWithJoystick() {
  vec2 d = attackJoystick->direction();
  if (TitanStick::AtRest(d)) return;
  SteerHandTarget(*handMove1, d);
  // The cannons never turn back across the chest.
  float shoulder = handMoveFromCenter->position().x;
  vec2 hand = handMove1->position();
  // Facing right with the shoulder at x = 10, a hand steered to 12 is put at 14; facing left the
  // bound is 6.
  if (directionIsRight && hand.x < shoulder + 4) hand.x = shoulder + 4;
  if (!directionIsRight && hand.x > shoulder - 4) hand.x = shoulder - 4;
  handMove1->setPosition(vec3(hand, 0));
  handMove2->setPosition(vec3(hand + handMove2BaseHandMove1, 0));
  handMove3->setPosition(vec3(hand + handMove3BaseHandMove1, 0));
  SpawnBullet();
}

void AstroToilet::SpawnBullet() {
  if (gameTime() < lastTimeSpawnBullet + kVolleyInterval) return;
  lastTimeSpawnBullet = gameTime();
  // All three leave along the first muzzle.
  quat rotation = spawnBullet1->rotation();
  for (const Handle<Object>& muzzle : {spawnBullet1, spawnBullet2, spawnBullet3}) {
    Object& shot =
        PoolMgr::SpawnPool(PoolMgr::GetSkillPrefabs(PrefabsSkillName::AstroToiletBullet));
    // Reparenting keeps the local values, so the world position and rotation have to be set
    // afterwards, and the shot is activated last, once it is in place.
    shot.setParent(PoolMgr::instance->skillObjHolder, Keep::Local);
    shot.setPosition(vec3(muzzle->position(), 0));
    shot.setRotation(rotation);
    shot.setActive(true);
  }
  Audio::instance->PlaySound(audioEnum::AstroToiletShoot);
}

}  // namespace Vornak::Quenlor
