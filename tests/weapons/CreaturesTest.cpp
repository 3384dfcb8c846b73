/*
 * Plays three creature skills through a test player and checks when each acts, where it stands and
 * what it refuses. Dragons, plants and nuts are called by choosing a skill and tapping, then read
 * back from the active objects, while the vine tests call VinesSpearManager directly. The vine
 * list and the map's blocks are shared state, so those tests count from a baseline or clear the
 * list first.
 */
#include "core/CameraShake.h"
#include "core/Ground.h"
#include "core/MainMap.h"
#include "core/PoolMgr.h"
#include "engine/render/Scenery.h"
#include "support/SkillTest.h"
#include "weapons/creatures/ADragon.h"
#include "weapons/creatures/MonsterPlant.h"
#include "weapons/creatures/Vines.h"

namespace Vornak::Quenlor {

namespace {

INSTANTIATE_TEST_SUITE_P(
    Creatures, EverySkill,
    testing::Values(SkillCase{.skill = SkillID::Dragon, .seconds = 12},
                    SkillCase{.skill = SkillID::MonsterPlant, .seconds = 12},
                    SkillCase{.skill = SkillID::NutOfVines, .seconds = 12, .stays = true}),
    SkillCaseName);

using Creatures = TowersTest;

std::vector<ADragon*> Dragons() {
  std::vector<ADragon*> found;
  for (Object* dragon : FindActive("ADragon")) found.push_back(&dragon->require<ADragon>());
  return found;
}

TEST_F(Creatures, AtMostFiveDragonsFlyAndALeavingOneMakesRoomForTheNext) {
  Choose(SkillID::Dragon);
  // Taps a quarter second apart clear the 0.2 s limit, so it is the cap of five that turns the
  // sixth away.
  for (int tap = 0; tap < 6; ++tap) {
    player().tap(kTarget);
    player().wait(0.25);
  }
  ASSERT_EQ(Dragons().size(), 5);
  EXPECT_EQ(*ADragon::dragonActive, 5);
  Dragons().front()->DisableThis();
  player().frame();
  EXPECT_EQ(*ADragon::dragonActive, 4);
  player().tap(kTarget);
  EXPECT_EQ(Dragons().size(), 5);
  // Within 0.2 s of the last, a tap calls none even with room.
  Dragons().front()->DisableThis();
  player().tap(kTarget);
  EXPECT_EQ(Dragons().size(), 4);
}

TEST_F(Creatures, ADragonStartsFarEnoughLeftToBreatheFromItsFirstStretch) {
  const CameraShake& camera = *CameraShake::instance;
  float left = camera.GetLeftPosButOriginalSize().x, top = camera.GetTopPosInOriginalSize().y;
  Choose(SkillID::Dragon);
  for (float x : {left + 30, kTarget.x, kTarget.x + 100}) {
    SCOPED_TRACE(x);
    player().look(x);
    float viewLeft = camera.GetLeftPosButOriginalSize().x;
    player().tap({x, kTarget.y});
    ADragon& dragon = *Dragons().back();
    vec2 start = dragon.object().position();
    EXPECT_NEAR(dragon.startFiring, x - 110, 0.3f);
    EXPECT_NEAR(dragon.endFiring, x + 10, 0.3f);
    // The start lies left of both the view and the firing stretch. For x = 200 the stretch runs
    // from 90 to 210 and the dragon begins at 51 or less, so it has about 39 units or more to fly
    // before it breathes.
    EXPECT_LE(start.x, std::min(viewLeft - 15, x - 150) + 1);
    EXPECT_TRUE(start.y >= top - 30 && start.y <= top - 25 + 0.5f) << start.y;
    EXPECT_FALSE(dragon.isFiring);
    // Longer than the 0.2 s between calls, so the next row's tap brings a dragon of its own for
    // back() to find.
    player().wait(0.3);
  }
}

TEST_F(Creatures, APlantRisesToTheStreetBitesToEachSideOnlyWithItsMouthOpenAndSinks) {
  Choose(SkillID::MonsterPlant);
  player().tap(kTarget);
  player().wait(0.2);
  player().tap(kTarget + vec2(10, 0));
  ASSERT_EQ(FindActive("MonsterPlant").size(), 1);
  Object& plant = *FindActive("MonsterPlant").front();
  Object& mouth = plant.child("mouth");
  auto biting = [&] { return mouth.require<Collider>().isEnabled(); };
  // Taken after both taps, so the times below run about 0.2 s behind the plant's own age.
  float start = gameTime();
  auto at = [&](float seconds) {
    player().waitUntil([&] { return gameTime() >= start + seconds; }, 20);
  };

  // Rising and sinking it is drawn behind the ground, so that what is still under the street does
  // not show over it; risen, over the building that it bites, or its bites could not be seen.
  auto drawing = [&] { return plant.getInChildren<SpriteRenderer>(Search::All); };
  // Layers are compared first and the order only breaks a tie: layer 1, order 9 is behind layer 2,
  // order 0.
  auto behind = [](const Renderer& back, const Renderer& front) {
    return std::pair(back.sortingLayer, back.order) < std::pair(front.sortingLayer, front.order);
  };
  const Renderer& ground = FindActive("GroundRenderer").at(0)->require<GroundRenderer>();
  const Renderer& block = *MainMap::instance->MapLoadFromFile->getInChildren<BlockBase>()
                               .at(0)
                               ->object()
                               .getInChildren<SpriteRenderer>()
                               .at(0);
  auto hidden = [&] {
    // An empty list would satisfy all_of, so a plant without sprites must fail here first.
    return !drawing().empty() &&
           std::ranges::all_of(drawing(), [&](auto* sprite) { return behind(*sprite, ground); });
  };
  auto seen = [&] {
    return !drawing().empty() &&
           std::ranges::all_of(drawing(), [&](auto* sprite) { return behind(block, *sprite); });
  };

  at(2);
  EXPECT_TRUE(hidden());
  at(4.2f);
  EXPECT_NEAR(plant.position().y, GroundLayer::instance->GetGroundYpos(kTarget.x), 0.2f);
  EXPECT_FALSE(biting());
  EXPECT_TRUE(seen());
  at(6.5f);
  EXPECT_TRUE(biting());
  float facing = plant.localScale().x;
  at(10);
  EXPECT_TRUE(biting());
  EXPECT_EQ(plant.localScale().x, -facing);
  at(13);
  EXPECT_FALSE(biting());
  at(15);
  EXPECT_TRUE(hidden());
  at(17.6f);
  EXPECT_FALSE(plant.isActive());
}

TEST_F(Creatures, VinesReachEachBlockOnceAndOnlyBlocksThatCanBreakAreHurt) {
  VinesSpearManager& vines = *VinesSpearManager::instance;
  Object& steel = Spawn("Blocks/SteelBlock", kTarget + vec2(0, 30));
  size_t listed = vines.DameByVinesCount();
  vines.AddToListDameByVines(steel);
  EXPECT_EQ(vines.DameByVinesCount(), listed);

  vines.VineSpear(kTarget);
  size_t covered = vines.DameByVinesCount() - listed;
  EXPECT_GT(covered, 0);
  EXPECT_LE(covered, 10);
  EXPECT_EQ(vines.WaitingToSpreadCount(), covered);
  vines.VineSpear(kTarget);
  EXPECT_EQ(vines.DameByVinesCount() - listed, covered);

  // Steel takes the vines but stays off the damage list, so holding vines and being hurt are
  // separate.
  vines.VineSpear(steel.position());
  EXPECT_TRUE(steel.require<BlockBase>().IIsHolderVines());
  EXPECT_EQ(vines.DameByVinesCount() - listed, covered);
}

TEST_F(Creatures, VinesShareAPassOfThreeAndAHalfSecondsAmongTheirBlocksAndHitAtMostEachFourTenths) {
  VinesSpearManager& vines = *VinesSpearManager::instance;
  std::vector<BlockBase*> city = MainMap::instance->MapLoadFromFile->getInChildren<BlockBase>();
  struct Case {
    size_t blocks;
    float secondsAHit;
  };
  // A hit comes every 3.5 s divided by the number of blocks, but no sooner than 0.4 s: 3.5 / 4 =
  // 0.875, while 3.5 / 20 = 0.175 is raised to 0.4.
  for (const Case& row : std::initializer_list<Case>{{1, 3.5f}, {4, 0.875f}, {20, 0.4f}}) {
    SCOPED_TRACE(row.blocks);
    vines.ReSetDameByVinesList();
    std::vector<BlockBase*> listed(city.begin(), city.begin() + std::ptrdiff_t(row.blocks));
    for (BlockBase* block : listed) {
      // Even at the fastest rate 14 s deal 35 hits of 40, or 1400, so no block breaks and drops
      // out of the sum.
      block->health = block->maxHealth = 1e6f;
      vines.AddToListDameByVines(block->object());
    }
    auto hits = [&] {
      float lost = 0;
      for (BlockBase* block : listed) lost += block->maxHealth - block->health;
      return lost / 40;  // the damage of a hit
    };
    // Past the looks at a list that was empty, 8 s each.
    player().wait(2 * 8 + 1);
    float before = hits();
    constexpr float kWindow = 14;
    player().wait(kWindow);
    // Expects 4, 16 and 35 hits over all listed blocks together; the slack covers hits that fall
    // at either edge of the window.
    EXPECT_NEAR(hits() - before, kWindow / row.secondsAHit, 1.5f);
  }
}

TEST_F(Creatures, ANutIsNotPlantedWithinTwoOfAnotherThatIsStillOut) {
  Choose(SkillID::NutOfVines);
  auto nuts = [] { return FindActive("NutOfVines").size(); };
  struct Case {
    vec2 offset;
    size_t nuts;
  };
  player().tap(kTarget);
  ASSERT_EQ(nuts(), 1);
  // Refused nuts leave the count alone and planted ones stay, so the row that plants must come
  // last.
  for (const Case& row : std::initializer_list<Case>{
           {{0, 1.9f}, 1},
           {{0, -1.9f}, 1},
           {{0, 2.1f}, 2},
       }) {
    SCOPED_TRACE(row.offset.y);
    player().tap(kTarget + row.offset);
    EXPECT_EQ(nuts(), row.nuts);
  }
  // With the nuts gone, the spot of the first is free again, so the limit counts just nuts still
  // out.
  for (Object* nut : FindActive("NutOfVines")) PoolMgr::Despawn(*nut);
  player().tap(kTarget);
  EXPECT_EQ(nuts(), 1);
}

}  // namespace

}  // namespace Vornak::Quenlor
