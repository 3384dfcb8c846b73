/*
 * Finds a bomb's parts and runs its explosion, which ends in the pool; isExplode, cleared on
 * activation, lets ExplodeOnce refuse a repeat.
 */
#include "weapons/BombBase.h"

#include "core/PoolMgr.h"

namespace Vornak::Quenlor {

void BombBase::InitComponents() {
  Object* centre = object().find("explodePhysicsPos");
  bombInfo.explodePhysicsPos = centre ? centre : &object();
  bombInfo.rb2 = object().get<Body>();
  bombInfo.cl2 = object().get<Collider>();
  bombInfo.mainSprite = object().find<SpriteRenderer>("mainSprite");
}

void BombBase::Explode() {
  // Set before the blast, so that an ExplodeOnce call made during it returns false.
  bombInfo.isExplode = true;
  PlayExplodeSound();
  IExplodePhysics();
  IExplodeEffect();
  disableThis();
}

bool BombBase::ExplodeOnce() {
  if (bombInfo.isExplode) return false;
  Explode();
  return true;
}

void BombBase::Despawn() { PoolMgr::Despawn(object(), true); }

}  // namespace Vornak::Quenlor
