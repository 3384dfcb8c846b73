/*
 * Sets up the tower map for skill tests and holds the two checks that each listed skill goes
 * through. `Reset` notes the blocks and their places, and `Harmed` compares the blocks with those
 * notes, so its count starts afresh at each reset.
 */
#include "support/SkillTest.h"

#include "core/MainMap.h"
#include "core/PoolMgr.h"
#include "skills/SkillsToggle.h"
#include "support/TestCity.h"

namespace Vornak::Quenlor {

TowersTest::TowersTest() {
  // Has to come before the first `player()`, because a written file is for the next start.
  WriteAsset("Data/MapJson/map9.json", TestCity(4, 5, 4));
  // Past the throttles that count from the start of the clock.
  player().wait(5);
  Reset();
}

void TowersTest::Reset() {
  player().load(9);
  player().look(kTarget.x);
  // The blocks noted so far belong to the map that was just replaced.
  blocks_.clear();
  for (BlockBase* block : MainMap::instance->MapLoadFromFile->getInChildren<BlockBase>())
    blocks_.emplace_back(block, block->object().position());
}

void TowersTest::Choose(SkillID skill) { SkillsToggle::instance->ActiveSkill(skill); }

int TowersTest::Harmed(float left, float right) const {
  return int(std::ranges::count_if(blocks_, [=](const auto& entry) {
    const auto& [block, place] = entry;
    return place.x > left && place.x < right &&
           (!block->isActive() || block->health < block->maxHealth - 1 || block->isBurning ||
            glm::distance(block->object().position(), place) > 1);
  }));
}

int TowersTest::SkillObjects() {
  return int(
      std::ranges::count_if(PoolMgr::instance->skillObjHolder->children(), &Object::isActive));
}

TEST_P(EverySkill, WrecksTheCityLeavesAndWorksAgain) {
  const SkillCase& row = GetParam();
  // The second round repeats the skill after a reset, when the pool may hand back used objects.
  for (const char* round : {"fresh", "from the pool"}) {
    SCOPED_TRACE(round);
    Choose(row.skill);
    row.release(player(), kTarget);
    player().wait(row.seconds / 2);
    player().prepareDrawing();
    player().wait(row.seconds / 2);
    EXPECT_GT(Harmed(), 0);
    EXPECT_TRUE(row.stays || player().waitUntil([] { return SkillObjects() == 0; }, 30));
    Reset();
  }
}

TEST_P(EverySkill, LeavesNothingBehindWhenTheMapIsResetInMidCourse) {
  const SkillCase& row = GetParam();
  Choose(row.skill);
  row.release(player(), kTarget);
  // With the default 8 seconds the reset comes after 1, and the full 8 are then waited out for
  // late effects.
  player().wait(row.seconds / 8);
  Reset();
  player().wait(row.seconds);
  EXPECT_EQ(Harmed(), 0);
  EXPECT_EQ(SkillObjects(), 0);
}

}  // namespace Vornak::Quenlor
