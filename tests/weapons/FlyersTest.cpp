#include "core/PoolMgr.h"
#include "core/Spawn.h"
#include "support/SkillTest.h"
#include "ui/SettingMain.h"
#include "weapons/flyers/KamikazeSkibidi.h"

namespace Vornak::Quenlor {

namespace {

void SwipeDownToTheTarget(Player& player, vec2 target) {
  player.swipe(0.3, {target + vec2(-30, 25), target});
}

INSTANTIATE_TEST_SUITE_P(Flyers, EverySkill,
                         testing::Values(SkillCase{SkillID::KamikazeSkibidi, SwipeDownToTheTarget}),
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

}  // namespace

}  // namespace Vornak::Quenlor
