/*
 * Takes objects from the pool, puts them under the effect or skill-object holder, and switches
 * them on last, once they are placed.
 */
#include "core/Spawn.h"

#include "core/MainGame.h"

namespace Vornak::Quenlor {

namespace {

Object& Spawn(const Template* prefab, Object& holder, const Placement& placement) {
  Object& object = PoolMgr::SpawnPool(prefab);
  object.setParent(holder, Keep::Local);
  object.setPosition(vec3(placement.position, 0));
  // Tests whether an angle was given, not its value: an angle of 0 is applied, while a missing one
  // keeps what the object's last use left.
  if (placement.angle) object.setAngle(*placement.angle);
  if (placement.scale) object.setLocalScale(*placement.scale);
  object.setActive(true);
  return object;
}

}  // namespace

Object* SpawnEffect(const Template* prefab, const Placement& placement) {
  return prefab ? &Spawn(prefab, *PoolMgr::instance->effectHolder, placement) : nullptr;
}

Object* SpawnEffect(PrefabsEffectName name, const Placement& placement) {
  return SpawnEffect(PoolMgr::GetEffectPrefabs(name), placement);
}

Object* ShowEffect(PrefabsEffectName name, const Placement& placement) {
  // The setting is asked first, so with effects off nothing leaves the pool.
  return MainGame::effectIsOn() ? SpawnEffect(name, placement) : nullptr;
}

Object& SpawnSkillObject(PrefabsSkillName name, const Placement& placement) {
  return Spawn(PoolMgr::GetSkillPrefabs(name), *PoolMgr::instance->skillObjHolder, placement);
}

}  // namespace Vornak::Quenlor
