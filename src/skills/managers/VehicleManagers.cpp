/*
 * Answers a tap by taking a vehicle from the pool and handing it the tapped point. The three truck
 * skills differ only in the prefab they ask for and keep no count. Tanks go through a shared
 * counter, which a tap raises and the tank's leaving event lowers.
 */
#include "skills/managers/VehicleManagers.h"

#include "core/PoolMgr.h"
#include "weapons/vehicles/LauncherTruck.h"
#include "weapons/vehicles/Tank.h"

namespace Vornak::Quenlor {

namespace {

/// A truck is placed by its own drive; the manager only hands it the target.
void SendTruck(PrefabsSkillName truck, vec2 target) {
  Object& instance = PoolMgr::SpawnPool(PoolMgr::GetSkillPrefabs(truck));
  instance.setParent(PoolMgr::instance->skillObjHolder);
  instance.require<LauncherTruck>().SpawnTruck(target);
}

}  // namespace

class RocketArtilleryManager : public SkillManagerBase<RocketArtilleryManager> {
  void ReleaseSkill() override { SendTruck(PrefabsSkillName::ArtilleryTruck, Pointer()); }
};
REGISTER_COMPONENT(RocketArtilleryManager);

class Hwasong12Manager : public SkillManagerBase<Hwasong12Manager> {
  void ReleaseSkill() override { SendTruck(PrefabsSkillName::Hwasong12, Pointer()); }
};
REGISTER_COMPONENT(Hwasong12Manager);

class K300PBastionManager : public SkillManagerBase<K300PBastionManager> {
  void ReleaseSkill() override { SendTruck(PrefabsSkillName::K300PBastionTruck, Pointer()); }
};
REGISTER_COMPONENT(K300PBastionManager);

REGISTER_COMPONENT(TankManager);

void TankManager::InitInAwake() {
  // The event belongs to the class Tank, not to one tank, so this single subscription serves them
  // all.
  Tank::onLeaveAfterAttack.add(*this, [] { --*numberOfTank; });
}

void TankManager::ReleaseSkill() {
  // With maxTanks at 10, a count of 9 still lets a tank out; at 10 the tap is dropped.
  if (*numberOfTank > maxTanks - 1) return;
  ++*numberOfTank;
  Object& tank = PoolMgr::SpawnPool(PoolMgr::GetSkillPrefabs(PrefabsSkillName::Tank));
  tank.setActive(true);
  tank.setParent(PoolMgr::instance->skillObjHolder);
  tank.require<Tank>().SpawnTank(Pointer());
}

}  // namespace Vornak::Quenlor
