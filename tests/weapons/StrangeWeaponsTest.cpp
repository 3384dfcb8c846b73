#include "core/Spawn.h"
#include "core/TagAndLayer.h"
#include "engine/storage/Preferences.h"
#include "support/SkillTest.h"
#include "weapons/disasters/Meteorite.h"

namespace Vornak::Quenlor {

namespace {

void SwipeDownToTheTarget(Player& player, vec2 target) {
  player.swipe(0.3, {target + vec2(-40, 28), target});
}

INSTANTIATE_TEST_SUITE_P(StrangeWeapons, EverySkill,
                         testing::Values(SkillCase{SkillID::Meteorite, SwipeDownToTheTarget}),
                         SkillCaseName);

using StrangeWeapons = TowersTest;

MeteoriteBlock& LaunchMeteorite(vec2 A, vec2 B) {
  auto& meteorite = SpawnSkillObject(PrefabsSkillName::MeteoriteBlock, A).require<MeteoriteBlock>();
  meteorite.SpawnMeteorite(A, B);
  return meteorite;
}

TEST_F(StrangeWeapons, AMeteoriteBurstsAFewDozenUnitsAboveWhatLiesBelowAndShowersIt) {
  Choose(SkillID::Meteorite);
  EXPECT_TRUE(preferences().has("MeteoriteActiveFirstTime"));
  struct Case {
    const char* what;
    float x;
  };
  for (const Case& row :
       std::initializer_list<Case>{{"over a tower", kTarget.x}, {"over the street", 36}}) {
    SCOPED_TRACE(row.what);
    float below = physics()
                      .raycast({row.x, 40}, {0, -1}, 100,
                               TagAndLayer::GetBuildingBlockLayer() | TagAndLayer::groundLayerMask)
                      ->point.y;
    MeteoriteBlock& meteorite = LaunchMeteorite({row.x, 0}, {row.x, -10});
    ASSERT_TRUE(player().waitUntil([&] { return meteorite.bombInfo.isExplode; }, 3));
    float height = meteorite.object().position().y - below;
    EXPECT_GE(height, MeteoriteBlock::lookAhead.min - 1.5f);
    EXPECT_LE(height, MeteoriteBlock::lookAhead.max + 1.5f);
    size_t fragments = FindActive("MeteoriteBlockChidren").size();
    EXPECT_GE(fragments, 7);
    EXPECT_LE(fragments, 10);
    player().wait(8);
    EXPECT_EQ(SkillObjects(), 0);
  }
}

TEST_F(StrangeWeapons, AMeteoriteThatMeetsNothingIsPutBackAfterTenSecondsForTheNextSwipe) {
  MeteoriteBlock& first = LaunchMeteorite({0, 20}, {40, 25});
  player().wait(9.9);
  EXPECT_TRUE(first.isActive());
  EXPECT_FALSE(first.bombInfo.isExplode);
  player().wait(0.2);
  EXPECT_FALSE(first.isActive());
  EXPECT_EQ(&LaunchMeteorite({0, 20}, {40, 25}), &first);
}

}  // namespace

}  // namespace Vornak::Quenlor
