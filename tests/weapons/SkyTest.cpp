/*
 * Checks the skills that come from the sky, through the shared EverySkill suite and then one rule
 * at a time. Thunder, tornado and ball lightning are tapped for like a player would, and the test
 * then follows a sound's count or the position of the active objects. The path of the ball
 * lightning is computed by a static function, so it is checked without any object in the world.
 */
#include "core/Audio.h"
#include "support/SkillTest.h"
#include "weapons/sky/LightingBall.h"

namespace Vornak::Quenlor {

namespace {

INSTANTIATE_TEST_SUITE_P(Sky, EverySkill,
                         testing::Values(SkillCase{.skill = SkillID::Thunder, .seconds = 2},
                                         SkillCase{.skill = SkillID::BallLighting, .seconds = 16},
                                         SkillCase{.skill = SkillID::AcidRain, .seconds = 22},
                                         SkillCase{.skill = SkillID::Tornado, .seconds = 30}),
                         SkillCaseName);

using SkyDisasters = TowersTest;

TEST_F(SkyDisasters, ThunderStrikesAtMostOnceInThreeTenthsOfASecond) {
  Choose(SkillID::Thunder);
  const auto& thunder = Audio::instance->soundList.at(audioEnum::Thunder);
  // Strikes are counted by how often their sound starts. The count may already be above zero, so
  // only the difference matters.
  int before = thunder.TimesStarted();
  for (double pause : {0.15, 0.2, 0.05}) {
    player().tap(kTarget);
    player().wait(pause);
  }
  // The first tap, and the third at 0.35 s; the second came too soon.
  EXPECT_EQ(thunder.TimesStarted() - before, 2);
}

TEST_F(SkyDisasters, ATornadoAtATimeEndsItsCourseWhereTheFingerTapped) {
  Choose(SkillID::Tornado);
  player().tap(kTarget);
  player().wait(1);
  // This tap, 30 to the right, must neither make a second tornado nor turn the first: at most one
  // is ever seen, and it ends at the first tap's x.
  player().tap(kTarget + vec2(30, 0));
  std::optional<float> last;
  size_t most = 0;
  ASSERT_TRUE(player().waitUntil(
      [&] {
        std::vector<Object*> tornadoes = FindActive("Tornado");
        most = std::max(most, tornadoes.size());
        // No tornado can mean not yet or no longer. Only once one has been seen does an empty list
        // end the wait, and last then holds its x from its final frame.
        if (tornadoes.empty()) return last.has_value();
        last = tornadoes.front()->position().x;
        EXPECT_NEAR(tornadoes.front()->position().y, -30.88f, 1.5f);  // on the flat ground
        return false;
      },
      40));
  EXPECT_EQ(most, 1u);
  EXPECT_NEAR(*last, kTarget.x, 0.5f);
}

TEST_F(SkyDisasters, ABallLightningIsLetLooseUnderTheFingerButNeverUnderground) {
  struct Case {
    const char* what;
    vec2 tap;
    float y;
  };
  constexpr float kGround = -30.88f;  // the flat ground's surface
  // The second tap lies 6 under the surface and must be raised to it, while the x stays that of
  // the finger in both rows.
  for (const Case& row : std::initializer_list<Case>{
           {"in the air", {30, 10}, 10},
           {"under the ground", {30, kGround - 6}, kGround},
       }) {
    SCOPED_TRACE(row.what);
    Choose(SkillID::BallLighting);
    player().tap(row.tap);
    std::vector<Object*> balls = FindActive("LightingBall");
    ASSERT_EQ(balls.size(), 1u);
    EXPECT_THAT(balls.front()->position(), IsNear(vec2(row.tap.x, row.y), 0.05f));
    Reset();
  }
}

TEST_F(SkyDisasters, ABallLightningsPathKeepsInsideItsBoxOrOnItsEnds) {
  struct Case {
    const char* what;
    Rect box;
  };
  constexpr vec2 kFrom{10, 0};
  for (const Case& row : std::initializer_list<Case>{
           {"with room", {{-200, -200}, {200, 200}}},
           {"in a narrow box", {{0, -5}, {20, 5}}},
           {"in a box too narrow to hold anything", {{15, 8}, {5, -8}}},
       }) {
    SCOPED_TRACE(row.what);
    std::vector<vec2> path = LightingBall::GetPart(kFrom, row.box);
    ASSERT_EQ(path.size(), 20u);
    // The 20 points are ten pairs: a point on the way, then its target. Each pair is measured from
    // the same start and not from the target before it.
    for (size_t i = 0; i < path.size(); i += 2) {
      vec2 target = path[i + 1];
      for (int axis = 0; axis < 2; ++axis) {
        // The last box has its ends the wrong way round, low above high on both axes, so nothing
        // fits between them. The target must then sit exactly on one of the ends.
        float low = row.box.min[axis], high = row.box.max[axis];
        float reach = std::abs(target[axis] - kFrom[axis]);
        if (low <= high)
          EXPECT_TRUE(target[axis] >= low && target[axis] <= high) << target[axis];
        else
          EXPECT_TRUE(target[axis] == low || target[axis] == high) << target[axis];
        // For x in the narrow box the limit is 25 + 20 + 10 = 55 from the start.
        EXPECT_LE(reach, 25.f + std::abs(high - low) + std::abs(low - kFrom[axis]));
      }
      // The point before each target lies between the start and that target.
      vec2 way = target - kFrom;
      // How far along the way the point lies, 0 at the start and 1 at the target; it must fall
      // between 0.35 and 0.65. The floor under the divisor avoids dividing by zero when the target
      // is the start itself, and the result is then not checked.
      float along = glm::dot(path[i] - kFrom, way) / std::max(glm::dot(way, way), 1e-6f);
      if (way != vec2(0)) {
        EXPECT_TRUE(along >= 0.35f - 1e-3f && along <= 0.65f + 1e-3f) << along;
      }
    }
  }
}

}  // namespace

}  // namespace Vornak::Quenlor
