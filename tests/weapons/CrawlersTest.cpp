#include "core/Ground.h"
#include "core/MainMap.h"
#include "core/Spawn.h"
#include "support/SkillTest.h"
#include "weapons/creatures/UFO.h"
#include "world/BlockBase.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

namespace {

INSTANTIATE_TEST_SUITE_P(Crawlers, EverySkill,
                         testing::Values(SkillCase{.skill = SkillID::Magnet, .stays = true},
                                         SkillCase{.skill = SkillID::UFO, .seconds = 20}),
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
        EXPECT_GE(lost, AUFO::miniLaserDamager.x - 0.01f);
        EXPECT_LE(lost, AUFO::miniLaserDamager.y + 0.01f);
      }
      Body* body = blocks[i]->object().get<Body>();
      thrown += body && std::abs(glm::length(body->velocity()) - 80) < 0.5f;
    }
    EXPECT_EQ(hurt, budget);
    EXPECT_GT(thrown, budget);
  }
}

}  // namespace

}  // namespace Vornak::Quenlor
