#include "core/Ground.h"
#include "core/PoolMgr.h"
#include "core/Spawn.h"
#include "skills/managers/VehicleManagers.h"
#include "support/SkillTest.h"
#include "weapons/BulletBase.h"
#include "weapons/vehicles/ArtilleryRocket.h"
#include "weapons/vehicles/HeavyRockets.h"
#include "weapons/vehicles/RocketArtilleryTruck.h"
#include "weapons/vehicles/Tank.h"

namespace Vornak::Quenlor {

namespace {

INSTANTIATE_TEST_SUITE_P(Vehicles, EverySkill,
                         testing::Values(SkillCase{.skill = SkillID::RocketArtillery,
                                                   .seconds = 14},
                                         SkillCase{.skill = SkillID::Hwasong12, .seconds = 18},
                                         SkillCase{.skill = SkillID::K300PBastion, .seconds = 22},
                                         SkillCase{.skill = SkillID::Tank, .seconds = 10}),
                         SkillCaseName);

using MilitaryVehicles = TowersTest;
constexpr float kGround = GroundLayer::GroundSurfaceYPos;
/// The middle of the second tower's roof.
constexpr vec2 kRoof{64, kGround + 23};

int ActiveTanks() {
  int count = 0;
  for (Object* child : PoolMgr::instance->skillObjHolder->children())
    count += child->isActive() && child->get<Tank>();
  return count;
}

TEST_F(MilitaryVehicles, NoMoreThanTenTanksGoOutUntilTheSkillIsChosenAgain) {
  auto sendTank = [this] {
    player().tap({kTarget.x + 4, kTarget.y});
    player().wait(0.2);
  };
  Choose(SkillID::Tank);
  for (int tap = 0; tap < 12; ++tap) sendTank();
  EXPECT_EQ(ActiveTanks(), 10);

  Choose(SkillID::GBU_57);
  Choose(SkillID::Tank);
  sendTank();
  EXPECT_EQ(ActiveTanks(), 11);
  // The ten sent before the choice hide too, and do not make room for more than ten next time.
  ASSERT_TRUE(player().waitUntil([] { return ActiveTanks() == 0; }, 30));
  EXPECT_EQ(*TankManager::numberOfTank, 0);

  Reset();
  Choose(SkillID::GBU_57);
  Choose(SkillID::Tank);
  sendTank();
  EXPECT_EQ(*TankManager::numberOfTank, 1);
  ASSERT_TRUE(player().waitUntil([] { return ActiveTanks() == 0; }, 30));
  EXPECT_EQ(*TankManager::numberOfTank, 0);
}

TEST_F(MilitaryVehicles, ATankShellDealsItsDamage) {
  Object& wreck = SpawnSkillObject(PrefabsSkillName::TankDeadBody, vec2(40, kGround));
  auto& target = wreck.require<ObjBase>();
  Object& shell = SpawnSkillObject(PrefabsSkillName::TankBullet, vec2(0));
  shell.require<BulletBase>().SetStart({20, kGround + 2.3f}, {1, 0}, 1);
  ASSERT_TRUE(player().waitUntil([&] { return !shell.isActive(); }, 0.5));
  EXPECT_EQ(target.health, target.maxHealth - DataBullet::tankBulletDame);
}

TEST_F(MilitaryVehicles, ARocketPassesThroughTheTargetOfItsThrowAndATargetOnTheRailIsLobbed) {
  Object& truck = SpawnSkillObject(PrefabsSkillName::ArtilleryTruck, vec2(24, kGround));
  auto& launcher = truck.require<RocketArtilleryTruck>();
  vec2 rail = truck.child("rocketSpawn").position();

  vec2 lob = launcher.ThrowProjectile(rail);
  EXPECT_TRUE(std::isfinite(lob.x) && std::isfinite(lob.y));
  EXPECT_GT(lob.y, 0);

  vec2 target = rail + vec2(10, 30);
  Object& rocket = PoolMgr::SpawnPool(PoolMgr::GetSkillPrefabs(PrefabsSkillName::ArtilleryRocket));
  rocket.setPosition(rail);
  rocket.setParent(PoolMgr::instance->skillObjHolder);
  rocket.require<RocketArtilleryMissile>().LaunchThis(launcher.ThrowProjectile(target));
  player().wait(glm::distance(rail, target) / RocketArtilleryTruck::throwSpeed);
  EXPECT_THAT(rocket.position(), IsNear(target, 1));
}

TEST_F(MilitaryVehicles, HeavyMissilesClimbTurnAndComeDownOnTheirTarget) {
  struct Flight {
    PrefabsSkillName missile;
    const char* blast;
    float launchHeight;
  };
  for (Flight flight :
       {Flight{PrefabsSkillName::Hwasong12Missile, "Hwasong12MissileExplosion", 22.6f},
        Flight{PrefabsSkillName::K300PBastionMissile, "K300PHitEffect", 8.6f}}) {
    SCOPED_TRACE(flight.blast);
    for (float side : {1, -1}) {
      Reset();
      vec2 start{kRoof.x - side * 116, kGround + flight.launchHeight};
      Object& missile = SpawnSkillObject(flight.missile, {start, 0});
      missile.require<HeavyRocket>().Launch(kRoof);
      ASSERT_TRUE(player().waitUntil([&] { return !FindActive(flight.blast).empty(); }, 9));
      EXPECT_LT(glm::distance(FindActive(flight.blast).front()->position(), kRoof), 10);
    }
  }
}

TEST_F(MilitaryVehicles, AThrownLidGoesBackToThePool) {
  Object& lid = SpawnSkillObject(PrefabsSkillName::K300PBastionLid, vec2(30, 0));
  player().wait(2);
  EXPECT_TRUE(lid.isActive());
  EXPECT_TRUE(player().waitUntil([&] { return !lid.isActive(); }, 3));
}

}  // namespace

}  // namespace Vornak::Quenlor
