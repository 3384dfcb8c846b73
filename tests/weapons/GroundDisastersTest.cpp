/*
 * Checks the skills that work from the ground, first through the shared EverySkill suite and then
 * in tests of their own. Those tests either choose a skill and tap, so that throttle and placement
 * count, or spawn a prefab directly to look at one effect alone. Game time then moves on through
 * player(), and the outcome is read from the active objects, the burning blocks and Harmed().
 * Where a test loops over cases, it calls Reset() first, so that fires and objects of one round do
 * not count in the next.
 */
#include "core/Ground.h"
#include "core/PoolMgr.h"
#include "core/Spawn.h"
#include "skills/managers/QuakeManager.h"
#include "support/SkillTest.h"
#include "ui/SettingMain.h"
#include "weapons/disasters/IceColumn.h"

namespace Vornak::Quenlor {

namespace {

INSTANTIATE_TEST_SUITE_P(GroundDisasters, EverySkill,
                         testing::Values(SkillCase{.skill = SkillID::Volcano, .seconds = 14},
                                         SkillCase{SkillID::Geysers}, SkillCase{SkillID::Ice},
                                         SkillCase{.skill = SkillID::Quake, .seconds = 4}),
                         SkillCaseName);

using GroundDisasters = TowersTest;
constexpr float kGround = -30.88f;  // the flat ground's surface

// Gives one entry for each collider found whose own object carries a BlockBase; other colliders
// are passed over. The pointers are raw, so use them before the blocks can be destroyed.
std::vector<BlockBase*> BlocksNear(vec2 centre, float radius) {
  std::vector<BlockBase*> found;
  for (Collider* collider : physics().overlapCircle(centre, radius))
    if (auto* block = collider->object().get<BlockBase>()) found.push_back(block);
  return found;
}

int Burning(vec2 centre, float radius) {
  return int(std::ranges::count_if(BlocksNear(centre, radius),
                                   [](BlockBase* block) { return block->isBurning; }));
}

// Taps in quick succession, 8 apart, must make a single object, and one more tap after the
// throttle a second.
TEST_F(GroundDisasters, ATapWithinTheThrottleMakesNothing) {
  struct Case {
    SkillID skill;
    const char* made;
    float every;
    int taps;
  };
  for (const Case& row : std::initializer_list<Case>{
           {SkillID::Volcano, "Volcano", 4, 3},
           {SkillID::Ice, "IceColumn", 0.1f, 2},
       }) {
    SCOPED_TRACE(nameOf(row.skill));
    Reset();
    Choose(row.skill);
    player().wait(0.2);
    float first = gameTime();
    for (int tap = 0; tap < row.taps; ++tap) player().tap(kTarget + vec2(tap * 8, 0));
    // Guards the premise: had the taps themselves taken longer than the throttle, a second object
    // would be right and the next check would mean nothing.
    ASSERT_LT(gameTime() - first, row.every);
    EXPECT_EQ(FindActive(row.made).size(), 1);
    // The throttle is measured from just before the first tap, with 0.05 s to spare: for the
    // volcano the last tap comes about 4.05 s after it. The first object must still be active
    // then, since two are expected.
    player().waitUntil([&] { return gameTime() > first + row.every + 0.05f; }, row.every);
    player().tap(kTarget);
    EXPECT_EQ(FindActive(row.made).size(), 2);
  }
}

TEST_F(GroundDisasters, AQuakePassesOverBlocksThatHaveGoneSinceItCollectedThem) {
  Choose(SkillID::Quake);
  player().tap(kTarget);
  player().frame();
  QuakeManager& quake = *QuakeManager::instance;
  ASSERT_GE(quake.buildingsNearGround.size(), 7);
  // The list itself is left alone, so its entries now lead to blocks that are gone. The quake has
  // to step over them and empty the list by itself within the next second.
  for (Handle<BlockBase>& block : quake.buildingsNearGround)
    if (block) block->object().destroy();
  player().wait(1);
  EXPECT_TRUE(quake.buildingsNearGround.empty());
  // Within 3 s of the first, a tap starts no quake.
  player().tap(kTarget);
  player().frame();
  EXPECT_TRUE(quake.buildingsNearGround.empty());
}

TEST_F(GroundDisasters, ALavaBlockSetsAtMostFourThingsAlight) {
  Object& lava =
      SpawnSkillObject(PrefabsSkillName::VolcanoLava, {kTarget + vec2(0, 20), 0, vec3(1)});
  // At 40 a second the drop of 20 takes about half a second, well inside the 3 s allowed below.
  // The hidden sprite is the sign that the block has burst.
  lava.require<Body>().setVelocity({0, -40});
  auto& sprite = lava.child("mainSprite");
  ASSERT_TRUE(player().waitUntil([&] { return !sprite.isActive(); }, 3));
  // More than four blocks must lie close by, or the limit of four would hold without being tested.
  // The fires are then counted in a wider circle, so that one set farther out is not missed.
  ASSERT_GT(BlocksNear(lava.position(), 5).size(), 4);
  EXPECT_GT(Burning(lava.position(), 14), 0);
  EXPECT_LE(Burning(lava.position(), 14), 4);
}

TEST_F(GroundDisasters, ALavaBlockThatFallsOnARoofSplashesStraightUp) {
  *SettingMain::effectIsOn = true;
  Object& lava =
      SpawnSkillObject(PrefabsSkillName::VolcanoLava, {kTarget + vec2(0, 20), 0, vec3(1)});
  lava.require<Body>().setVelocity({0, -40});
  ASSERT_TRUE(player().waitUntil([&] { return !FindActive("VolcanoLavaEffect").empty(); }, 3));
  // The splash leaves along the effect's local up, which is turned to face away from the roof.
  EXPECT_NEAR(FindActive("VolcanoLavaEffect").front()->angle(), 0, 5);
}

TEST_F(GroundDisasters, ABurstLavaBlockWaitsForItsTrailOnlyWhileEffectsAreShown) {
  for (bool effects : {false, true}) {
    SCOPED_TRACE(effects);
    Reset();
    *SettingMain::effectIsOn = effects;
    Object& lava =
        SpawnSkillObject(PrefabsSkillName::VolcanoLava, {kTarget + vec2(0, 20), 0, vec3(1)});
    lava.require<Body>().setVelocity({0, -40});
    auto& sprite = lava.child("mainSprite");
    // Without effects the whole object may go in the same step as its sprite, so either sign ends
    // the wait. What is left active afterwards tells the two cases apart.
    ASSERT_TRUE(player().waitUntil([&] { return !sprite.isActive() || !lava.isActive(); }, 3));
    EXPECT_EQ(lava.isActive(), effects);
    ASSERT_TRUE(player().waitUntil([&] { return !lava.isActive(); }, 3));
  }
}

TEST_F(GroundDisasters, AGeyserPutsFiresOutAndSetsNone) {
  for (bool alight : {false, true}) {
    SCOPED_TRACE(alight);
    Reset();
    vec2 foot{kTarget.x, kGround};
    // The circle of 12 is centred 6.5 above the ground, so it covers the tower's foot up to 18.5.
    // In the second round each block in it is lit; in the first none may burn, which the assertion
    // checks both ways.
    if (alight)
      for (BlockBase* block : BlocksNear(foot + vec2(0, 6.5f), 12)) block->IStartBurn();
    ASSERT_EQ(Burning(foot + vec2(0, 6.5f), 12) > 0, alight);
    SpawnSkillObject(PrefabsSkillName::Geysers, foot);
    player().wait(0.5);
    EXPECT_EQ(Burning(foot + vec2(0, 6.5f), 12), 0);
    EXPECT_GT(Harmed(), 0);
  }
}

TEST_F(GroundDisasters, AGeyserOpensOnTheGroundUnderTheTap) {
  Choose(SkillID::Geysers);
  // The tap is 10 above the target, so a geyser that opened at the finger would hang in the air.
  // Only the tap's x may be used; the height comes from the ground layer.
  player().tap(kTarget + vec2(0, 10));
  player().frame();
  std::vector<Object*> geysers = FindActive("Geysers");
  ASSERT_EQ(geysers.size(), 1);
  EXPECT_THAT(geysers[0]->position(),
              IsNear(vec2(kTarget.x, GroundLayer::instance->GetGroundYpos(kTarget.x)), 0.05f));
}

TEST_F(GroundDisasters, TheNewerOfTwoIcePillarsIsDrawnOverTheOlder) {
  vec2 foot{kTarget.x, kGround};
  std::vector<int> orders;
  for (int i = 0; i < 2; ++i) {
    auto& column = SpawnSkillObject(PrefabsSkillName::IceColumn, foot).require<IceColumn>();
    column.RiseUp();
    // Pushed in the order of making, so orders[1] belongs to the newer pillar. Both stand on the
    // same foot, where equal orders would leave it open which one is drawn on top.
    orders.push_back(column.iceActive->object().child<SpriteRenderer>("mainSprite").order);
  }
  EXPECT_GT(orders[1], orders[0]);
  player().wait(0.2);
  EXPECT_GT(Harmed(), 0);
}

}  // namespace

}  // namespace Vornak::Quenlor
