/*
 * Checks when bombs go off and what they do to blocks, ground and water. The blast test calls
 * `Detonate` directly and reads the blocks before a frame runs; the others tap or spawn a bomb and
 * step time until it has opened, exploded or gone. Two tests spawn the same prefab again and
 * compare addresses, which shows that the pool hands back the object it took in.
 */
#include "core/Ground.h"
#include "core/PoolMgr.h"
#include "core/Spawn.h"
#include "support/SkillTest.h"
#include "ui/SettingMain.h"
#include "weapons/BombBase.h"
#include "weapons/BulletBase.h"
#include "weapons/bombs/MiniClusterBombs.h"

namespace Vornak::Quenlor {

namespace {

INSTANTIATE_TEST_SUITE_P(Bombs, EverySkill,
                         testing::Values(SkillCase{SkillID::GBU_57}, SkillCase{SkillID::AtomBomb},
                                         SkillCase{SkillID::ClusterBomb}),
                         SkillCaseName);

using Bombs = TowersTest;
// Height checks on craters and dives are taken from this.
constexpr float kGround = -30.88f;  // the flat ground's surface
constexpr float kOpenGround = 36;

// The circle searched has the blast's own centre and radius, and no frame has run, so positions
// and speeds are still those of the blast. The budget limits the damage to three blocks, but each
// block found must move straight away from the centre at 30, however far out it lies.
TEST_F(Bombs, ABlastDamagesItsBudgetAndThrowsEverything) {
  ExplodeInfo{.radius = 7, .force = 30, .maxBlocksGetDame = 3, .dameRandom = {10, 20}}.Detonate(
      kTarget + vec2(1, 0));
  int damaged = 0, thrown = 0;
  for (Collider* found : physics().overlapCircle(kTarget + vec2(1, 0), 7)) {
    auto& block = found->object().require<BlockBase>();
    float lost = block.maxHealth - block.health;
    damaged += lost >= 10 && lost <= 20;
    ++thrown;
    vec2 away = glm::normalize(block.object().position() - kTarget - vec2(1, 0));
    EXPECT_THAT(block.rb2->velocity(), IsNear(away * 30.f, 0.01f));
  }
  EXPECT_EQ(damaged, 3);
  EXPECT_GT(thrown, 10);
}

TEST_F(Bombs, EachReachesTheGroundInTwoToThreeSeconds) {
  for (SkillID skill : {SkillID::GBU_57, SkillID::AtomBomb, SkillID::ClusterBomb}) {
    SCOPED_TRACE(nameOf(skill));
    Reset();
    Choose(skill);
    player().tap({kOpenGround, 0});
    float start = gameTime();
    ASSERT_TRUE(player().waitUntil([] { return SkillObjects() == 0; }, 5));
    // Accepts 1.95 s to 3.25 s. A tap that dropped nothing would end the wait at once and fail
    // here, with a time near 0.
    EXPECT_NEAR(gameTime() - start, 2.6f, 0.65f);
  }
}

TEST_F(Bombs, TheBunkerBusterPassesThroughATowerAndDigsIntoTheGround) {
  Choose(SkillID::GBU_57);
  player().tap({62, 0});
  player().waitUntil([] { return SkillObjects() == 0; }, 4);
  // The crater must be more than 2 deep beneath the tower, which a bomb stopped by the tower would
  // not dig.
  EXPECT_LT(GroundLayer::instance->GetGroundYpos(62), kGround - 2);
}

TEST_F(Bombs, AClusterOpensIntoNineAfterTwoSeconds) {
  SpawnSkillObject(PrefabsSkillName::ClusterBomb, vec2(kOpenGround, 45));
  // The checks at 1.95 s and 2.05 s close in on the two seconds from both sides.
  player().wait(1.95);
  EXPECT_EQ(FindActive("MiniClusterBombs").size(), 0);
  player().wait(0.1);
  EXPECT_EQ(FindActive("MiniClusterBombs").size(), 9);
}

TEST_F(Bombs, AGliderThatMeetsNothingIsPutBackAfterTwentySecondsOfDiving) {
  Object& glider = SpawnSkillObject(PrefabsSkillName::ClusterMiniBombs, vec2(0));
  // Below its dive height, it dives at once; upside down and no longer spinning, its dive goes
  // straight up, past the top of the map, for as long as it goes on.
  glider.require<MiniClusterBombs>().SetStartForMiniClusterBombs({kOpenGround, kGround + 20},
                                                                 vec2(0), true);
  glider.setAngle(180);
  glider.require<Body>().setAngularVelocity(0);
  player().wait(19.5);
  ASSERT_TRUE(glider.isActive());
  // Shows that it really was diving upwards all the while, not lying somewhere.
  EXPECT_GT(glider.position().y, 1000);
  player().wait(1);
  EXPECT_FALSE(glider.isActive());
  // It ran out of time without exploding, and the next spawn gives the same object, so it went
  // back to the pool and was not destroyed.
  EXPECT_FALSE(glider.require<BombBase>().bombInfo.isExplode);
  EXPECT_EQ(&SpawnSkillObject(PrefabsSkillName::ClusterMiniBombs, vec2(0)), &glider);
}

TEST_F(Bombs, AChargeBlinksWhileEffectsAreOnAndIsLitWhenTheyAreOff) {
  auto light = [](Object& charge) -> SpriteRenderer& {
    return charge.child<SpriteRenderer>("signalSprite");
  };
  *SettingMain::effectIsOn = true;
  // A blink starts from nothing: scale 0 and alpha 0.7.
  Object& charge = SpawnSkillObject(PrefabsSkillName::C4, vec2(kOpenGround, kGround + 1));
  EXPECT_EQ(light(charge).object().localScale().x, 0);
  EXPECT_NEAR(light(charge).color.a, 0.7f, 1e-3f);
  // Taken back halfway through a blink, faded and swollen.
  player().wait(1.2);
  // These two make sure that the charge goes back to the pool in a changed state; otherwise the
  // checks after the next spawn would prove nothing.
  ASSERT_GT(light(charge).object().localScale().x, 0.5f);
  ASSERT_LT(light(charge).color.a, 0.6f);
  PoolMgr::Despawn(charge);

  *SettingMain::effectIsOn = false;
  Object& again = SpawnSkillObject(PrefabsSkillName::C4, vec2(kOpenGround, kGround + 1));
  // It has to be the same object, or no leftovers of the blink could show.
  ASSERT_EQ(&again, &charge);
  // Three looks 0.7 s apart, so that a blink still running would be caught at some other scale or
  // alpha.
  for (int check = 0; check < 3; ++check) {
    EXPECT_EQ(light(again).object().localScale(), vec3(1));
    EXPECT_EQ(light(again).color.a, 1);
    EXPECT_TRUE(light(again).isActive());
    player().wait(0.7);
  }
}

TEST_F(Bombs, AnAtomBombInWaterDigsACraterThatTheWaterFills) {
  // The basin spans x = 28 to 44, as does the water, 16 wide about x = 36. The checks at 48 and 50
  // lie outside it: the crater must have cut through the bank, and the water must have spread into
  // it.
  DigInGround::instance->Ground().carveBasin(cornersOf({{28, kGround - 10}, {44, kGround + 1}}));
  Object& water = Make(
      R"({"extends": "Shared/Water", "with": {"width": 16, "depth": 9}, "position": [36, -31.88]})");
  SpawnSkillObject(PrefabsSkillName::AtomBomb, vec2(kOpenGround, -24));
  ASSERT_TRUE(player().waitUntil([] { return SkillObjects() == 0; }, 3));
  EXPECT_EQ(FindActive("AtomBombEffectInWater").size(), 1);
  EXPECT_LT(GroundLayer::instance->GetGroundYpos(48), kGround - 2);
  EXPECT_GT(water.require<Collider>().bounds().max.x, 50);
}

TEST_F(Bombs, ACannonShotHitsItsFirstTwoOrThreeWallsAndNoMore) {
  Object& shot = SpawnSkillObject(PrefabsSkillName::a10WarthogBullet, vec2(0));
  // Fired to the right from x = 50, level with the target, so the walls come in the order 56, 60,
  // 64.
  shot.require<BulletBase>().SetStart({50, kTarget.y}, {1, 0}, 1);
  ASSERT_TRUE(player().waitUntil([&] { return !shot.isActive(); }, 0.2));
  std::vector<float> hit;
  // A loss of 40 or more counts as a hit, and positions are rounded because a wall may have
  // shifted. The third wall may or may not be hit; any other in the box fails the test.
  for (Collider* found : physics().overlapBox(kTarget, {20, 1}, 0))
    if (auto& wall = found->object().require<BlockBase>(); wall.health <= wall.maxHealth - 40)
      hit.push_back(std::round(wall.object().position().x));
  EXPECT_THAT(hit, testing::AnyOf(testing::UnorderedElementsAre(56, 60),
                                  testing::UnorderedElementsAre(56, 60, 64)));
}

}  // namespace

}  // namespace Vornak::Quenlor
