/*
 * Checks what blocks have in common: damage and cracking, breaking into parts, joints, selection,
 * acid and vines. The aliases all name one fixture and merely group the tests by subject. Blocks
 * are hung up or built from a short prefab, hurt or touched through their own methods, and then
 * judged by health, sprites, child objects and the parts and effects that appear. Much of what a
 * block carries is pooled, so the tests also check that it is handed back and comes out fresh.
 */
#include "core/NodeID.h"
#include "core/PoolMgr.h"
#include "engine/particles/Particles.h"
#include "support/BlockTest.h"

namespace Vornak::Quenlor {
namespace {

using enum NodeID;
using testing::ElementsAre;
using Damageable = BlockTest;
using Block = BlockTest;
using BreakParts = BlockTest;
using Acid = BlockTest;
using VinesOverlay = BlockTest;

// Damage beyond the health left stops at zero, so 3 - 5 gives 0 and not -2. Switching the object
// off and on, as happens to reused objects, must restore both health and colour.
TEST_F(Damageable, DiesAtZeroHealthAndIsWholeAgainWhenReactivated) {
  ObjBase& dummy = Dummy({0, 0}, 3);
  dummy.Damage(5);
  EXPECT_EQ(dummy.health, 0);
  EXPECT_TRUE(dummy.IsDead());

  dummy.mainSprite->color.g = 0;
  dummy.object().setActive(false);
  dummy.object().setActive(true);
  EXPECT_EQ(dummy.health, 3);
  EXPECT_FALSE(dummy.IsDead());
  EXPECT_EQ(dummy.mainSprite->color.g, 1);
}

// The limit itself counts as cracked: 71 of 100 is still whole, 70 is not.
TEST_F(Block, CracksAtSeventyPercent) {
  BlockBase& block = Hang(BrickBlock);
  block.health = block.maxHealth = 100;
  block.Damage(29);
  EXPECT_FALSE(block.IsCracked());
  block.Damage(1);
  EXPECT_TRUE(block.IsCracked());
}

TEST_F(Block, BreaksOnceIntoItsPartsInTurnWithoutCrackingFirst) {
  BlockBase& wall = Hang(BrickWall);
  const Sprite* intact = wall.mainSprite->sprite;
  wall.Damage(1000);
  // The wall is dead already, so this second call must add no parts. Four are expected in total,
  // not eight.
  wall.Dead();
  EXPECT_FALSE(wall.object().isActive());
  // A blow that takes the whole health at once passes the cracking limit too, yet must not leave
  // the cracked sprite on.
  EXPECT_EQ(wall.mainSprite->sprite, intact);
  EXPECT_THAT(Fragments(), ElementsAre("BrickPart1", "BrickPart2", "BrickPart1", "BrickPart2"));
}

TEST_F(Block, AContactCostsBothHalfTheirSpeed) {
  BlockBase &thrown = Hang(BrickBlock, {0, 0}), &hit = Hang(StoneWall, {3, 0});
  thrown.ISetVelocity({10, 0});
  // Stops at the first contact, so later bumps cannot add to the loss. A speed of 10 costs both
  // blocks 5.
  ASSERT_TRUE(player().waitUntil([&] { return hit.health < hit.maxHealth; }, 1));
  EXPECT_NEAR(hit.maxHealth - hit.health, 5, 0.1);
  EXPECT_NEAR(thrown.maxHealth - thrown.health, 5, 0.1);
}

TEST_F(Block, OfNoKindIsReportedAndStillBreaks) {
  auto& block = Make(R"({"components": {"Can": {}}})").require<BlockBase>();
  player().frame();
  // A kind without a crack sprite is reported as an error, but the calls below must still work on
  // it.
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("crackSprite is wrong Test")));
  block.ICreateVines();
  block.IStartErosive(true);
  block.Damage(1000);
  EXPECT_FALSE(block.object().isActive());
}

// A block's joint ties it to the one beneath. Freeing "low" therefore takes two joints, its own to
// "foot" and the one "high" holds to it, while the joint of "top" stays.
TEST_F(Block, SelectingItTintsItAndFreesItFromBothItsNeighbours) {
  Object& column = Make(R"({"children": [
    {"name": "foot", "extends": "Blocks/BrickWall"},
    {"name": "low", "extends": "Blocks/BrickWall", "position": [0, 4], "components": {"FixedJoint": {"connectedTo": "foot"}}},
    {"name": "high", "extends": "Blocks/BrickWall", "position": [0, 8], "components": {"FixedJoint": {"connectedTo": "low"}}},
    {"name": "top", "extends": "Blocks/BrickWall", "position": [0, 12], "components": {"FixedJoint": {"connectedTo": "high"}}}
  ]})");
  player().frame();
  auto& low = column.child<BlockBase>("low");
  // An unusual blue value, so that the last check shows the earlier colour being put back and not
  // a default of 1.
  low.mainSprite->color.b = 0.5f;

  low.IOnSelecting();
  EXPECT_LT(low.mainSprite->color.b, 0.1f);
  EXPECT_FALSE(column.child<FixedJoint>("low").isEnabled());
  EXPECT_FALSE(column.child<FixedJoint>("high").isEnabled());
  EXPECT_TRUE(column.child<FixedJoint>("top").isEnabled());

  // The drag is an offset from where the block stood: (0, 4) + (3, 1) = (3, 5).
  low.IOnDraging({3, 1});
  low.IOnEndSelecting();
  EXPECT_THAT(low.object().position(), IsNear(vec2(3, 5), 0.05f));
  EXPECT_EQ(low.mainSprite->color.b, 0.5f);
}

TEST_F(Block, OnlyDustyKindsRaiseDustWhereTheirJointsSnap) {
  // Nothing is cleared between the kinds, so the one without dust must come first, or the other's
  // dust would be counted for it.
  for (auto [kind, dusty] : {std::pair{ConcretePillar, false}, {BrickWall, true}}) {
    for (int i = 0; i < 10; ++i) {
      BlockBase &holder = Hang(kind), &held = Hang(kind);
      auto& joint = held.object().require<FixedJoint>();
      joint.connect(holder.rb2);
      joint.snap();
      player().wait(0.04);
      EXPECT_TRUE(held.IsJointBreak());
    }
    EXPECT_EQ(ActiveEffects() > 0, dusty) << nameOf(kind);
  }
}

TEST_F(Block, GivesUpAllThatItCarriesWhenItBreaks) {
  BlockBase& wall = Hang(StoneWall);
  Object& nut = PoolMgr::SpawnPool(PoolMgr::GetSkillPrefabs(PrefabsSkillName::Vines));
  nut.setActive(true);
  wall.ISetNutOfVines(nut);
  wall.ICreateVines();
  wall.IStartErosive(false);
  // Collected before the break, while the wall can still be asked for them.
  std::array pooled{&nut, wall.IGetVinesTransform(), &wall.object().child("AcidTexture")};
  // This object is not pooled, so it is destroyed with the wall and its handle turns false. The
  // three pooled ones must instead wait in the pool, outside the wall.
  Handle<Object> stuck = Make("{}");
  wall.AttachObjToBlock(*stuck);

  wall.Damage(1000);
  player().frame();
  EXPECT_FALSE(stuck);
  for (Object* object : pooled) {
    EXPECT_TRUE(object->require<PoolMember>().isWaiting) << object->name;
    EXPECT_FALSE(object->isWithin(wall.object())) << object->name;
  }
}

// Turned by 90 degrees, the wall lies along x, so its parts must spread in x and stay at height 0.
// They keep size 1 although the wall is scaled by 2, and move at about 3 of its 20.
TEST_F(BreakParts, AppearAlongTheBlockKeepALittleOfItsSpeedAndHideInTime) {
  BlockBase& floor = Hang(BrickWall, {0, 0});
  floor.object().setAngle(90);
  floor.object().setLocalScale({2, 2, 1});
  floor.ISetVelocity({20, 0});
  floor.Damage(1000);

  std::vector parts = PoolMgr::instance->breakPartHolder->children();
  EXPECT_GT(std::abs(parts.front()->position().x - parts.back()->position().x), 4);
  for (Object* part : parts) {
    EXPECT_NEAR(part->position().y, 0, 0.01);
    EXPECT_THAT(part->scale(), IsNear(vec2(1), 0.01f));
    EXPECT_THAT(part->require<Body>().velocity(), IsNear(vec2(3, 0), 1.f));
  }
  // The parts are still shown at 4.4 s and hidden by 6.1 s.
  player().wait(4.4);
  EXPECT_TRUE(std::ranges::all_of(parts, &Object::isActive));
  player().wait(1.7);
  EXPECT_TRUE(std::ranges::none_of(parts, &Object::isActive));
}

TEST_F(BreakParts, AreThrottledForAMomentAfterThirtyTwoBreaksAtOnce) {
  std::vector<BlockBase*> walls;
  // Exactly as many as the test breaks: 1 + 32 + 10 + 1 + 1 = 45.
  for (int i = 0; i < 45; ++i) walls.push_back(&Hang(BrickWall));
  auto partsOfNext = [&] {
    size_t before = Fragments().size();
    walls.back()->Damage(1000);
    walls.pop_back();
    return Fragments().size() - before;
  };

  // A break that makes no parts must not use up the allowance, since 32 full breaks are still
  // expected after it.
  walls.back()->dontCreatePartWhenBreak = true;
  EXPECT_EQ(partsOfNext(), 0);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(partsOfNext(), 4) << i;
  for (int i = 0; i < 10; ++i) EXPECT_LE(partsOfNext(), 1) << i;
  // After 0.3 s breaks are still held back, and after 0.4 s a wall gives its four parts again.
  player().wait(0.3);
  EXPECT_LE(partsOfNext(), 1);
  player().wait(0.1);
  EXPECT_EQ(partsOfNext(), 4);
}

TEST_F(BreakParts, OneInThreeTrailsDustUnlessEffectsAreOff) {
  auto trailsOfHundred = [&] {
    // 25 walls of four parts make the hundred, and 25 breaks stay below the 32 at which parts are
    // held back.
    for (int i = 0; i < 25; ++i) Hang(BrickWall).Damage(1000);
    return std::ranges::count_if(PoolMgr::instance->breakPartHolder->getInChildren<Particles>(),
                                 &Particles::isPlaying);
  };
  EXPECT_NEAR(trailsOfHundred(), 33, 15);
  SwitchOff(SavePlayerPrefs::effect_IsOn);
  // The count covers whatever is in the holder, so zero also means that the trails from before the
  // switch no longer play.
  EXPECT_EQ(trailsOfHundred(), 0);
  EXPECT_EQ(ActiveEffects(), 0);
}

// The second touch, at 0.9 s, does nothing. The third, at 1.1 s, takes another half of the full
// 110, not of the 55 left, and so breaks the wall.
TEST_F(Acid, TakesHalfTheHealthAtMostOnceASecondAndCoversTheBlockOnce) {
  BlockBase& wall = Hang(StoneWall);
  wall.IStartErosive(false);
  player().wait(0.9);
  wall.IStartErosive(false);
  EXPECT_EQ(wall.health, 55);  // half a stone wall's 110
  EXPECT_EQ(wall.mainSprite->color.r, 0.5f);
  ASSERT_EQ(wall.object().findAll("AcidTexture").size(), 1);
  EXPECT_EQ(wall.object().child<SpriteRenderer>("AcidTexture").size, vec2(0.64, 4));

  player().wait(0.2);
  wall.IStartErosive(false);
  EXPECT_FALSE(wall.object().isActive());
  EXPECT_FALSE(wall.object().find("AcidTexture"));
}

// The burning wall loses its fire and the glass loses nothing, and neither loses health.
TEST_F(Acid, OnlyPutsOutABurningBlockAndRunsOffGlass) {
  BlockBase &burning = Hang(StoneWall), &pane = Hang(Glass);
  burning.IStartBurn();
  for (BlockBase* block : {&burning, &pane}) {
    float before = block->health;
    block->IStartErosive(true);
    EXPECT_EQ(block->health, before);
    EXPECT_FALSE(block->isBurning);
  }
}

// The walls stand 2.5 apart, so the last is 10 from the first. Were neighbours to pass the acid
// on, it would travel down the row and reach that one too.
TEST_F(Acid, SpreadsOnTheFirstErosionOnlyAndDoesNotChain) {
  std::vector<BlockBase*> row;
  for (int i = 0; i < 5; ++i) row.push_back(&Hang(StoneWall, {2.5f * float(i), 0}));
  row[0]->IStartErosive(true);
  EXPECT_LT(row[1]->health, row[1]->maxHealth);
  EXPECT_EQ(row[4]->health, row[4]->maxHealth);

  // It stands 2 away, nearer than the neighbour that was hit, so it is spared because the first
  // erosion is over and not because of distance.
  BlockBase& late = Hang(StoneWall, {-2, 0});
  row[0]->IStartErosive(true);
  EXPECT_EQ(late.health, late.maxHealth);
}

TEST_F(VinesOverlay, GrowsOnceAndShowsOnlyOnKindsWithAnOverlay) {
  BlockBase &bed = Hang(WoodenBed), &box = Hang(WoodenBox), &television = Hang(TV);
  // The bed is listed twice to show that a second call adds no second overlay.
  for (BlockBase* block : {&bed, &bed, &box, &television}) block->ICreateVines();

  ASSERT_EQ(bed.object().findAll("Vines").size(), 1);
  EXPECT_EQ(bed.IGetVinesTransform()->require<SpriteRenderer>().size, vec2(4.69, 2.04));
  // A kind without an overlay still counts as holding vines, but has no transform to give, so
  // callers must expect null.
  EXPECT_TRUE(television.IIsHolderVines());
  EXPECT_FALSE(television.IGetVinesTransform());
  EXPECT_EQ(ActiveEffects(), 1) << "one puff of leaves in a tenth of a second";
}

}  // namespace
}  // namespace Vornak::Quenlor
