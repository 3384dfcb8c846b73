/*
 * Checks the magnet, the saucer's laser, the worm, the scientist and the way beams pass through
 * teleport gates. Some tests play by taps and step time; others call one method, such as
 * `MiniLaserHit` or `EyeLaserDame`, and read health and velocity at once. `TailTrack` is tested
 * without a game, against a plain path that the test keeps itself. Tables that change the map call
 * `Reset` for each row, and objects placed by hand are often removed by hand, so that rows do not
 * affect one another.
 */
#include "core/MainMap.h"
#include "core/PoolMgr.h"
#include "core/Spawn.h"
#include "support/SkillTest.h"
#include "weapons/BombBase.h"
#include "weapons/TailChain.h"
#include "weapons/creatures/SkibidiScientist.h"
#include "weapons/creatures/UFO.h"
#include "weapons/creatures/Worm.h"
#include "weapons/strange/TeleportGate.h"
#include "world/BlockBase.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

namespace {

INSTANTIATE_TEST_SUITE_P(Crawlers, EverySkill,
                         testing::Values(SkillCase{.skill = SkillID::Magnet, .stays = true},
                                         SkillCase{.skill = SkillID::UFO, .seconds = 20},
                                         SkillCase{.skill = SkillID::Worm, .seconds = 18},
                                         SkillCase{.skill = SkillID::SkibidiScientist,
                                                   .seconds = 12}),
                         SkillCaseName);

using Crawlers = TowersTest;
constexpr float kGround = -30.88f;  // the flat ground's surface
/// Between the first two towers.
constexpr float kOpenGround = 32;

// Each block starts 11 left of the magnet, at about its height. Within 2 s iron must come at least
// 3 nearer, and the rest may shift by half a unit at most.
TEST_F(Crawlers, AMagnetDrawsIronAndVehiclesAndNothingElse) {
  struct Case {
    const char* kind;
    bool drawn;
  };
  for (const Case& row : std::initializer_list<Case>{
           {"Blocks/SteelBlock", true},
           {"Blocks/GrayIronPillar", true},
           {"Blocks/BrickBlock", false},
           {"Blocks/WoodenBox", false},
       }) {
    SCOPED_TRACE(row.kind);
    Reset();
    Object& magnet = SpawnSkillObject(PrefabsSkillName::Magnet, {{kOpenGround, kGround + 3.2f}, 0});
    Object& block = Spawn(row.kind, {kOpenGround - 11, kGround + 1.5f});
    float before = block.position().x;
    player().wait(2);
    float after = block.position().x;
    if (row.drawn)
      EXPECT_GT(after, before + 3);
    else
      EXPECT_NEAR(after, before, 0.5f);
    // Both are taken away here so that neither the block nor the pull is left for the next row.
    block.destroy();
    magnet.setActive(false);
  }
}

TEST_F(Crawlers, AThunderboltGoesToAMagnetWithinReachAndNoFurther) {
  // The bolt ends within 4 * sqrt(2) of a magnet whose pull reaches near the finger; otherwise
  // it finds its own target.
  for (auto [away, drawn] : {std::pair{15.f, true}, {45.f, false}}) {
    SCOPED_TRACE(away);
    Reset();
    Object& magnet = SpawnSkillObject(PrefabsSkillName::Magnet, {{kOpenGround, kGround + 3.2f}, 0});
    player().wait(0.5);
    Choose(SkillID::Thunder);
    // The strike of the row before may still be active, so those already there are noted and left
    // out below.
    std::vector<Object*> earlier = FindActive("ThunderExplodeBlue");
    player().tap({kOpenGround + away, kGround + 20});
    player().wait(0.1);
    std::vector<Object*> strikes = FindActive("ThunderExplodeBlue");
    std::erase_if(strikes, [&](Object* strike) { return std::ranges::count(earlier, strike); });
    ASSERT_FALSE(strikes.empty());
    // Compared in the plane only, as depth would add to the distance. The limit of 5.7 is 4 *
    // sqrt(2), about 5.66, rounded up.
    float gap = glm::distance(vec2(strikes.front()->position()), vec2(magnet.position()));
    if (drawn) {
      EXPECT_LE(gap, 5.7f);
    } else {
      EXPECT_GT(gap, 5.7f);
    }
    player().wait(1);
    magnet.setActive(false);
  }
}

// The health of all blocks on the map is noted first, in the order of `blocks`, so damage outside
// the laser's reach would be counted too. No frame runs after the hit, so the velocities are still
// what it gave.
TEST_F(Crawlers, ASmallLaserHurtsNoMoreThanItsBudgetButThrowsAllInReach) {
  for (int budget : {1, 3, 7}) {
    SCOPED_TRACE(budget);
    Reset();
    auto blocks = MainMap::instance->MapLoadFromFile->getInChildren<BlockBase>();
    std::vector<float> health;
    for (BlockBase* block : blocks) health.push_back(block->health);
    AUFO::MiniLaserHit(kTarget, 4, 80, budget, AUFO::miniLaserDamager);
    int hurt = 0, thrown = 0;
    for (size_t i = 0; i < blocks.size(); ++i) {
      float lost = health[i] - blocks[i]->health;
      if (lost > 0) {
        ++hurt;
        // The saucer's small laser deals 30 to 80 a block.
        EXPECT_GE(lost, 30 - 0.01f);
        EXPECT_LE(lost, 80 + 0.01f);
      }
      Body* body = blocks[i]->object().get<Body>();
      // A block without a body cannot be thrown and counts as 0. The others count if they move at
      // the 80 passed in.
      thrown += body && std::abs(glm::length(body->velocity()) - 80) < 0.5f;
    }
    EXPECT_EQ(hurt, budget);
    // More thrown than hurt: those beyond the budget are pushed all the same.
    EXPECT_GT(thrown, budget);
  }
}

/// The point `distance` back from the end of `path`, along it.
vec2 BackAlong(const std::vector<vec2>& path, float distance) {
  // Walks back leg by leg, taking each one's length off the distance until the rest fits into a
  // leg. On (0, -40), (0, 0), a distance of 10 gives (0, -10). A distance longer than the path
  // gives its first point.
  for (size_t i = path.size() - 1; i > 0; --i) {
    float length = glm::distance(path[i], path[i - 1]);
    if (distance <= length) return glm::mix(path[i], path[i - 1], distance / length);
    distance -= length;
  }
  return path.front();
}

// `BackAlong`, run on the whole path, is the reference. The track may keep fewer points and drop
// old ones, yet each of the eight parts, the last 17.5 behind the leader, must come out within
// 0.01 of it after each step.
TEST(TailTrack, APartLiesOnTheLeadersWayAtItsDistanceWhateverTheLeadersSpeed) {
  constexpr float kSpacing = 2.5f, kParts = 8, kLength = kSpacing * (kParts - 1);
  // A zigzag of legs 12 long, walked in steps that meet its corners.
  for (float step : {0.25f, 1.f, 3.f, 4.f, 12.f}) {
    SCOPED_TRACE(step);
    std::vector<vec2> path{{0, -40}, {0, 0}};
    TailTrack track;
    // The track takes its points from the leader backwards, the reverse of `path`. The straight
    // leg of 40 gives the tail somewhere to lie before the first turn.
    track.Reset(std::vector<vec2>{path.back(), path.front()});
    size_t mostPoints = 0;
    for (int leg = 0; leg < 6; ++leg) {
      vec2 way = glm::normalize(vec2(leg % 2 ? -1 : 1, 1));
      for (float walked = step; walked <= 12 + 1e-3f; walked += step) {
        path.push_back(path.back() + way * std::min(step, 12.f));
        // The second argument is 0.625. The step of 0.25 is shorter than that, and the others are
        // longer.
        track.Record(path.back(), kSpacing / 4);
        for (float part = 0; part < kParts; ++part)
          ASSERT_THAT(track.At(part * kSpacing).position,
                      IsNear(BackAlong(path, part * kSpacing), 0.01f))
              << "part " << part << " on leg " << leg;
        // Trimmed after the checks, so the next step shows whether enough was kept for the last
        // part.
        track.Trim(kLength);
        mostPoints = std::max(mostPoints, track.points().size());
      }
    }
    // The number kept must depend on the tail's length and not on the way walked. Steps of 0.25
    // make 288 over the six legs, but at most 17.5 / 0.25 + 3 = 73 points may be held; for the
    // longer steps the limit is 17.5 / 0.625 + 3 = 31.
    EXPECT_LE(mostPoints, size_t(kLength / std::min(step, kSpacing / 4)) + 3);
  }
}

TEST_F(Crawlers, TheMouthSwallowsBombsWholeAndBitesWhatElseItTakesInFor500) {
  constexpr vec2 kMouth{kOpenGround, kGround + 25};
  auto& bomb = SpawnSkillObject(PrefabsSkillName::ClusterBomb, {kMouth + vec2(-2, 0), 0})
                   .require<BombBase>();
  auto& block = Spawn("Blocks/BrickBlock", kMouth + vec2(2, 0)).require<ObjBase>();
  // Enough health to survive the bite, so that the loss of 500 can be read off as 400 left.
  block.maxHealth = block.health = 900;
  // The head's own position is 5.5 below its mouth, so this puts the mouth between the bomb and
  // the block.
  Spawn("Object/WormHead", kMouth - vec2(0, 5.5f));
  player().wait(0.1);
  EXPECT_FALSE(bomb.isActive());
  EXPECT_FALSE(bomb.bombInfo.isExplode);
  EXPECT_NEAR(block.health, 400, 0.01f);
}

TEST_F(Crawlers, TheWormBitesDownToThirtyBelowThePointTapped) {
  // A point on open ground: six bites from 40 above it to 30 below, into the earth.
  constexpr vec2 kPoint{kOpenGround, kGround + 1};
  Choose(SkillID::Worm);
  player().tap(kPoint);
  std::vector<Object*> worms = FindActive("Worm");
  ASSERT_EQ(worms.size(), 1);
  Handle<Object> prey = worms[0]->child("prey");
  Handle<CreateWormBody> body = worms[0]->child<CreateWormBody>("body");
  // It rises for 3 s, sways for 3.2 or 4 and swings for 2: from 9 s to 14.2 s it is biting.
  player().wait(9);
  // The lowest point is gathered frame by frame, since prey and head keep moving and may be
  // anywhere when the time is up.
  float lowestPrey = 1e9f, lowestHead = 1e9f;
  for (int frame = 0; frame < 5.2 / Player::kFrame; ++frame) {
    player().frame();
    lowestPrey = std::min(lowestPrey, prey->position().y);
    lowestHead = std::min(lowestHead, body->head->position().y);
  }
  // That is y = -59.88, far below the surface. The head follows the prey and need only get below
  // the ground.
  EXPECT_NEAR(lowestPrey, kPoint.y - 30, 0.5f);
  EXPECT_LT(lowestHead, kGround);
}

TEST_F(Crawlers, TapsTooCloseTogetherAreRefused) {
  struct Case {
    SkillID skill;
    const char* object;
    double apart;
    size_t out;
  };
  // Each pair of rows closes in on a skill's interval from both sides: between 1.4 s and 1.6 s for
  // the saucer, 0.4 s and 0.6 s for the worm, 0.25 s and 0.35 s for the scientist.
  for (const Case& row : std::initializer_list<Case>{
           {SkillID::UFO, "UFO", 1.4, 1},
           {SkillID::UFO, "UFO", 1.6, 2},
           {SkillID::Worm, "Worm", 0.4, 1},
           {SkillID::Worm, "Worm", 0.6, 2},
           {SkillID::SkibidiScientist, "SkibidiScientist", 0.25, 1},
           {SkillID::SkibidiScientist, "SkibidiScientist", 0.35, 2},
       }) {
    SCOPED_TRACE(testing::Message() << nameOf(row.skill) << " " << row.apart);
    Reset();
    // Longer than the longest interval, so that the last tap of one row cannot get the first tap
    // of the next refused.
    player().wait(2);
    Choose(row.skill);
    player().tap(kTarget);
    player().wait(row.apart);
    player().tap(kTarget);
    EXPECT_EQ(FindActive(row.object).size(), row.out);
  }
}

TEST_F(Crawlers, TheScientistFacesTheWayItFliesAndStopsShortOfThePoint) {
  Choose(SkillID::SkibidiScientist);
  std::set<bool> sides;
  // The test does not choose the side that the scientist comes from, so it repeats the attack
  // until both have been seen, eight times at most. If one side is still missing, the last check
  // fails, and neither facing goes untested.
  for (int attack = 0; attack < 8 && sides.size() < 2; ++attack) {
    auto& scientist = SpawnSkillObject(PrefabsSkillName::SkibidiScientist, {vec2(0), 0})
                          .require<SkibidiScientistControl>();
    scientist.AttackThisPos(kTarget);
    Object& self = scientist.object();
    bool fromLeft = self.position().x < kTarget.x;
    sides.insert(fromLeft);
    EXPECT_EQ(self.localScale().x, fromLeft ? 1 : -1);
    // The flight is a tween on the object, so it has arrived once none is running.
    ASSERT_TRUE(player().waitUntil([&] { return !isTweening(self); }, 6));
    // Positive when it stops on the side it came from: 35 left of the target coming from the left,
    // or 35 right of it from the right, both give 35. Flying past the point would give a negative
    // number.
    float short_ = (kTarget.x - self.position().x) * (fromLeft ? 1 : -1);
    EXPECT_GE(short_, 30 - 0.01f);
    EXPECT_LE(short_, 45 + 0.01f);
    PoolMgr::Despawn(self);
  }
  EXPECT_EQ(sides.size(), 2u);
}

/// An open gate from `in` to `out`.
void OpenGate(vec2 in, vec2 out) {
  // Started first, then given both ports, then opened. The tests let 0.6 s pass before they send a
  // beam at it.
  auto& gate =
      SpawnSkillObject(PrefabsSkillName::TeleportGate, {vec2(0), 0}).require<TeleportGate>();
  gate.SetStart();
  gate.SetPortIn(in);
  gate.SetPortOut(out);
  gate.OpenGate();
}

TEST_F(Crawlers, TheEyeBeamGoesOnThroughEachGateOnceAFrame) {
  constexpr float kHigh = kGround + 16;
  struct Case {
    const char* what;
    std::vector<std::pair<vec2, vec2>> gates;
    float damage;
  };
  // The beam runs to the right at `kHigh`, 30 below the block, so without a gate it misses.
  // Through the first gate it comes out level with the block and takes 18 + 30 = 48. The last two
  // gates would send it round for ever if it could enter one twice.
  for (const Case& row : std::initializer_list<Case>{
           {"no gate", {}, 0},
           // The hit and the first blast it sets off.
           {"a gate whose exit faces the block", {{{26, kHigh}, {30, kHigh + 30}}}, 18 + 30},
           {"two gates leading into each other",
            {{{26, kHigh}, {36, kHigh}}, {{36, kHigh}, {26, kHigh}}},
            0},
       }) {
    SCOPED_TRACE(row.what);
    Reset();
    for (auto [in, out] : row.gates) OpenGate(in, out);
    player().wait(0.6);
    auto& block = Spawn("Blocks/BrickBlock", {40, kHigh + 30}).require<ObjBase>();
    block.maxHealth = block.health = 900;
    auto& scientist = SpawnSkillObject(PrefabsSkillName::SkibidiScientist, {{0, kHigh + 30}, 0})
                          .require<SkibidiScientistControl>();
    // Empty at the start of each beam, this collects the gates gone through: one entry for each,
    // even for the pair that form a loop.
    std::vector<const Object*> passed;
    scientist.EyeLaserDame({20, kHigh}, {1, 0}, passed);
    EXPECT_NEAR(block.health, 900 - row.damage, 0.01f);
    EXPECT_EQ(passed.size(), row.gates.size());
    block.object().destroy();
  }
}

// Drawn from the eye to where it strikes beyond the exit, the one beam would cross whatever lies
// between: through a gate it is two beams, and each frame it starts again on this side.
TEST_F(Crawlers, ThroughAGateTheEyeBeamIsDrawnUpToTheGateAndOnFromItsExit) {
  constexpr float kHigh = kGround + 16;
  constexpr vec2 kIn{26, kHigh}, kOut{30, kHigh + 30};
  OpenGate(kIn, kOut);
  player().wait(0.6);
  auto& block = Spawn("Blocks/BrickBlock", {40, kHigh + 30}).require<ObjBase>();
  block.maxHealth = block.health = 900;
  auto& scientist = SpawnSkillObject(PrefabsSkillName::SkibidiScientist, {{0, kHigh + 30}, 0})
                        .require<SkibidiScientistControl>();
  scientist.lastEyeHitPos = {20, kHigh};
  // No game time passes between the two calls, so the block stays where it is and the second call
  // adds a hit but no further blast.
  for (int frame = 0; frame < 2; ++frame) {
    SCOPED_TRACE(frame);
    std::vector<const Object*> passed;
    scientist.EyeLaserDame(scientist.lastEyeHitPos, {1, 0}, passed);
    const std::vector<vec2>& upToTheGate = scientist.eyeLaser->points;
    // The first line must end at or before the entrance and keep its height. A line drawn on to
    // the block would end 30 higher.
    ASSERT_EQ(upToTheGate.size(), 2u);
    EXPECT_NEAR(upToTheGate[1].y, kHigh, 0.01f);
    EXPECT_LE(upToTheGate[1].x, kIn.x);
    ASSERT_TRUE(scientist.eyeLaserBeyond->object().isActive());
    const std::vector<vec2>& beyond = scientist.eyeLaserBeyond->points;
    ASSERT_EQ(beyond.size(), 2u);
    // The second line starts within 2 of the exit and runs level to the block at x = 40.
    EXPECT_LT(glm::distance(beyond[0], kOut), 2);
    EXPECT_NEAR(beyond[1].y, kHigh + 30, 0.5f);
    EXPECT_NEAR(beyond[1].x, 40, 1.5f);
    // Through a gate the stored point stays where it was. If it moved to the far side, the second
    // call would no longer meet the entrance.
    EXPECT_EQ(scientist.lastEyeHitPos, vec2(20, kHigh));
  }
  // Two hits of 18 and one blast of 30 leave 834.
  EXPECT_NEAR(block.health, 900 - 2 * 18 - 30, 0.01f);
}

// Here the block stands at the beam's own height, behind the gate. Ungated, it loses 2 * 30 + 30
// and is left with 810; gated, it keeps all 900, as this beam does not go on from the exit.
TEST_F(Crawlers, TheGunBeamStopsAtAGate) {
  constexpr float kHigh = kGround + 16;
  for (bool gated : {false, true}) {
    SCOPED_TRACE(gated);
    Reset();
    if (gated) OpenGate({26, kHigh}, {30, kHigh + 30});
    player().wait(0.6);
    auto& block = Spawn("Blocks/BrickBlock", {40, kHigh}).require<ObjBase>();
    block.maxHealth = block.health = 900;
    auto& scientist = SpawnSkillObject(PrefabsSkillName::SkibidiScientist, {{0, kHigh + 30}, 0})
                          .require<SkibidiScientistControl>();
    scientist.lastGunHitPos = {20, kHigh};
    // Two frames: the next ray starts where the last one hit, inside the block or the gate.
    scientist.GunLaserDame({1, 0});
    scientist.GunLaserDame({1, 0});
    // Two hits and the one blast that they set off, or nothing behind the gate.
    EXPECT_NEAR(block.health, gated ? 900 : 900 - 2 * 30 - 30, 0.01f);
    // The stored point must be short of the entrance at x = 26 with a gate, and beyond it without
    // one.
    EXPECT_EQ(scientist.lastGunHitPos.x < 26, gated);
    block.object().destroy();
  }
}

}  // namespace

}  // namespace Vornak::Quenlor
