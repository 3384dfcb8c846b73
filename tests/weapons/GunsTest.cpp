/*
 * Checks three placed guns and what they fire, first by swipes through the EverySkill suite and
 * then one at a time. Most tests spawn a gun and switch activeShooting themselves, which leaves
 * out the swipe and gives exact control over when the shooting starts and stops. Darts are also
 * launched without a gun through ShootDart, to follow their flight, their sticking and their
 * return to the pool. Timings are pinned by looking shortly before and shortly after the expected
 * moment.
 */
#include "core/Ground.h"
#include "core/PoolMgr.h"
#include "core/Spawn.h"
#include "support/SkillTest.h"
#include "weapons/BombBase.h"
#include "weapons/BulletBase.h"
#include "weapons/guns/ClickGun.h"
#include "weapons/guns/LightGun.h"
#include "weapons/guns/RpgGun.h"

namespace Vornak::Quenlor {

namespace {

constexpr float kGround = -30.88f;  // the flat ground's surface
/// Between the first two towers.
constexpr vec2 kOpenGround{36, kGround + 3};

/// Placed on the open ground and aimed at the tower.
void AimAtTheTarget(Player& player, vec2 target) {
  // The drag covers four tenths of the way to the target, so it points exactly at it while the
  // finger stays short of the tower.
  player.swipe(0.3, {kOpenGround, kOpenGround + 0.4f * (target - kOpenGround)});
}

INSTANTIATE_TEST_SUITE_P(
    Guns, EverySkill,
    testing::Values(SkillCase{.skill = SkillID::ClickGun, .release = AimAtTheTarget, .stays = true},
                    SkillCase{.skill = SkillID::rpg, .release = AimAtTheTarget, .stays = true},
                    SkillCase{
                        .skill = SkillID::LightGun, .release = AimAtTheTarget, .stays = true}),
    SkillCaseName);

using Guns = TowersTest;

/// Degrees from `from` to `to`, between -180 and 180.
float Turn(vec2 from, vec2 to) {
  // The cross product over the dot product gives a signed angle, positive counterclockwise, and
  // neither vector needs length one. From (1, 0) to (0, 2) they are 2 and 0, which makes 90
  // degrees. A zero vector gives 0.
  return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

TEST_F(Guns, EachFacesTheOriginWhenPlacedUprightOnEitherSideOfIt) {
  for (PrefabsSkillName gun :
       {PrefabsSkillName::ClickGun, PrefabsSkillName::RpgGun, PrefabsSkillName::LightGun}) {
    // One place to the right of the origin, one to the left, and one above and slightly left. The
    // direction to the origin is -place, so only the first gun aims left and must be mirrored: its
    // scale is -1, the others' 1.
    for (vec2 place : {vec2(40, -27), vec2(-40, -27), vec2(-5, 30)}) {
      SCOPED_TRACE(fmt::format("{} at {}, {}", nameOf(gun), place.x, place.y));
      Object& placed = SpawnSkillObject(gun, place);
      EXPECT_NEAR(Turn(placed.right(), -place), 0, 0.01f);
      EXPECT_NEAR(placed.child("stand").angle(), 0, 0.01f);
      // Aiming left, the barrel is mirrored, so that its top is still drawn up.
      EXPECT_EQ(placed.child("mirror").localScale().y, place.x > 0 ? -1 : 1);
      PoolMgr::Despawn(placed);
    }
  }
}

TEST_F(Guns, TheDartTurretFiresAFanOfFiveEveryThreeSecondsFromTheFrameAfterItIsLetGo) {
  auto& gun = SpawnSkillObject(PrefabsSkillName::ClickGun, vec2(36, 10)).require<ClickGun>();
  player().wait(1);
  // A whole second without a dart shows that the gun holds its fire until activeShooting is set.
  // After that the first fan has to come between 0.09 and 0.13 s.
  EXPECT_TRUE(FindActive("ClickGunBullet").empty());
  gun.activeShooting = true;
  player().wait(0.09);
  EXPECT_TRUE(FindActive("ClickGunBullet").empty());
  player().wait(0.04);
  std::vector<float> fan;
  // Measured against the gun's own right, since the gun faces the origin and not along an axis.
  for (Object* dart : FindActive("ClickGunBullet"))
    fan.push_back(Turn(gun.object().right(), dart->require<Body>().velocity()));
  std::ranges::sort(fan);
  ASSERT_EQ(fan.size(), 5);
  // Sorted, the five stand at -15, -7.5, 0, 7.5 and 15 degrees. The tolerance of 1.8 is less than
  // half a step, so no dart can pass for its neighbour.
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(fan[i], float(i) * 7.5f - 15, 1.8f);
  // This look comes about 2.93 s after the release and the next at about 3.23 s, so the second fan
  // must fall between them. Ten darts then means that the first five are still active.
  player().wait(2.8);
  EXPECT_EQ(FindActive("ClickGunBullet").size(), 5);
  player().wait(0.3);
  EXPECT_EQ(FindActive("ClickGunBullet").size(), 10);
}

/// A dart from `from`, flying along `direction`.
Object& ShootDart(vec2 from, vec2 direction) {
  // May be a used dart from the pool, and the test below depends on that to get the same one
  // again. The callers pass a direction of length one.
  Object& dart = SpawnSkillObject(PrefabsSkillName::ClickGunBullet, from);
  dart.require<BulletBase>().SetStart(from, direction, 1);
  return dart;
}

TEST_F(Guns, ADartSticksInTheGroundUnhurtAndFliesAgainAfterItsBlockBreaks) {
  Object& dart = ShootDart({36, kGround + 4}, {0, -1});
  player().wait(0.3);
  // A dart that sticks changes from dynamic to kinematic, which is how the tests here tell a stuck
  // dart from a flying one.
  EXPECT_EQ(dart.require<Body>().kind(), BodyKind::Kinematic);
  EXPECT_NEAR(dart.position().y, kGround + 0.5f, 0.6f);
  EXPECT_EQ(Harmed(), 0);
  player().wait(3);
  EXPECT_FALSE(dart.isActive());

  // Into the tower's wall, where it sticks and moves with its block, until the block breaks.
  Object& stuck = ShootDart({40, kTarget.y}, {1, 0});
  ASSERT_EQ(&stuck, &dart);
  player().wait(0.3);
  // The dart becomes a child of the block it hit and so moves with it. That is also the only link
  // by which the test learns which block it was.
  auto* block = dart.getInParents<BlockBase>();
  ASSERT_NE(block, nullptr);
  EXPECT_LT(block->health, block->maxHealth);
  block->Damage(block->maxHealth);
  player().frame();
  EXPECT_FALSE(dart.isActive());

  // Three higher than before, where the wall is still whole. The dart must end up under another
  // block, with nothing left that ties it to the broken one.
  Object& again = ShootDart({40, kTarget.y + 3}, {1, 0});
  ASSERT_EQ(&again, &dart);
  // As a fresh one: it was put back still pinned.
  EXPECT_EQ(again.require<Body>().kind(), BodyKind::Dynamic);
  player().wait(0.3);
  auto* next = again.getInParents<BlockBase>();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, block);
}

TEST_F(Guns, DartsStickInAWallOfAnySizeAndKeepTheirShapeOnIt) {
  // Walls as the maps size them: thin, and widened by their scale.
  for (vec2 scale : {vec2(1), vec2(1.5625f, 1), vec2(2.34f, 1)}) {
    SCOPED_TRACE(fmt::format("{} x {}", scale.x, scale.y));
    std::vector<Handle<Object>> wall;
    for (float y : {2.f, 6.f, 10.f}) {
      Object& brick = Spawn("Blocks/BrickWall", {46, kGround + y});
      brick.setLocalScale(vec3(scale, 1));
      // The bricks are welded to nothing, so they are made static to stand in place as a wall.
      brick.require<Body>().setKind(BodyKind::Static);
      // Five darts would break one brick, and a broken brick lets go of what sticks in it.
      auto& block = brick.require<BlockBase>();
      block.health = block.maxHealth = 1000;
      wall.emplace_back(brick);
    }
    Choose(SkillID::ClickGun);
    // The aim rises one in two. With the wall 10 away, the middle dart meets it roughly 8 above
    // the ground, and the outer ones, 15 degrees to either side, at roughly 5 and 12.
    player().swipe(0.3, {kOpenGround, kOpenGround + vec2(3, 1.5f)});
    ASSERT_TRUE(player().waitUntil([] { return FindActive("ClickGunBullet").size() == 5; }, 0.5));
    player().wait(0.3);
    int stuck = 0;
    for (Object* dart : FindActive("ClickGunBullet")) {
      // Both signs are needed: pinned, and under a block. A dart stuck in the ground is kinematic
      // too, but has no block above it.
      if (dart->require<Body>().kind() != BodyKind::Kinematic || !dart->getInParents<BlockBase>())
        continue;
      ++stuck;
      Affine pose = dart->transform();
      // As a child of a brick scaled 2.34 across, a dart would be stretched, and skewed when it
      // lies at an angle, unless that scale is undone. Axes of length one at right angles show
      // that neither happened.
      EXPECT_NEAR(glm::length(pose.x), 1, 1e-3f);
      EXPECT_NEAR(glm::length(pose.y), 1, 1e-3f);
      EXPECT_NEAR(glm::dot(pose.x, pose.y), 0, 1e-3f);
    }
    EXPECT_EQ(stuck, 5);
    EXPECT_TRUE(FindActive("ClickGunBulletContactWater").empty());
    for (Handle<Object>& brick : wall) PoolMgr::Despawn(*brick);
    Reset();
  }
}

TEST_F(Guns, ADartInWaterSlowsToAFifthAndSinks) {
  // The basin runs from 28 to 44 and down to 10 below the ground, which makes room for water 16
  // wide and 9 deep. It has to be carved first, or the dart would meet solid ground there.
  DigInGround::instance->Ground().carveBasin(cornersOf({{28, kGround - 10}, {44, kGround + 1}}));
  Make(
      R"({"extends": "Shared/Water", "with": {"width": 16, "depth": 9}, "position": [36, -31.88]})");
  Object& dart = ShootDart({36, kGround + 3}, glm::normalize(vec2(0.3f, -1)));
  auto& body = dart.require<Body>();
  ASSERT_TRUE(player().waitUntil([&] { return dart.position().y < kGround - 1.5f; }, 0.2));
  // A fifth of a dart's speed of 100 is 20, with 3 to spare. Afterwards the dart must still be
  // dynamic and moving down, so it has not stuck in the water.
  EXPECT_LT(glm::length(body.velocity()), 100.f / 5 + 3);
  player().wait(0.5);
  EXPECT_EQ(body.kind(), BodyKind::Dynamic);
  EXPECT_LT(body.velocity().y, 0);
  EXPECT_EQ(Harmed(), 0);
}

TEST_F(Guns, ARocketThatMeetsNothingGoesOutAfterThreeAndAHalfSecondsAndWaitsForItsSmoke) {
  // Up over the first tower, toward the origin and past it.
  auto& gun = SpawnSkillObject(PrefabsSkillName::RpgGun, vec2(-20, -26)).require<RpgGun>();
  gun.activeShooting = true;
  // Held for one frame only, so that a single rocket leaves and the timings below belong to it.
  player().frame();
  gun.activeShooting = false;
  std::vector<Object*> fired = FindActive("RpgBullet");
  ASSERT_EQ(fired.size(), 1);
  Object& rocket = *fired[0];
  EXPECT_GT(glm::length(rocket.require<Body>().velocity()), 50);
  player().wait(3.4);
  EXPECT_TRUE(rocket.child("mainSprite").isActive());
  // The looks at 3.4 and 3.6 s enclose the end of the flight. By then only the sprite is hidden;
  // the object stays active for its smoke and must go back within 3 s more.
  player().wait(0.2);
  EXPECT_FALSE(rocket.child("mainSprite").isActive());
  EXPECT_TRUE(rocket.isActive());
  EXPECT_TRUE(player().waitUntil([&] { return !rocket.isActive(); }, 3));
  EXPECT_EQ(Harmed(), 0);
}

TEST_F(Guns, TheLauncherFiresEveryThreeSecondsOrInQuickBurstsOfThree) {
  auto& gun = SpawnSkillObject(PrefabsSkillName::RpgGun, vec2(36, 20)).require<RpgGun>();
  gun.object().setAngle(90);
  gun.activeShooting = true;
  std::vector<float> shots;
  std::vector<Object*> seen;
  // The predicate returns false each time, so this runs for the full 60 s and serves to sample
  // each frame. The result is of no use.
  player().waitUntil(
      [&] {
        for (Object* rocket : FindActive("RpgBullet"))
          if (std::ranges::count(seen, rocket) == 0 && rocket->child("mainSprite").isActive() &&
              glm::distance(rocket->position(), gun.object().position()) < 6) {
            seen.push_back(rocket);
            shots.push_back(gameTime());
          }
        // Rockets come back from the pool at the same address. Forgetting those that went inactive
        // lets a reused one count as a new shot; the distance of 6 keeps out rockets already on
        // their way.
        std::erase_if(seen, [](Object* rocket) { return !rocket->isActive(); });
        return false;
      },
      60);
  ASSERT_GE(shots.size(), 19);
  // Counts quick gaps in a row. Gaps of 3, 0.2, 0.2, 0.2 and 3 take quick through 0, 1, 2, 3 and 0
  // and add one burst, so a burst is three quick shots after an ordinary one. A fourth quick gap
  // fails.
  int quick = 0, bursts = 0;
  for (size_t i = 1; i < shots.size(); ++i) {
    float gap = shots[i] - shots[i - 1];
    bool isQuick = std::abs(gap - 0.2f) < 0.05f;
    EXPECT_TRUE(isQuick || std::abs(gap - 3) < 0.05f) << gap;
    quick = isQuick ? quick + 1 : 0;
    EXPECT_LE(quick, 3);
    bursts += quick == 3;
  }
  EXPECT_GE(bursts, 1);
}

TEST_F(Guns, ALightBallThatNeverGrowsBurstsAfterTenSecondsInItsOwnColour) {
  auto& gun =
      SpawnSkillObject(PrefabsSkillName::LightGun, vec2(36, kGround + 3)).require<LightGun>();
  gun.object().setAngle(90);
  gun.activeShooting = true;
  player().frame();
  gun.activeShooting = false;
  std::vector<Object*> balls = FindActive("LightGunBullet");
  ASSERT_EQ(balls.size(), 1);
  Object& ball = *balls[0];
  // Read while the ball is still in flight, to compare with its burst ten seconds later.
  Color color = ball.child<SpriteRenderer>("mainSprite").color;
  constexpr std::array kColours{Color::rgb(0x6AFF1C), Color::rgb(0xFFE086), Color::rgb(0xFF4E58),
                                Color::rgb(0x34FFF4), Color::rgb(0xBF63E7)};
  EXPECT_TRUE(std::ranges::count(kColours, color)) << "one of the light gun's five";
  player().wait(9.9);
  EXPECT_TRUE(ball.isActive());
  player().wait(0.2);
  EXPECT_FALSE(ball.isActive());
  std::vector<Object*> bursts = FindActive("LightGunBulletExplode");
  ASSERT_EQ(bursts.size(), 1);
  EXPECT_EQ(bursts[0]->require<Particles>().startColor, color);
  // This child must keep the default colour while the rest of the burst takes on the ball's.
  EXPECT_EQ(bursts[0]->child<Particles>("notChangerColor").startColor, Color());
}

}  // namespace

}  // namespace Vornak::Quenlor
