/*
 * Drives a rider, waves of drones and a drawn missile, and checks where they go off, how often
 * they launch and what teleports do to drones and missiles. Tests of flight spawn the object and
 * hand it its path directly, so start and end are exact; tests of drawing send raw finger input
 * and watch the line that grows from it.
 */
#include "core/Audio.h"
#include "core/PoolMgr.h"
#include "core/Spawn.h"
#include "engine/input/Input.h"
#include "engine/render/Lines.h"
#include "engine/storage/Preferences.h"
#include "support/SkillTest.h"
#include "ui/SettingMain.h"
#include "weapons/flyers/CruiseMissile.h"
#include "weapons/flyers/DroneBomb.h"
#include "weapons/flyers/KamikazeSkibidi.h"

namespace Vornak::Quenlor {

namespace {

void SwipeDownToTheTarget(Player& player, vec2 target) {
  player.swipe(0.3, {target + vec2(-30, 25), target});
}

void DrawAPathIntoTheTarget(Player& player, vec2 target) {
  player.swipe(0.4, {target + vec2(-40, 20), target + vec2(-20, 25), target + vec2(-8, 5), target});
}

INSTANTIATE_TEST_SUITE_P(Flyers, EverySkill,
                         testing::Values(SkillCase{SkillID::KamikazeSkibidi, SwipeDownToTheTarget},
                                         SkillCase{SkillID::DroneBomb},
                                         SkillCase{SkillID::CruiseMissile, DrawAPathIntoTheTarget}),
                         SkillCaseName);

using Flyers = TowersTest;

TEST_F(Flyers, TheRiderGoesOffAtTheSwipesEndUprightEitherWayAndWithEffectsOffStillWrecks) {
  struct Case {
    const char* what;
    vec2 from;
    float scaleY;
    bool effects;
  };
  for (const Case& row : std::initializer_list<Case>{
           {"rightward", {-40, 20}, 1, true},
           {"leftward", {40, 20}, -1, true},
           {"with effects off", {-40, 20}, 1, false},
       }) {
    SCOPED_TRACE(row.what);
    // A static setting that outlives the rider, so it is set before the spawn and put back to true
    // before the next row.
    SettingMain::effectIsOn = row.effects;
    auto& rider =
        SpawnSkillObject(PrefabsSkillName::KamikazeSkibidi, vec2(0)).require<KamikazeSkibidi>();
    rider.StartAttack(kTarget + row.from, kTarget);
    // Leftward flight is mirrored on y, which keeps a sprite turned towards its path upright.
    EXPECT_EQ(rider.object().localScale().y, row.scaleY);
    Object& body = rider.object().child("mainSprite");
    // The body sprite goes first, at the blast; the rider itself stays active a while longer, so
    // the two are awaited in turn.
    ASSERT_TRUE(player().waitUntil([&] { return !body.isActive(); }, 3));
    EXPECT_THAT(rider.object().position(), IsNear(kTarget, 0.01f));
    EXPECT_EQ(FindActive("KamikazeSkibidiExplode").size(), row.effects ? 1 : 0);
    EXPECT_GT(Harmed(), 10);
    ASSERT_TRUE(player().waitUntil([&] { return !rider.isActive(); }, 3));
    SettingMain::effectIsOn = true;
    Reset();
  }
}

TEST_F(Flyers, DroneWavesOfTenStartAtMostEachOneAndAHalfSeconds) {
  Choose(SkillID::DroneBomb);
  auto sent = [] { return Audio::instance->soundList.at(audioEnum::DroneBombFly).TimesStarted(); };
  // The second tap after 1.4 s is ignored and one wave of ten is heard; after 1.5 s both waves
  // are, making 20.
  for (auto [gap, more] : {std::pair{1.4, 10}, std::pair{1.5, 20}}) {
    SCOPED_TRACE(gap);
    int before = sent();
    player().tap(kTarget);
    player().wait(gap);
    player().tap(kTarget);
    player().wait(1.5);
    EXPECT_EQ(sent() - before, more);
    player().wait(3);
  }
}

TEST_F(Flyers, ADroneThatMeetsNothingGoesOffNearItsTargetAndTwoQuickTeleportsSetItOff) {
  constexpr vec2 kStart{0, 40}, kSky{40, 30};
  auto& drone = SpawnSkillObject(PrefabsSkillName::DroneBomb, kStart).require<DroneBomb>();
  drone.StartAttack(kStart, kSky);
  vec2 last = kStart;
  ASSERT_TRUE(player().waitUntil(
      [&] {
        if (drone.isActive()) last = drone.object().position();
        return !drone.isActive();
      },
      6));
  // The drone need not reach the point: 3.5 units off counts as near, with 0.5 of slack for
  // sampling.
  EXPECT_LE(glm::distance(last, kSky), 3.5f + 0.5f);

  // Two teleports 0.1 s apart set it off, while 0.3 s apart it flies on.
  for (auto [gap, explodes] : {std::pair{0.1, true}, std::pair{0.3, false}}) {
    SCOPED_TRACE(gap);
    auto& next = SpawnSkillObject(PrefabsSkillName::DroneBomb, kStart).require<DroneBomb>();
    next.StartAttack(kStart, kSky);
    player().wait(0.5);
    next.ITeleport(kSky + vec2(-20, 0));
    player().wait(gap);
    next.ITeleport(kSky + vec2(-20, 0));
    player().frame();
    EXPECT_EQ(next.isActive(), !explodes);
    player().wait(8);
  }
}

/// A finger down at `from`, moved along `steps` one frame each, then lifted.
void Stroke(Player& player, vec2 from, std::initializer_list<vec2> steps) {
  input().fingerDown(5, from);
  player.frame();
  vec2 at = from;
  for (vec2 step : steps) {
    // Steps are offsets from the last point, not places on screen: from 700, steps of 12, 3 and 3
    // reach 712, 715 and 718.
    input().fingerMove(5, at += step);
    player.wait(0.03);
  }
  input().fingerUp(5, at);
  player.frame();
}

TEST_F(Flyers, AStrokeOfOnePointLaunchesNothingAndALongerOneAMissileFacingItsSecondPoint) {
  Choose(SkillID::CruiseMissile);
  EXPECT_TRUE(preferences().has("CruiseMissileActiveFirstTime"));
  auto& line = scene().find("CruiseMissileManager")->child("Path").child<LineRenderer>("line");
  struct Case {
    const char* what;
    std::initializer_list<vec2> steps;
    int missiles;
  };
  for (const Case& row : std::initializer_list<Case>{
           {"one point", {{12, 0}, {3, 0}, {3, 0}}, 0},
           {"up and right", {{12, 12}, {12, 12}, {12, 12}, {20, 0}}, 1},
       }) {
    SCOPED_TRACE(row.what);
    Stroke(player(), {700, 600}, row.steps);
    EXPECT_TRUE(line.points.empty());
    std::vector<Object*> missiles = FindActive("CruiseMissile");
    ASSERT_EQ(missiles.size(), row.missiles);
    // The last step bends right, so the whole stroke of 56 across and 36 up points at about 33
    // degrees; 45 shows that the second point sets the heading.
    if (row.missiles) EXPECT_NEAR(missiles[0]->angle(), 45, 2);
    player().wait(8);
  }
}

TEST_F(Flyers, ADrawingTakesFiveHundredPointsAtMost) {
  Choose(SkillID::CruiseMissile);
  auto& line = scene().find("CruiseMissileManager")->child("Path").child<LineRenderer>("line");
  constexpr vec2 kFrom{700, 600};
  input().fingerDown(5, kFrom);
  player().frame();
  // The finger swings 12 to and fro, so it stays in place yet each move is long enough for a
  // point; 520 moves overrun the cap of 500.
  for (int i = 0; i < 520; ++i) {
    input().fingerMove(5, kFrom + vec2(i % 2 ? 0 : 12, 0));
    player().wait(0.03);
  }
  EXPECT_EQ(line.points.size(), 500);
  input().fingerUp(5, kFrom);
  player().frame();
  EXPECT_EQ(FindActive("CruiseMissile").size(), 1);
}

TEST_F(Flyers, AMissileThatMeetsNothingFliesOnFor150UnitsAndACopyLeavesTheGateAhead) {
  // The leg is 6 by 8, so 10 long, and its direction is (0.6, 0.8); 150 units past B is therefore
  // B + (90, 120).
  const vec2 A{kTarget.x, 30}, B = A + vec2(6, 8), on = glm::normalize(B - A);
  auto& missile = SpawnSkillObject(PrefabsSkillName::CruiseMissile, {A, angleOf(B - A)})
                      .require<CruiseMissile>();
  missile.LoadPath({A, B});
  Object& body = missile.object().child("mainSprite");
  vec2 last = A;
  ASSERT_TRUE(player().waitUntil(
      [&] {
        if (body.isActive()) last = missile.object().position();
        return !body.isActive();
      },
      4));
  // Sampled a frame before the end, at 150 units a second.
  EXPECT_THAT(last, IsNear(B + on * 150.f, 4));

  // Lets the first missile leave the scene, so the two found below are the second and its copy.
  player().wait(2);
  auto& gone = SpawnSkillObject(PrefabsSkillName::CruiseMissile, {A, 0}).require<CruiseMissile>();
  gone.LoadPath({A, A + vec2(10, 0)});
  player().frame();
  // Counted beforehand, since remains of the first blast may still be active.
  size_t explosions = FindActive("ParticleDesSpawn").size();
  gone.ITeleport(B);
  std::vector<Object*> flying = FindActive("CruiseMissile");
  ASSERT_EQ(flying.size(), 2);
  Object& copy = *(flying[0] == &gone.object() ? flying[1] : flying[0]);
  // The copy comes out 3.5 units past the gate along the heading, here straight right.
  EXPECT_THAT(copy.position(), IsNear(B + vec2(3.5f, 0), 0.01f));
  player().frame();
  EXPECT_EQ(FindActive("ParticleDesSpawn").size(), explosions);
}

}  // namespace

}  // namespace Vornak::Quenlor
