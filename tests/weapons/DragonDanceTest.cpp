#include "core/Audio.h"
#include "core/Spawn.h"
#include "engine/input/Input.h"
#include "engine/render/Lines.h"
#include "support/SkillTest.h"
#include "weapons/creatures/DragonDance.h"

namespace Vornak::Quenlor {

namespace {

void DrawAPathThroughTheTarget(Player& player, vec2 target) {
  player.swipe(0.4, {target + vec2(-30, 12), target + vec2(-12, 4), target + vec2(10, -4),
                     target + vec2(30, 6)});
}

INSTANTIATE_TEST_SUITE_P(Dragons, EverySkill,
                         testing::Values(SkillCase{SkillID::DragonDance,
                                                   DrawAPathThroughTheTarget}),
                         SkillCaseName);

using Dragons = TowersTest;

/// High over the towers, so that nothing stands in the way.
constexpr vec2 kSky{0, 40};

DragonDance& Launch(const std::vector<vec2>& points) {
  float angle = points.size() > 1 ? angleOf(points[1] - points[0]) : 0;
  Object& dragon = SpawnSkillObject(PrefabsSkillName::DragonDance, {points.at(0), angle});
  DragonDance& dance = dragon.require<DragonDance>();
  dance.LoadPath(points);
  return dance;
}

DragonMoveController& HeadOf(DragonDance& dance) {
  return *dance.object().getInChildren<DragonMoveController>().at(0);
}

int TimesHeard(audioEnum sound) { return Audio::instance->soundList.at(sound).TimesStarted(); }

TEST_F(Dragons, APathOfOnePointDoesNothingAndTwoPointsOpenAPortalThatCloses) {
  struct Case {
    std::vector<vec2> path;
    int sounds;
    bool portal;
  };
  for (const Case& row : std::initializer_list<Case>{
           {{kSky}, 0, false},
           {{kSky, kSky + vec2(10, 0)}, 1, true},
       }) {
    SCOPED_TRACE(row.path.size());
    int before = TimesHeard(audioEnum::DragonDanceOpen);
    DragonDance& dance = Launch(row.path);
    EXPECT_EQ(TimesHeard(audioEnum::DragonDanceOpen) - before, row.sounds);
    EXPECT_EQ(bool(dance.portal), row.portal);
    EXPECT_EQ(FindActive("DragonDancePortal").size(), size_t(row.portal));
    player().wait(3);
    EXPECT_FALSE(dance.portal);
    EXPECT_TRUE(FindActive("DragonDancePortal").empty());
    Reset();
  }
}

TEST_F(Dragons, TheBodyKeepsToTheHeadsTrackAtAnySpeed) {
  // From a few samples a step to more than five parts' spacing in one, near the fastest that
  // physics moves a body.
  for (float speed : {32.f, 300.f, 780.f}) {
    SCOPED_TRACE(speed);
    DragonDance& dance = Launch({kSky, kSky + vec2(2000, 0)});
    DragonMoveController& head = HeadOf(dance);
    head.currentSpeed = speed;
    dance.speed = speed * 2;
    player().wait(2);
    const auto& parts = head.bodyParts;
    constexpr float spacing = 20 * 0.14f;  // 20 samples, 0.14 apart, from part to part
    // The newest sample: the head has since moved on by a step.
    vec2 ahead = head.lastHeadPos;
    for (size_t k = 0; k < parts.size(); ++k) {
      vec2 part = parts[k]->position();
      EXPECT_NEAR(part.y, kSky.y, 0.01f) << "part " << k;
      // Sample spacing is a whole share of each step's move, at least the sampling step.
      EXPECT_GE(ahead.x - part.x, spacing * 0.99f) << "part " << k;
      EXPECT_LE(ahead.x - part.x, spacing * 1.5f) << "part " << k;
      ahead = part;
    }
    EXPECT_LE(head.cacheHeadPosRot.size(), size_t(head.indexUpdateParts.back() + head.maxSplit));
    Reset();
  }
}

TEST_F(Dragons, APartStaysAtTheStartUntilTheTrackReachesIt) {
  DragonDance& dance = Launch({kSky, kSky + vec2(100, 0)});
  DragonMoveController& head = HeadOf(dance);
  player().wait(0.6);
  // At most this many samples, as no two lie closer than the sampling step.
  float samples = 0.6f * head.minSpeed / head.deltaDistanceCachePos;
  for (size_t k = 0; k < head.bodyParts.size(); ++k) {
    bool reached = float(head.indexUpdateParts[k]) < samples / 1.5f;
    bool waiting = float(head.indexUpdateParts[k]) > samples * 1.1f;
    if (!reached && !waiting) continue;
    SCOPED_TRACE(k);
    EXPECT_EQ(glm::distance(head.bodyParts[k]->position(), kSky) < 1e-3f, waiting);
  }
}

TEST_F(Dragons, ItFadesAfterFourToFiveSecondsAndLeavesNothing) {
  DragonDance& dance = Launch({kSky, kSky + vec2(60, 0), kSky + vec2(60, 30)});
  Handle<Object> dragon = dance.object();
  std::vector<Handle<Object>> parts = HeadOf(dance).bodyParts;
  Handle<SpriteRenderer> sprite = dance.dragonSprite.front();
  float launched = gameTime();
  player().wait(3.9);
  ASSERT_TRUE(dragon);
  EXPECT_EQ(sprite->color.a, 1);
  // The fade of 1.5 s begins 4 to 5 s after the launch, and 2 s after it began the dragon is gone.
  // It fades where it is, with no way out of its own; its target is set back to where it began,
  // the end of this short path being long passed.
  float faintest = 1;
  size_t portals = 0;
  bool targetAtTheStart = true;
  ASSERT_TRUE(player().waitUntil(
      [&] {
        if (!dragon) return true;
        faintest = std::min(faintest, sprite->color.a);
        portals = std::max(portals, FindActive("DragonDancePortal").size());
        if (sprite->color.a < 1)
          targetAtTheStart &= glm::distance(dance.follow->position(), kSky) < 1e-3f;
        return false;
      },
      3.2));
  EXPECT_LT(faintest, 0.01f);
  EXPECT_EQ(portals, 0);
  EXPECT_TRUE(targetAtTheStart);
  EXPECT_GE(gameTime() - launched, 6 - 0.05f);
  EXPECT_LE(gameTime() - launched, 7 + 0.05f);
  EXPECT_TRUE(std::ranges::none_of(parts, [](const Handle<Object>& part) { return bool(part); }));
  EXPECT_EQ(SkillObjects(), 0);
}

TEST_F(Dragons, ClearingTheMapRemovesEveryDragon) {
  for (float x : {-40.f, 40.f}) Launch({kSky + vec2(x, 0), kSky + vec2(x + 30, 0)});
  player().wait(1);
  Reset();
  player().frame();
  EXPECT_EQ(SkillObjects(), 0);
  EXPECT_TRUE(FindActive("DragonMoveController").empty());
}

TEST_F(Dragons, ADrawingTakesTwoHundredPointsAtMostAndTheDragonStartsOnTheFirstFacingTheSecond) {
  Choose(SkillID::DragonDance);
  auto& line = scene().find("DragonDanceManager")->child("Path").child<LineRenderer>("line");
  constexpr vec2 kFrom{700, 600};
  input().fingerDown(5, kFrom);
  player().frame();
  for (int i = 0; i < 240; ++i) {
    input().fingerMove(5, kFrom + vec2(i % 2 ? 0 : 12, i % 2 ? 0 : 12));
    player().wait(0.03);
  }
  EXPECT_EQ(line.points.size(), 200);
  vec2 first = line.points.at(0), second = line.points.at(1);
  input().fingerUp(5, kFrom);
  player().frame();
  EXPECT_TRUE(line.points.empty());
  std::vector<Object*> dragons = FindActive("DragonDance");
  ASSERT_EQ(dragons.size(), 1);
  EXPECT_THAT(dragons[0]->position(), IsNear(first, 0.01f));
  EXPECT_NEAR(wrapAngle(dragons[0]->angle() - angleOf(second - first)), 0, 0.5f);
}

}  // namespace

}  // namespace Vornak::Quenlor
