#include "core/Ground.h"
#include "core/Spawn.h"
#include "support/SkillTest.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

namespace {

INSTANTIATE_TEST_SUITE_P(Crawlers, EverySkill,
                         testing::Values(SkillCase{.skill = SkillID::Magnet, .stays = true}),
                         SkillCaseName);

using Crawlers = TowersTest;
constexpr float kGround = GroundLayer::GroundSurfaceYPos;
/// Between the first two towers.
constexpr float kOpenGround = 32;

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
    block.destroy();
    magnet.setActive(false);
  }
}

}  // namespace

}  // namespace Vornak::Quenlor
