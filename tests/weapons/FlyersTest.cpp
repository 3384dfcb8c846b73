#include "core/Audio.h"
#include "core/PoolMgr.h"
#include "core/Spawn.h"
#include "support/SkillTest.h"
#include "ui/SettingMain.h"
#include "weapons/flyers/DroneBomb.h"
#include "weapons/flyers/KamikazeSkibidi.h"

namespace Vornak::Quenlor {

namespace {

void SwipeDownToTheTarget(Player& player, vec2 target) {
  player.swipe(0.3, {target + vec2(-30, 25), target});
}

INSTANTIATE_TEST_SUITE_P(Flyers, EverySkill,
                         testing::Values(SkillCase{SkillID::KamikazeSkibidi, SwipeDownToTheTarget},
                                         SkillCase{SkillID::DroneBomb}),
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
    SettingMain::effectIsOn = row.effects;
    auto& rider =
        SpawnSkillObject(PrefabsSkillName::KamikazeSkibidi, vec2(0)).require<KamikazeSkibidi>();
    rider.StartAttack(kTarget + row.from, kTarget);
    EXPECT_EQ(rider.object().localScale().y, row.scaleY);
    Object& body = rider.object().child("mainSprite");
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
  EXPECT_LE(glm::distance(last, kSky), 3.5f + 0.5f);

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

}  // namespace

}  // namespace Vornak::Quenlor
