/*
 * Checks the vehicles and their missiles: how many tanks may be out, where vehicles enter and
 * which way they face, how turrets aim, and whether shells, rockets and heavy missiles reach their
 * targets. Some tests go through the skill with taps, while others take a prefab from the pool and
 * call its launch method directly. The pool hands the same objects out again, so several checks
 * repeat a spawn to show that nothing is left over from the first use. Positions are given
 * relative to the flat ground or to the camera's view at its original size.
 */
#include "core/CameraShake.h"
#include "core/PoolMgr.h"
#include "core/Spawn.h"
#include "engine/render/Graphics.h"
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
constexpr float kGround = -30.88f;  // the flat ground's surface
/// The middle of the second tower's roof.
constexpr vec2 kRoof{64, kGround + 23};

// Wrecks, shells and other skill objects share the same holder, so a child counts only if it is
// active and has a Tank component.
int ActiveTanks() {
  int count = 0;
  for (Object* child : PoolMgr::instance->skillObjHolder->children())
    count += child->isActive() && child->get<Tank>();
  return count;
}

// The counter belongs to the current choice of the skill, not to the tanks in the world. Twelve
// taps give ten tanks, and after choosing again one more may join them, which makes eleven.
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
  // The ten sent before the choice were forgotten by it, and lower the count as they drive back.
  ASSERT_TRUE(player().waitUntil([] { return ActiveTanks() == 0; }, 30));
  // The new choice starts at 0 and its one tank makes 1, then all eleven tanks count down as they
  // leave: 1 - 11 = -10.
  EXPECT_EQ(*TankManager::numberOfTank, -10);

  Reset();
  Choose(SkillID::GBU_57);
  Choose(SkillID::Tank);
  sendTank();
  // Choosing the skill again also clears the negative count. Carried over, it would read -10 + 1 =
  // -9 here.
  EXPECT_EQ(*TankManager::numberOfTank, 1);
  ASSERT_TRUE(player().waitUntil([] { return ActiveTanks() == 0; }, 30));
  EXPECT_EQ(*TankManager::numberOfTank, 0);
}

TEST_F(MilitaryVehicles, ATankShellDealsItsDamage) {
  Object& wreck = SpawnSkillObject(PrefabsSkillName::TankDeadBody, vec2(40, kGround));
  auto& target = wreck.require<ObjBase>();
  Object& shell = SpawnSkillObject(PrefabsSkillName::TankBullet, vec2(0));
  shell.require<BulletBase>().SetStart({20, kGround + 2.3f}, {1, 0}, 1);
  // The shell goes inactive when it hits, so this also limits its flight to half a second.
  ASSERT_TRUE(player().waitUntil([&] { return !shell.isActive(); }, 0.5));
  EXPECT_EQ(target.health, 240);  // a shell takes 60 of the wreck's 300
}

TEST_F(MilitaryVehicles, ARocketPassesThroughTheTargetOfItsThrowAndATargetOnTheRailIsLobbed) {
  Object& truck = SpawnSkillObject(PrefabsSkillName::ArtilleryTruck, vec2(24, kGround));
  auto& launcher = truck.require<RocketArtilleryTruck>();
  vec2 rail = truck.child("rocketSpawn").position();

  // The target is the launch point itself, so the distance is zero. A throw worked out by dividing
  // by that distance or its flight time would give NaN or infinity, but the result must be finite
  // and point upward.
  vec2 lob = launcher.ThrowProjectile(rail);
  EXPECT_TRUE(std::isfinite(lob.x) && std::isfinite(lob.y));
  EXPECT_GT(lob.y, 0);

  vec2 target = rail + vec2(10, 30);
  Object& rocket = PoolMgr::SpawnPool(PoolMgr::GetSkillPrefabs(PrefabsSkillName::ArtilleryRocket));
  // The throw is worked out from the rail, so the rocket has to stand there before it is launched.
  rocket.setPosition(rail);
  rocket.setParent(PoolMgr::instance->skillObjHolder);
  rocket.require<RocketArtilleryMissile>().LaunchThis(launcher.ThrowProjectile(target));
  // The target is about 31.6 away (10 across, 30 up), so the check comes after some 1.6 s, in the
  // middle of the flight.
  player().wait(glm::distance(rail, target) / 20);  // a rocket makes 20 a second on average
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
      // Clears the blast of the flight before, which the search by name below would otherwise find
      // at once.
      Reset();
      // Side 1 starts 116 left of the roof, at x = -52, and side -1 starts 116 right of it, at x =
      // 180, so the turn is tested both ways.
      vec2 start{kRoof.x - side * 116, kGround + flight.launchHeight};
      Object& missile = SpawnSkillObject(flight.missile, {start, 0});
      missile.require<HeavyRocket>().Launch(kRoof);
      ASSERT_TRUE(player().waitUntil([&] { return !FindActive(flight.blast).empty(); }, 9));
      EXPECT_LT(glm::distance(FindActive(flight.blast).front()->position(), kRoof), 10);
    }
  }
}

// The two waits bracket its life: it must still be out at 2 s and be gone by 5 s.
TEST_F(MilitaryVehicles, AThrownLidGoesBackToThePool) {
  Object& lid = SpawnSkillObject(PrefabsSkillName::K300PBastionLid, vec2(30, 0));
  player().wait(2);
  EXPECT_TRUE(lid.isActive());
  EXPECT_TRUE(player().waitUntil([&] { return !lid.isActive(); }, 3));
}

TEST_F(MilitaryVehicles, TanksComeOnTheTargetsSideAndTrucksOnTheFarSideFacingItAlsoWhenReused) {
  const CameraShake& view = *CameraShake::instance;
  float middle = CameraShake::mainCam->object().position().x;
  float left = view.GetLeftPosButOriginalSize().x, right = view.GetRightPosButOriginalSize().x;
  struct Row {
    float target;
    bool tankFromLeft, truckFromLeft;
  };
  // A target right under the camera counts as on the right for both.
  for (Row row : {Row{middle - 20, true, false}, Row{middle + 20, false, true},
                  Row{middle - 20, true, false}, Row{middle, false, false}}) {
    SCOPED_TRACE(row.target - middle);
    vec2 target{row.target, kGround};
    Object& tank = SpawnSkillObject(PrefabsSkillName::Tank, vec2(0));
    tank.require<Tank>().SpawnTank(target);
    EXPECT_NEAR(tank.position().x, row.tankFromLeft ? left - 10 : right + 10, 1e-3f);
    EXPECT_EQ(tank.localScale().x, row.tankFromLeft ? 1 : -1) << "faces the target";

    Object& truck = PoolMgr::SpawnPool(PoolMgr::GetSkillPrefabs(PrefabsSkillName::ArtilleryTruck));
    truck.setParent(PoolMgr::instance->skillObjHolder);
    truck.require<RocketArtilleryTruck>().SpawnTruck(target);
    EXPECT_NEAR(truck.position().x, row.truckFromLeft ? left - 10 : right + 10, 1e-3f);
    EXPECT_EQ(truck.localScale().x, row.truckFromLeft ? 1 : -1) << "faces the target";

    // Putting both back is what makes the next row reuse them.
    PoolMgr::Despawn(tank);
    PoolMgr::Despawn(truck);
  }
}

// Facing right, the angle is kept but capped at 50. Facing left, it is turned by 180 first, and
// whatever then lies above 100 and below 315 becomes 315: 170 gives 350, 90 gives 270 and so 315,
// -79 gives 101 and so 315, while -80 gives 100 and stays.
TEST_F(MilitaryVehicles, ATurretFacingRightAimsNoHigherThanFiftyAndOneFacingLeftNoLowerThan315) {
  struct Row {
    float phi;
    bool facesRight;
    float rho;
  };
  for (Row row : {Row{30, true, 30}, Row{90, true, 50}, Row{-170, true, -170}, Row{170, false, 350},
                  Row{135, false, 315}, Row{90, false, 315}, Row{-79, false, 315},
                  Row{-80, false, 100}, Row{-170, false, 10}}) {
    SCOPED_TRACE(testing::Message() << row.phi << (row.facesRight ? " right" : " left"));
    EXPECT_FLOAT_EQ(Tank::TurretAngle(row.phi, row.facesRight), row.rho);
  }
}

TEST_F(MilitaryVehicles, AHeavyMissileBlastBendsThePictureForItsLifeOrUntilItIsSwitchedOff) {
  auto blast = [] {
    return SpawnEffect(PrefabsEffectName::Hwasong12MissileExplosion, {kRoof, 0, vec3(1)});
  };
  auto ringAlpha = [](Object& effect) {
    return effect.child<SpriteRenderer>("shockWavePos").color.a;
  };
  Object* first = blast();
  ASSERT_NE(first, nullptr);
  // The wave must be there as soon as the effect is spawned, before a frame has passed.
  EXPECT_EQ(graphics().waves.count(), 1);
  player().wait(0.2);
  EXPECT_GT(ringAlpha(*first), 0);
  player().wait(0.7);
  player().picture();
  EXPECT_EQ(graphics().waves.count(), 0);
  PoolMgr::Despawn(*first, true);

  // Taken again from the pool, it bends and shows its ring as the first time did.
  Object* again = blast();
  EXPECT_EQ(again, first);
  EXPECT_EQ(graphics().waves.count(), 1);
  player().wait(0.2);
  EXPECT_GT(ringAlpha(*again), 0);
  // This time the blast is taken away after 0.2 s, well before its wave would have run out, so the
  // wave has to go with it.
  PoolMgr::Despawn(*again, true);
  EXPECT_EQ(graphics().waves.count(), 0);
}

}  // namespace

}  // namespace Vornak::Quenlor
