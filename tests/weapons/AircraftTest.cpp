/*
 * Checks how the jet, the transport and the helicopters enter, aim, fire and leave. The shared
 * `EverySkill` suite takes each of the three skills through one use; the tests after it pin down
 * particular numbers. The geometry helpers, `GetSpawnPosAtEdgeOfScreen` and `DirectionArrow::Lay`,
 * are called directly with tables of points. The others choose a skill and touch the screen, or
 * spawn the object themselves, then step game time and look up what is active by name.
 */
#include "core/CameraShake.h"
#include "core/Spawn.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "skills/DirectionArrow.h"
#include "support/SkillTest.h"
#include "weapons/ScreenEdgeEntry.h"
#include "weapons/aircraft/A10Plane.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

namespace {

// The swipe starts 40 left of the target and 28 above it, so it runs down to the right and ends on
// the target itself.
void SwipeDownToTheTarget(Player& player, vec2 target) {
  player.swipe(0.3, {target + vec2(-40, 28), target});
}

// Only the A-10 is given a gesture, since it is aimed by a swipe. The Apache names its fields
// because it sets a time and leaves the gesture at its default.
INSTANTIATE_TEST_SUITE_P(Aircraft, EverySkill,
                         testing::Values(SkillCase{SkillID::A10Warthog, SwipeDownToTheTarget},
                                         SkillCase{SkillID::C130Hercules},
                                         SkillCase{.skill = SkillID::AH64Apache, .seconds = 12}),
                         SkillCaseName);

using Aircraft = TowersTest;

bool IsFinite(vec2 point) { return std::isfinite(point.x) && std::isfinite(point.y); }

// The edges are left, right and top. There is no bottom edge, so an aircraft going straight up
// still has to come in by the top or a side.
TEST_F(Aircraft, TheEntryAtTheScreenEdgeIsFoundForAnyTwoPoints) {
  constexpr ViewEdges kEdges{-80, 80, 45};
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    vec2 A, B;
    // Left empty where the entry need only lie on some edge.
    std::optional<vec2> entry = {};
  };
  // The far left row, worked out: from (0, 10) to (60, 9) the line drops 1 in 60. Followed back to
  // the top at 45 it would be at x = -2100, far outside the view, so the entry is on the left
  // side, at y = 10 + 80 / 60 = 11.33.
  for (const Case& row : std::initializer_list<Case>{
           {"the same point twice", {5, 5}, {5, 5}},
           {"straight down", {10, 20}, {10, -20}, vec2(10, 45)},
           {"straight up", {10, -20}, {10, 20}},
           {"level, to the right", {-20, 0}, {20, 0}, vec2(-80, 0)},
           {"level, to the left", {20, 0}, {-20, 0}, vec2(80, 0)},
           {"down, meeting the top far to the left", {0, 10}, {60, 9}, vec2(-80, 11.33f)},
           {"both far off the screen", {500, 300}, {-600, 900}},
           {"from nowhere", {kNaN, kNaN}, {0, 0}},
           {"to nowhere", {0, 0}, {kInfinity, kNaN}},
       }) {
    SCOPED_TRACE(row.what);
    // A copy, because the call may change the point passed to it: a start that is not a number
    // must come back finite.
    vec2 A = row.A;
    vec2 entry = GetSpawnPosAtEdgeOfScreen(A, row.B, kEdges);
    ASSERT_TRUE(IsFinite(entry) && IsFinite(A));
    bool onTop = std::abs(entry.y - kEdges.top) < 1e-3f && entry.x >= kEdges.left - 1 &&
                 entry.x <= kEdges.right + 1;
    // An entry on a side is accepted at any height, while one on the top must lie between the
    // sides, give or take 1.
    bool onSide =
        std::abs(entry.x - kEdges.left) < 1e-3f || std::abs(entry.x - kEdges.right) < 1e-3f;
    EXPECT_TRUE(onTop || onSide) << entry.x << ", " << entry.y;
    if (row.entry) {
      EXPECT_THAT(entry, IsNear(*row.entry, 1.f));
    }
    // A finite start may be moved a little, by 0.6 at most. One that is not a number has no
    // distance to compare.
    if (IsFinite(row.A)) {
      EXPECT_LE(glm::distance(A, row.A), 0.6f);
    }
  }
}

TEST_F(Aircraft, TheArrowIsAtMost260PixelsLongAndPointsAlongTheSwipe) {
  using Style = DirectionArrow::Style;
  struct Case {
    vec2 pointer;
    Style style;
    std::array<vec2, 3> points;
    float angle;
  };
  constexpr vec2 kTail{100, 100};
  // From the tail to (400, 500) is (300, 400), 500 long. Cut to 260 along (0.6, 0.8), it puts the
  // head at (256, 308). A strike's middle point is halfway, at 130; a gun's arrow starts 78 along
  // and has its middle halfway from there to the head. The third row, 50 long, is not cut, and the
  // last has no length, so its angle must be 0.
  for (const Case& row : std::initializer_list<Case>{
           {{400, 500}, Style::Strike, {kTail, {178, 204}, {256, 308}}, 53.13f},
           {{400, 500}, Style::Gun, {vec2(146.8f, 162.4f), {201.4f, 235.2f}, {256, 308}}, 53.13f},
           {{70, 60}, Style::Strike, {kTail, {85, 80}, {70, 60}}, -126.87f},
           {kTail, Style::Strike, {kTail, kTail, kTail}, 0},
       }) {
    DirectionArrow::Layout layout = DirectionArrow::Lay(kTail, row.pointer, row.style);
    for (int i = 0; i < 3; ++i) EXPECT_THAT(layout.points[i], IsNear(row.points[i], 0.05f));
    EXPECT_NEAR(layout.angle, row.angle, 0.01f);
  }
}

/// A finger down at `from`, 6 pixels to the right to begin the swipe, `length` further, and up.
void DragRight(Player& player, vec2 from, float length) {
  // The finger is still down on return, so that the caller can look at the arrow; the caller lifts
  // finger 77 itself.
  input().fingerDown(77, from);
  player.frame();
  input().fingerMove(77, from + vec2(6, 0));
  player.frame();
  player.frame();
  input().fingerMove(77, from + vec2(6 + length, 0));
  player.frame();
  player.frame();
}

TEST_F(Aircraft, ASwipeOfFiftyPixelsSendsTheJetAndAShorterOneOnlyShowsTheArrow) {
  Choose(SkillID::A10Warthog);
  // Choosing the skill is enough to store this key; no swipe has been made yet.
  EXPECT_TRUE(preferences().has("A10WarthogActiveFirstTime"));
  Object& arrow = scene().find("DirectionArrow")->child("head");
  constexpr vec2 kFrom{600, 700};
  for (float length : {49.9f, 50.f, 300.f}) {
    SCOPED_TRACE(length);
    DragRight(player(), kFrom, length);
    EXPECT_TRUE(arrow.isActive());
    // The arrow is measured from where the swipe began, 6 pixels right of the press. For 300 the
    // head is at 600 + 6 + 260 = 866.
    EXPECT_THAT(arrow.position(), IsNear(kFrom + vec2(6 + std::min(length, 260.f), 0), 0.01f));
    input().fingerUp(77, kFrom + vec2(6 + length, 0));
    player().frame();
    EXPECT_FALSE(arrow.isActive());
    EXPECT_EQ(FindActive("A10Plane").size(), length >= 50 ? 1 : 0);
    // Long enough for the jet to be gone, so that the next length counts only its own.
    player().wait(12);
  }
}

TEST_F(Aircraft, TheJetClimbsAwayAtThirtyTwoDegreesAboveItsWayAndSpeedsUp) {
  for (float way : {1.f, -1.f}) {
    SCOPED_TRACE(way);
    auto& jet = SpawnSkillObject(PrefabsSkillName::a10Warthog, vec2(0)).require<A10Plane>();
    vec2 B = kTarget + vec2(way * 20, 30);
    jet.StartAttack(B - vec2(way * 30, 0), B);
    // The 2.4 s below run from the first frame on which the body has a velocity and is more than 1
    // from B. The speed expected after them is 30 + 10 * 2.4 = 54.
    ASSERT_TRUE(player().waitUntil(
        [&] {
          return glm::distance(jet.object().position(), B) > 1 && jet.rb2->velocity() != vec2(0);
        },
        6));
    player().wait(2.4);
    // Flying left, the same climb is 180 - 32 = 148.
    EXPECT_NEAR(jet.object().angle(), way > 0 ? 32 : 148, 0.5f);
    EXPECT_NEAR(glm::length(jet.rb2->velocity()), 30 + 10 * 2.4f, 1.5f);
    ASSERT_TRUE(player().waitUntil([&] { return !jet.isActive(); }, 10));
  }
}

TEST_F(Aircraft, AJetDivingTooLowPullsUpAndStopsFiring) {
  auto& jet = SpawnSkillObject(PrefabsSkillName::a10Warthog, vec2(0)).require<A10Plane>();
  constexpr float kFloor = -30.88f + 25;  // 25 above the flat ground
  // The line ends at y = -25, well below the floor of -5.88, and crosses that floor about 23 along
  // its 40 across. The body gets its velocity there, not at the end of the line.
  jet.StartAttack({kTarget.x - 60, 20}, {kTarget.x - 20, -25});
  ASSERT_TRUE(player().waitUntil([&] { return jet.rb2->velocity() != vec2(0); }, 6));
  EXPECT_NEAR(jet.object().position().y, kFloor, 3.5f);
  player().wait(2.1);
  EXPECT_TRUE(FindActive("A10Bullet").empty());
}

TEST_F(Aircraft, TheTransportBombsOnlyOverTheViewItCameToAndLeavesWhenShotDown) {
  const CameraShake& camera = *CameraShake::instance;
  // Read before the plane is called, because the drops are judged by the view as it was then.
  float left = camera.GetLeftPosButOriginalSize().x, right = camera.GetRightPosButOriginalSize().x;
  Choose(SkillID::C130Hercules);
  player().tap(kTarget);
  std::vector<Object*> seen;
  std::vector<float> drops;
  player().waitUntil(
      [&] {
        std::vector<Object*> now = FindActive("C130HerculesBomb");
        for (Object* bomb : now)
          if (std::ranges::count(seen, bomb) == 0) drops.push_back(bomb->position().x);
        // Only the bombs of the last frame are remembered. Bombs are reused, so one that went off
        // and is dropped again counts as a new drop.
        seen = now;
        return FindActive("C130Hercules").empty();
      },
      20);
  EXPECT_GE(drops.size(), 10);
  EXPECT_LE(drops.size(), 28);
  // Bombing runs from 20 inside the left edge to 10 inside the right. The 3 allows for a bomb
  // having moved before it is first seen.
  for (float x : drops) EXPECT_TRUE(x > left + 20 - 3 && x < right - 10 + 3) << x;

  player().wait(0.4);
  player().tap(kTarget);
  auto& plane = FindActive("C130Hercules").at(0)->require<ObjBase>();
  // No frame runs between the damage and the check, so the plane must leave within the call.
  plane.Damage(plane.maxHealth);
  EXPECT_FALSE(plane.isActive());
}

TEST_F(Aircraft, HelicoptersComeInWavesOfFiveAtMostOnceASecond) {
  Choose(SkillID::AH64Apache);
  auto helicopters = [] { return FindActive("AH64Apache"); };
  player().tap(kTarget);
  player().wait(0.5);
  player().tap(kTarget);
  player().wait(0.45);
  std::vector<float> depths;
  for (Object* helicopter : helicopters()) depths.push_back(helicopter->position3().z);
  // Still five, so the tap half a second after the first added none. Each helicopter of a wave has
  // a depth of its own.
  EXPECT_THAT(depths, testing::UnorderedElementsAre(0, 0.1f, 0.2f, 0.3f, 0.4f));
  player().tap(kTarget);
  player().wait(0.9);
  EXPECT_EQ(helicopters().size(), 10);
}

TEST_F(Aircraft, AMissileThatMeetsNothingGoesOffInTheAirAfterThreeSeconds) {
  // Turned to 90 degrees, it flies straight up from above the target. The checks at 2.95 s and
  // 3.05 s close in on the three seconds from both sides.
  Object& missile =
      SpawnSkillObject(PrefabsSkillName::AH64ApacheMissile, {kTarget + vec2(0, 30), 90});
  player().wait(2.95);
  ASSERT_TRUE(missile.isActive());
  EXPECT_GT(missile.require<Body>().velocity().y, 400);
  player().wait(0.1);
  EXPECT_FALSE(missile.isActive());
}

}  // namespace

}  // namespace Vornak::Quenlor
