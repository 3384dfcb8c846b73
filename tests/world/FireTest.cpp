/*
 * Checks how objects burn and melt: the damage of each tick, the darkening, the spread to
 * neighbours, what refuses to catch fire, and how pooled flames are handed on. Lighting an object
 * deals its first tick within the call itself, so many checks need no frame in between. Both
 * suites use the same fixture under two names.
 */
#include "core/NodeID.h"
#include "core/PoolMgr.h"
#include "engine/particles/Particles.h"
#include "support/BlockTest.h"

namespace Vornak::Quenlor {
namespace {

using enum NodeID;
using Fire = BlockTest;
using Melting = BlockTest;

// Null when no flames hang on the target, as with the fire effect switched off.
Particles* FlamesOn(ObjBase& target) { return target.object().find<Particles>("FireBurnBuilding"); }

TEST_F(Fire, TicksAtOnceAndThenEveryThreeSeconds) {
  ObjBase& dummy = Dummy({0, 0}, 100);
  dummy.IStartBurn();
  // The second call must neither hurt nor sound again, hence 80 and a single sound.
  dummy.IStartBurn();
  EXPECT_EQ(dummy.health, 80);
  EXPECT_EQ(TimesHeard(audioEnum::FireSpear), 1);

  float lit = gameTime();
  ASSERT_TRUE(player().waitUntil([&] { return dummy.IsDead(); }, 20));
  // At 20 a tick, the 80 left are gone after the ticks at 3, 6, 9 and 12 seconds.
  EXPECT_NEAR(gameTime() - lit, 12.1, 0.1);
}

TEST_F(Fire, ManyFiresHurtEachAsMuchAsOneDoes) {
  std::vector<ObjBase*> burning;
  for (int i = 0; i < 10; ++i) burning.emplace_back(&Dummy({i, 0}))->IStartBurn();
  player().wait(60);

  float lost = 0;
  for (ObjBase* dummy : burning) {
    EXPECT_LT(dummy->health, dummy->maxHealth);
    lost += dummy->maxHealth - dummy->health;
  }
  // Twenty ticks of 20 make 400 on average; the margin is three ticks.
  EXPECT_NEAR(lost / 10, 20 * 60 / 3, 60);
}

TEST_F(Fire, RelightingLeavesOneBurnLoopAndDoesNotDarkenAgain) {
  BlockBase& wall = Hang(StoneWall);
  // Enough health to outlast every tick, so the wall stays standing and the ticks can be counted.
  wall.health = wall.maxHealth = 1000;
  wall.IStartBurn();
  player().wait(1);
  wall.IStopBurning();
  Color singed = wall.mainSprite->color;
  EXPECT_LT(singed.r, 1);
  EXPECT_FALSE(FlamesOn(wall)->isPlaying());

  wall.IStartBurn();
  player().wait(2.5);
  // One tick for each lighting: 1000 - 20 - 20. Had the first loop lived on, its next tick would
  // have come two seconds after the relighting and left 940.
  EXPECT_EQ(wall.health, 960);
  EXPECT_EQ(wall.mainSprite->color.r, singed.r);
  EXPECT_TRUE(FlamesOn(wall)->isPlaying());
}

TEST_F(Fire, DarkensAndHurtsWithTheFlamesSwitchedOff) {
  SwitchOff(SavePlayerPrefs::fire_IsOn);
  BlockBase& wall = Hang(StoneWall);
  wall.IStartBurn();
  // Long enough for the ticks at 0, 3 and 6 seconds and for the darkening to finish.
  player().wait(7.6);
  EXPECT_FALSE(FlamesOn(wall));
  EXPECT_EQ(wall.health, 110 - 60);  // of a stone wall's 110
  EXPECT_NEAR(wall.mainSprite->color.r, Color::rgb(0x575757).r, 1e-4);
}

TEST_F(Fire, DoesNotTakeOnWhatIsHiddenMeltingOrInWater) {
  BlockBase &hidden = Hang(WoodenBox), &melting = Hang(WoodenBox), &wet = Hang(WoodenBox);
  hidden.object().setActive(false);
  melting.IStartMelt(5);
  wet.IStartBurn();
  // The box is already burning, so the water has to put it out as well as keep it from being lit
  // again.
  wet.IEnterWater({});
  for (BlockBase* block : {&hidden, &melting, &wet}) {
    block->IStartBurn();
    EXPECT_FALSE(block->isBurning);
  }

  wet.IExitWater({});
  wet.IStartBurn();
  EXPECT_TRUE(wet.isBurning);
}

TEST_F(Fire, FlamesGoBackToThePoolWhenTheirBlockBreaksOrIsDestroyed) {
  BlockBase &broken = Hang(StoneWall), &destroyed = Hang(StoneWall), &last = Hang(StoneWall);
  broken.IStartBurn();
  // The handle turns false if the particles are destroyed, which the check further down relies on.
  Handle<Particles> flames = FlamesOn(broken);
  broken.Damage(1000);
  EXPECT_FALSE(broken.isBurning);

  destroyed.IStartBurn();
  EXPECT_EQ(FlamesOn(destroyed), flames.get());
  // The flames hang under this block and must leave it first, or they would be destroyed along
  // with it.
  destroyed.object().destroy();
  player().frame();

  ASSERT_TRUE(flames);
  last.IStartBurn();
  EXPECT_EQ(FlamesOn(last), flames.get());
}

TEST_F(Fire, SpreadsToTwoNeighboursWithinReachHoweverLateTheyCome) {
  BlockBase& source = Hang(StoneWall, {0, 0});
  ObjBase& far = Dummy({3.3, 0});
  source.IStartBurn();
  player().wait(2);
  EXPECT_TRUE(source.ICheckFireSpearable());

  std::array near{&Dummy({2.8, 0}), &Dummy({-2, 0}), &Dummy({2, 1})};
  player().wait(2);
  EXPECT_EQ(std::ranges::count_if(near, &ObjBase::isBurning), 2);
  // Whichever two were lit, at least one of them is within 1.7 of this dummy, so they have not
  // passed the fire on.
  EXPECT_FALSE(far.isBurning);
  EXPECT_FALSE(source.ICheckFireSpearable());
}

TEST_F(Fire, DoesNotSpreadFromConcrete) {
  ObjBase& neighbour = Dummy({1, 0});
  Hang(ConcretePillar, {0, 0}).IStartBurn();
  player().wait(3);
  EXPECT_FALSE(neighbour.isBurning);
}

// The drum's tick takes it off the list and puts its neighbour on.
TEST_F(Fire, GoesOnAfterATickThatChangesWhatBurns) {
  ObjBase& neighbour = Dummy({3, 0});
  Hang(Petro, {0, 0}).IStartBurn();
  ASSERT_TRUE(neighbour.isBurning);
  // Read after the tick of being lit, so only those at 3 and 6 seconds count: 2 * 20 = 40.
  float before = neighbour.health;
  player().wait(6.5);
  EXPECT_EQ(neighbour.health, before - 40);
}

TEST_F(Melting, PutsOutTheFireAndFadesTheObjectAway) {
  ObjBase& dummy = Dummy({0, 0});
  dummy.IStartBurn();
  dummy.IStartMelt(2);
  EXPECT_FALSE(dummy.isBurning);
  player().wait(1.9);
  EXPECT_TRUE(dummy.object().isActive());
  player().wait(0.2);
  EXPECT_FALSE(dummy.object().isActive());
  EXPECT_FALSE(dummy.isMelting);
}

TEST_F(Melting, CanBeStoppedHalfWay) {
  ObjBase& dummy = Dummy({0, 0});
  dummy.IStartMelt(2);
  player().wait(1);
  dummy.IStopMelt();
  float faded = dummy.mainSprite->color.a;
  player().wait(2);
  EXPECT_TRUE(dummy.object().isActive());
  EXPECT_LT(faded, 1);
  // The fading stops where it was and is not undone.
  EXPECT_EQ(dummy.mainSprite->color.a, faded);
}

}  // namespace
}  // namespace Vornak::Quenlor
