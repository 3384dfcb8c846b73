/*
 * Launches a pooled bullet, counts down its life and ends it on contact. SetStart renews the life
 * time and the hit flag, so it must run at each reuse; PiercingBullet puts off the end until its
 * hits are used up.
 */
#include "weapons/BulletBase.h"

#include "core/PoolMgr.h"
#include "core/Spawn.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

void BulletBase::InitComponents() {
  rb2 = object().require<Body>();
  mainSprite = object().find<SpriteRenderer>("mainSprite");
}

void BulletBase::SetStart(vec2 spawnPos, vec2 direction, float multiplySpeed) {
  /// Degrees either side of the aim, drawn for each bullet.
  constexpr float kSpread = 1.7f;
  remainLifeTime = lifeTime;
  isHit = false;
  vec2 heading = rotated(direction, rng().between(-kSpread, kSpread));
  object().setPosition(vec3(spawnPos, 0));
  // The bullet flies along its up axis, hence the quarter turn: a heading of 0 degrees gives an
  // angle of -90.
  object().setAngle(angleOf(heading) - 90);
  rb2->setVelocity(heading * speed * multiplySpeed);
}

void BulletBase::onFrame() {
  remainLifeTime -= deltaTime();
  if (remainLifeTime < 0) DisableBullet();
}

void BulletBase::onTriggerEnter(Collider& other) {
  if (!isHit) OnHit(other);
}

void BulletBase::OnHit(Collider&) {
  isHit = true;
  DisableBullet();
}

void BulletBase::DisableBullet() { PoolMgr::Despawn(object()); }

void PiercingBullet::InitComponents() {
  BulletBase::InitComponents();
  damePosition = object().child("damePosition");
}

void PiercingBullet::OnHit(Collider& other) {
  // With remainHit at 2, the first contact leaves 1 and the second leaves 0 and ends the bullet;
  // that last contact still does its damage below.
  if (--remainHit <= 0) BulletBase::OnHit(other);
  if (auto* target = other.object().get<ObjBase>()) {
    target->Damage(dame);
    target->IAddVelocityForce(object().right() * 150.f);
  }
  ShowEffect(PrefabsEffectName::DirtByBulletHitBuilding,
             {damePosition->position(), object().angle()});
}

}  // namespace Vornak::Quenlor
