/*
 * Checks the black hole, shock wave, gravity weapon and teleport gate, alone and where two of them
 * meet. Some tests tap like a player, while others call the working parts directly: a ripple's
 * pixel lookup, a blast's sweep, or the black hole's core with blocks put into its list by hand.
 * Bombs are dropped into holes and gates to see that they go back to the pool or come out with
 * their parts in place. The black hole tests that fill the core by hand switch the hole off before
 * the collapse, so that its pull does not disturb the throw.
 */
#include "core/MainMap.h"
#include "core/PoolMgr.h"
#include "core/Spawn.h"
#include "core/TagAndLayer.h"
#include "engine/render/Graphics.h"
#include "engine/render/ScreenWave.h"
#include "engine/render/SoftwareSurface.h"
#include "engine/storage/Preferences.h"
#include "skills/managers/StrangeManagers.h"
#include "support/SkillTest.h"
#include "weapons/BombBase.h"
#include "weapons/strange/BlackHole.h"
#include "weapons/strange/GravityEffect.h"
#include "world/Blast.h"

namespace Vornak::Quenlor {

namespace {

// A gate needs two taps, one for each port. The second goes 28 to the left of the target and 30
// above it.
void PlaceAGateOnTheTower(Player& player, vec2 target) {
  player.tap(target);
  player.wait(0.2);
  player.tap(target + vec2(-28, 30));
}

INSTANTIATE_TEST_SUITE_P(Strange, EverySkill,
                         testing::Values(SkillCase{.skill = SkillID::BlackHole, .seconds = 12},
                                         SkillCase{.skill = SkillID::ShockWave, .seconds = 4},
                                         SkillCase{.skill = SkillID::GravityWeapon, .seconds = 28},
                                         SkillCase{.skill = SkillID::TeleportGate,
                                                   .release = PlaceAGateOnTheTower,
                                                   .seconds = 3,
                                                   .stays = true}),
                         SkillCaseName);

using Strange = TowersTest;
// Over the gap between the first two towers, well above their roofs.
constexpr vec2 kOpenSky{36, 40};

TEST(ScreenWave, BendsOnlyWithinItsRingAndEndsAfterItsLife) {
  const Ripple ring{{100, 100}, 40, 6, 10};
  struct Case {
    const char* what;
    vec2 pixel;
    bool moved;
  };
  // Offsets from the circle of radius 40 decide. The pixel at (100, 135) lies 35 from the centre,
  // 5 inside the circle, and moves; the one at 15 and the one at 60 are too far from it, and one
  // exactly on it stays.
  for (const Case& row : std::initializer_list<Case>{
           {"the centre", {100, 100}, false},
           {"inside the ring", {115, 100}, false},
           {"the ring's inner half", {100, 135}, true},
           {"the ring's outer half", {145, 100}, true},
           {"on the circle itself", {140, 100}, false},
           {"outside", {160, 100}, false},
       }) {
    SCOPED_TRACE(row.what);
    vec2 from = RippledFrom(row.pixel, std::span(&ring, 1));
    // Less than half a pixel counts as not moved.
    EXPECT_EQ(glm::distance(from, row.pixel) > 0.5f, row.moved);
    // Only along the line from the centre.
    EXPECT_NEAR(
        glm::length(glm::cross(vec3(from - ring.centre, 0), vec3(row.pixel - ring.centre, 0))), 0,
        1e-2f);
  }
}

TEST_F(Strange, AShockWaveBendsTheStillPictureForItsLifeOnly) {
  auto picture = [this] { return Bitmap(player().picture()); };
  // Taken before the skill is even chosen, as the picture to compare with.
  Bitmap flat = picture();
  Choose(SkillID::ShockWave);
  player().tap(kTarget);
  player().wait(0.2);
  Bitmap bent = picture();
  int changed = 0;
  // Compares pixel by pixel, which relies on both pictures having the same size.
  for (size_t i = 0; i < flat.pixels.size(); ++i) changed += flat.pixels[i] != bent.pixels[i];
  EXPECT_GT(changed, 2000);
  EXPECT_EQ(graphics().waves.count(), 1);
  player().wait(0.6);
  // The picture itself is not wanted. It is drawn so that the waves are counted after a drawing,
  // as they were the first time.
  picture();
  EXPECT_EQ(graphics().waves.count(), 0);
}

TEST_F(Strange, AShockWaveDamagesAndThrowsItsBudgetAndLeavesTheRestAlone) {
  constexpr float kRadius = 7;
  // No budget, one smaller than the crowd, and one larger than it: none, four, and then all blocks
  // in reach must be hit.
  for (int budget : {0, 4, 1000}) {
    SCOPED_TRACE(budget);
    Reset();
    Blast{kRadius, 30, budget, {30, 50}}.Sweep(kTarget, TagAndLayer::GetBombCanApplyLayers(), true);
    int inReach = 0, damaged = 0, thrown = 0;
    // No frame passes after the sweep, so the velocities below come from the throw alone, without
    // gravity or collisions.
    for (Collider* found : physics().overlapCircle(kTarget, kRadius)) {
      auto* block = found->object().get<BlockBase>();
      if (!block) continue;
      ++inReach;
      float lost = block->maxHealth - block->health;
      if (lost > 0) {
        ++damaged;
        // The loss is a whole number from 30 to 49: the upper end of the range, 50, is never
        // reached.
        EXPECT_TRUE(lost >= 30 && lost <= 49 && lost == std::round(lost)) << lost;
      }
      float speed = glm::length(block->rb2->velocity());
      if (speed > 0) {
        ++thrown;
        // The throw of 30 varies by a fifth either way, from 24 to 36.
        EXPECT_TRUE(speed >= 0.8f * 30 - 0.01f && speed <= 1.2f * 30 + 0.01f) << speed;
      }
    }
    // The smaller of budget and blocks in reach. The next check then demands as many thrown as
    // damaged, so the budget covers both together.
    EXPECT_EQ(damaged, std::min(budget, inReach));
    EXPECT_EQ(thrown, damaged);
  }
}

// One that strikes with its body, and one that senses the city with a trigger on its nose.
constexpr PrefabsSkillName kBombs[] = {PrefabsSkillName::ClusterBomb, PrefabsSkillName::GBU_57Bomb};

TEST_F(Strange, ABombThatReachesTheBlackHoleGoesBackToThePoolUnexploded) {
  for (PrefabsSkillName kind : kBombs) {
    SCOPED_TRACE(nameOf(kind));
    Reset();
    auto& hole = SpawnSkillObject(PrefabsSkillName::BlackHole, kOpenSky).require<BlackHole>();
    hole.StartBlackHole();
    // Dropped from 8 above the hole, in open sky, so that the hole is the first thing it meets.
    auto& bomb = SpawnSkillObject(kind, {kOpenSky + vec2(0, 8), 0}).require<BombBase>();
    ASSERT_TRUE(player().waitUntil([&] { return !bomb.isActive(); }, 3));
    EXPECT_FALSE(bomb.bombInfo.isExplode);
    EXPECT_EQ(Harmed(), 0);
    // The bomb must not be among what the core keeps, or the collapse would throw out an object
    // that the pool may already have handed on.
    EXPECT_TRUE(hole.blackHoleSuck->holdBackAfewItem.empty());
    // Whole, for the next drop: its parts stay with it.
    player().frame();
    EXPECT_TRUE(bomb.object().find("explodePhysicsPos"));
    // A nose is asked only of the kind that has one; for the other kind the first half is already
    // true.
    EXPECT_TRUE(kind != PrefabsSkillName::GBU_57Bomb || bomb.object().find("nose"));
  }
}

TEST_F(Strange, TheCollapseThrowsWhatWasKeptAndSkipsWhatHasGone) {
  struct Case {
    const char* what;
    std::optional<vec2> direction;
    Range speed;
  };
  // No direction scatters the blocks every way. The vector (3, 0) is longer than one on purpose of
  // the case: only its direction is checked. A zero vector gives nothing to aim along, and the
  // blocks must come out at rest.
  for (const Case& row : std::initializer_list<Case>{
           {"every way", {}, {0, 50}},
           {"to the right", vec2(3, 0), {10, 300}},
           {"without a direction", vec2(0), {0, 0}},
       }) {
    SCOPED_TRACE(row.what);
    Reset();
    auto& hole = SpawnSkillObject(PrefabsSkillName::BlackHole, kOpenSky).require<BlackHole>();
    BlackHoleSuck& core = *hole.blackHoleSuck;
    std::vector<BlockBase*> blocks = MainMap::instance->MapLoadFromFile->getInChildren<BlockBase>();
    for (int i = 0; i < 4; ++i) {
      // As the core keeps them: free of their welds.
      blocks[i]->BreakFixedJointAttachToThis();
      blocks[i]->BreakThisFixedJoint();
      blocks[i]->object().setActive(false);
      core.holdBackAfewItem.emplace_back(blocks[i]->rb2.get());
    }
    // Its entry stays in the core's list and now leads to nothing. The collapse must skip it and
    // still throw the other three.
    blocks[3]->object().destroy();
    // Without its pull, which would add to the throw.
    hole.object().setActive(false);
    player().frame();
    row.direction ? core.Explode(*row.direction) : core.Explode();
    EXPECT_TRUE(core.holdBackAfewItem.empty());
    player().frame();
    for (int i = 0; i < 3; ++i) {
      Object& block = blocks[i]->object();
      EXPECT_TRUE(block.isActive());
      // Blocks come out within 5 of the centre on each axis and then fly for one frame of a
      // sixtieth of a second. At a speed of 300 that allows 5 + 5 + 0.1 = 10.1.
      vec2 offset = block.position() - kOpenSky;
      // A frame of flight and gravity later.
      EXPECT_LE(std::max(std::abs(offset.x), std::abs(offset.y)), 5 + row.speed.max / 60 + 0.1f);
      vec2 velocity = blocks[i]->rb2->velocity();
      float speed = glm::length(velocity);
      EXPECT_LE(speed, row.speed.max + 0.5f);
      // A zero direction leaves no angle to compare, and the upper limit on speed has already
      // covered that row.
      if (row.direction && row.direction != vec2(0)) {
        EXPECT_GE(speed, row.speed.min - 0.5f);
        EXPECT_LE(std::abs(angleOf(velocity)), 25);
      }
    }
  }
}

TEST_F(Strange, AKeptBlockComesBackAloneAndIsNotPulledBackToWhereItStood) {
  auto& hole = SpawnSkillObject(PrefabsSkillName::BlackHole, kOpenSky).require<BlackHole>();
  BlackHoleSuck& core = *hole.blackHoleSuck;
  // Welded blocks go in from the top of the city down, so that what each is welded to still
  // stands, until the core keeps one.
  std::vector<BlockBase*> blocks = MainMap::instance->MapLoadFromFile->getInChildren<BlockBase>();
  std::ranges::sort(blocks, std::greater(),
                    [](BlockBase* block) { return block->object().position().y; });
  BlockBase* kept = nullptr;
  for (BlockBase* block : blocks) {
    // Only a welded block can show whether its weld is let go, so loose ones are passed over.
    if (!block->object().get<Joint>()) continue;
    core.onTriggerEnter(block->object().require<Collider>());
    if (!core.holdBackAfewItem.empty()) {
      kept = block;
      break;
    }
  }
  ASSERT_NE(kept, nullptr);
  // The pull is off, while the core still holds its block through the second that follows.
  hole.object().setActive(false);
  player().wait(1);
  core.Explode();
  // The corner of a square reaching 5 each way is about 7.1 from its middle, rounded up to 7.5.
  // Half a second at 50 adds 25 and the fall gets 2, so the limit is 34.5.
  player().wait(0.5);
  // Thrown at 50 at most from within 5 of the centre, and falling.
  EXPECT_LT(glm::distance(kept->object().position(), kOpenSky), 5 * 1.5f + 25 + 2);
}

TEST_F(Strange, ABombThroughAGateComesOutOfTheOtherPortAtTheMirroredOffset) {
  // Below the caption that names the skill at the top of the screen.
  constexpr vec2 kIn{kOpenSky.x, 15}, kOut{kTarget.x + 40, 20};
  Choose(SkillID::TeleportGate);
  // Choosing the skill is enough to record this; no tap has been made yet.
  EXPECT_TRUE(preferences().has("TeleportActiveFirstTime"));
  player().tap(kIn);
  player().tap(kOut);
  player().wait(0.5);
  for (PrefabsSkillName kind : kBombs) {
    SCOPED_TRACE(nameOf(kind));
    // Starts 0.8 to the right of the entry's middle and 8 above it. Mirrored, it must come out 0.8
    // to the left of the exit's middle.
    auto& bomb = SpawnSkillObject(kind, {kIn + vec2(0.8f, 8), 0}).require<BombBase>();
    Object& body = bomb.object();
    // A falling bomb hardly moves sideways, so an x more than 20 to the right can only mean that
    // it went through.
    ASSERT_TRUE(player().waitUntil([&] { return body.position().x > kIn.x + 20; }, 3));
    // The gate's magnet draws it a little toward the entry's middle on its way in.
    EXPECT_NEAR(body.position().x, kOut.x - 0.8f, 0.15f);
    EXPECT_LT(body.position().y, kOut.y);
    EXPECT_LT(bomb.bombInfo.rb2->velocity().y, 0);
    // The parts must have made the jump together with the body. One left behind at the entry would
    // be tens of units away.
    EXPECT_NEAR(body.child("explodePhysicsPos").position().x, body.position().x, 0.01f);
    if (Object* nose = body.find("nose")) {
      EXPECT_NEAR(nose->position().x, body.position().x, 0.01f);
    }
    // Out once: the exit takes nothing in.
    player().wait(0.3);
    EXPECT_GT(body.position().x, kIn.x + 20);
    player().wait(3);
  }
}

// What a hook took out of the world in this step still has its entry into the gate told.
TEST_F(Strange, ABombThatTheBlackHoleTakesAsItEntersAGateGoesBackToThePool) {
  // The bomb starts inside both the hole and the gate, so both may be told of it in the same step.
  // Making them in either order covers both ways round.
  for (bool holeFirst : {true, false}) {
    SCOPED_TRACE(holeFirst ? "the hole made first" : "the gate made first");
    Reset();
    auto hole = [] {
      SpawnSkillObject(PrefabsSkillName::BlackHole, kOpenSky).require<BlackHole>().StartBlackHole();
    };
    if (holeFirst) hole();
    Choose(SkillID::TeleportGate);
    player().tap(kOpenSky);
    player().tap(kOpenSky + vec2(60, 0));
    player().wait(0.5);
    if (!holeFirst) hole();
    player().frame();
    for (PrefabsSkillName kind : kBombs) {
      auto& bomb = SpawnSkillObject(kind, {kOpenSky, 0}).require<BombBase>();
      player().wait(0.1);
      EXPECT_FALSE(bomb.isActive()) << nameOf(kind);
    }
  }
}

TEST_F(Strange, AGateLeftHalfPlacedShrinksAwayAndATapAfterAPairStartsANewOne) {
  Choose(SkillID::TeleportGate);
  auto gates = [] { return FindActive("TeleportGate").size(); };
  player().tap(kOpenSky);
  player().tap(kOpenSky + vec2(30, 0));
  player().tap(kOpenSky + vec2(0, -20));
  // One TeleportGate object holds both ports, so three taps make two: a finished pair and a new
  // one with a single port. The manager's current gate is that unfinished one.
  EXPECT_EQ(gates(), 2);
  ASSERT_TRUE(TeleportManager::instance->currenTeleportGate);
  // Changing the skill gives up the unfinished gate. It is still there, shrinking, after 0.3 s and
  // gone by 0.7 s, while the finished pair stays.
  Choose(SkillID::BlackHole);
  player().wait(0.3);
  EXPECT_EQ(gates(), 2);
  player().wait(0.4);
  EXPECT_EQ(gates(), 1);
  EXPECT_FALSE(TeleportManager::instance->currenTeleportGate);
}

TEST_F(Strange, AMapChangeTakesAHalfPlacedGateAndTheNextTapStartsANewOne) {
  Choose(SkillID::TeleportGate);
  auto gates = [] { return FindActive("TeleportGate").size(); };
  player().tap(kOpenSky);
  ASSERT_EQ(gates(), 1);
  // Takes the place of a map change: the gate goes although its second port was never set.
  Reset();
  ASSERT_EQ(gates(), 0);
  Choose(SkillID::TeleportGate);
  // Must start a gate of its own and not try to finish the one that is gone. The second tap then
  // completes it, so the count stays at one.
  player().tap(kOpenSky);
  EXPECT_EQ(gates(), 1);
  player().tap(kOpenSky + vec2(30, 0));
  player().wait(0.5);
  ASSERT_EQ(gates(), 1);
  auto& gate = FindActive("TeleportGate").front()->require<TeleportGate>();
  EXPECT_TRUE(gate.TeleportSuckCl2->isEnabled()) << "the second tap opened it";
}

TEST_F(Strange, TheGravityWeaponTakesATapAtMostEachSevenTenthsOfASecond) {
  Choose(SkillID::GravityWeapon);
  auto beams = [] { return FindActive("GravityEffect").size(); };
  // The taps fall at 0, 0.3, 0.75 and 0.85 s, and those at 0 and 0.75 count. The refused tap at
  // 0.3 must not start the wait afresh, or the one at 0.75, only 0.45 s later, would be refused
  // too.
  for (auto [after, count] : {std::pair{0.0, 1}, {0.3, 1}, {0.45, 2}, {0.1, 2}}) {
    player().wait(after);
    player().tap(kTarget);
    EXPECT_EQ(beams(), count) << after;
  }
  for (Object* beam : FindActive("GravityEffect")) {
    EXPECT_NEAR(beam->position().y, -30.88f, 1e-3f);  // on the flat ground
    EXPECT_TRUE(beam->require<GravityEffect>().inRenovationProcess);
  }
}

TEST_F(Strange, CrowdedKeptBlocksComeOutOfTheCollapseWhole) {
  auto& hole = SpawnSkillObject(PrefabsSkillName::BlackHole, kOpenSky).require<BlackHole>();
  BlackHoleSuck& core = *hole.blackHoleSuck;
  std::vector<BlockBase*> blocks = MainMap::instance->MapLoadFromFile->getInChildren<BlockBase>();
  // Far more blocks than fit side by side near the hole's centre, so they come out overlapping and
  // push each other apart.
  constexpr int kKept = 30;
  ASSERT_GE(blocks.size(), kKept);
  for (int i = 0; i < kKept; ++i) {
    // Welds are cut in both directions before the block is put away, the state in which the core
    // keeps its blocks.
    blocks[i]->BreakFixedJointAttachToThis();
    blocks[i]->BreakThisFixedJoint();
    blocks[i]->object().setActive(false);
    core.holdBackAfewItem.emplace_back(blocks[i]->rb2.get());
  }
  hole.object().setActive(false);
  player().frame();
  core.Explode();
  // Time for the crowded blocks to collide. A block that broke in the crush would no longer be
  // active and would be missing from the count.
  player().wait(0.5);
  int whole = 0;
  for (int i = 0; i < kKept; ++i) whole += blocks[i]->object().isActive();
  EXPECT_EQ(whole, kKept);
}

}  // namespace

}  // namespace Vornak::Quenlor
