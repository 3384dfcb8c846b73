/*
 * Checks how each material takes damage: its cracked picture, the pieces it throws, its sounds,
 * and which harm it ignores. Two tests run over every kind whose template is a single block, so a
 * newly added kind is covered without being listed. The rest take chosen kinds and hit them at,
 * below or above a limit, with waits between hits where sounds have a quiet time.
 */
#include "core/NodeID.h"
#include "core/RubblexData.h"
#include "support/BlockTest.h"

namespace Vornak::Quenlor {
namespace {

using enum NodeID;

class Materials : public BlockTest {
 protected:
  // A clang may be either of two sounds, so only their sum tells how often steel was heard.
  static int Clangs() {
    return TimesHeard(audioEnum::SteelHit1) + TimesHeard(audioEnum::SteelHit2);
  }

  /// The kinds whose template is a single block.
  static std::vector<NodeID> BlockKinds() {
    // Kinds without a template are skipped, and so are those whose template has no block component
    // of its own.
    std::vector<NodeID> kinds;
    for (auto [kind, name] : membersOf<NodeID>())
      if (const Template* prefab = RubblexData::blocksPrefabs(kind))
        if (prefab->get<BlockBase>()) kinds.push_back(kind);
    return kinds;
  }
};

TEST_F(Materials, EveryKindCracksIntoItsOwnPictureOrKeepsItsLook) {
  // Without this an empty list would let the loop pass with nothing checked.
  ASSERT_GT(BlockKinds().size(), 50);
  for (NodeID kind : BlockKinds()) {
    SCOPED_TRACE(nameOf(kind));
    BlockBase& block = Hang(kind);
    EXPECT_EQ(block.GetID(), kind);
    const Sprite* intact = block.mainSprite->sprite;
    const Sprite* cracked = RubblexData::blocksDataDict(kind)->crackSprite;
    ASSERT_TRUE(intact);
    block.Damage(block.maxHealth / 2);
    // Half the health is enough to crack any kind. One without a cracked picture must keep the
    // intact one.
    EXPECT_EQ(block.mainSprite->sprite, cracked ? cracked : intact);
  }
}

TEST_F(Materials, EveryKindWithPartsThrowsThemOutWhenItIsGone) {
  for (NodeID kind : BlockKinds()) {
    BlockBase& block = Hang(kind);
    // Pieces of earlier kinds may still be about, so only the increase counts.
    size_t before = Fragments().size();
    block.Damage(block.maxHealth);
    // Kinds that stay behind as wrecks are not held to throwing their parts.
    if (block.object().isActive()) continue;
    EXPECT_GE(Fragments().size() - before, RubblexData::blocksDataDict(kind)->partBreakName.size())
        << nameOf(kind);
  }
}

TEST_F(Materials, WoodIsHeardOnlyAboveItsThreshold) {
  for (auto [kind, threshold] :
       {std::pair{WoodenDoor, 3.f}, {WoodenCabinet1, 3}, {WoodenPoles, 7}, {WoodenWall, 7}}) {
    SCOPED_TRACE(nameOf(kind));
    player().wait(1);
    BlockBase& block = Hang(kind);
    int before = TimesHeard(audioEnum::WoodFalling);
    // A hit of exactly the threshold is still silent, and so is fire, although its 20 lies well
    // above 3 or 7.
    block.Damage(threshold);
    block.IDamageByFire(20);
    EXPECT_EQ(TimesHeard(audioEnum::WoodFalling), before);
    block.Damage(threshold + 0.5f);
    EXPECT_EQ(TimesHeard(audioEnum::WoodFalling), before + 1);
  }
}

TEST_F(Materials, BrickAndGlassAreHeardToCrackAndToBreak) {
  for (auto [kind, sound] :
       {std::pair{BrickWall, audioEnum::BricksBrokenHit}, {Glass, audioEnum::GlassBrokenHit}}) {
    BlockBase& block = Hang(kind);
    // The hits add up to 26, 52, 78 and 104% of full health: the second cracks the block, the
    // third changes nothing, and the fourth breaks it.
    for (int heard : {0, 1, 1, 2}) {
      block.Damage(block.maxHealth * 0.26f);
      EXPECT_EQ(TimesHeard(sound), heard) << nameOf(kind);
      player().wait(3.1);
    }
  }
}

TEST_F(Materials, SteelIsNeverHurtAndAllOfItSharesOneQuietTime) {
  BlockBase &block = Hang(SteelBlock), &girder = Hang(EliteRedIron);
  struct Hit {
    float after, amount;
    int clangs;
  };
  // Silent hits do not prolong the quiet time: it counts from the first clang and ends about 11
  // seconds later, between the fourth and the fifth round.
  for (Hit hit : {Hit{0, 100, 1}, {3, 100, 1}, {3, 20, 1}, {4.8, 100, 1}, {0.3, 21, 2}}) {
    player().wait(hit.after);
    block.Damage(hit.amount);
    player().wait(1.0 / 60);
    // The girder is hit a moment after the block and must add no clang, as the quiet time is
    // shared.
    girder.Damage(100);
    EXPECT_EQ(Clangs(), hit.clangs) << hit.after;
  }
  block.IStartBurn();
  // Lighting deals its first tick at once, so damage from fire would show here.
  EXPECT_EQ(block.health, block.maxHealth);
}

TEST_F(Materials, TheRatioDecidesHowMuchIronCanBeBrokenAndFireHurtsNone) {
  struct Case {
    int ratio, fewest, most;
  };
  for (auto [ratio, fewest, most] : {Case{0, 0, 0}, {30, 15, 45}, {100, 100, 100}}) {
    // The ratio is a percentage: 0 makes no piece breakable and 100 every one, while 30 should
    // give about 30 of the 100, with 15 either way for chance.
    Json iron = {{"components", {{"SteelCanBrockenNode", {{"ratioCanDetruction", ratio}}}}}};
    int hurt = 0;
    for (int i = 0; i < 100; ++i) {
      auto& block = Make(iron.dump()).require<BlockBase>();
      block.IDamageByFire(20);
      ASSERT_EQ(block.health, block.maxHealth);
      // The smallest hit is enough, since iron that cannot be broken loses nothing at all.
      block.Damage(1);
      hurt += block.health < block.maxHealth;
    }
    EXPECT_GE(hurt, fewest) << ratio;
    EXPECT_LE(hurt, most) << ratio;
  }
}

TEST_F(Materials, ADeadTelevisionStaysAndCollides) {
  BlockBase& television = Hang(TV, {0, 0});
  television.Damage(1000);
  EXPECT_TRUE(television.IsDead());
  EXPECT_THAT(physics().overlapCircle({0, 0}, 0.1f, LayerMask::all()),
              testing::Contains(television.cl2.get()));
  EXPECT_EQ(ActiveEffects(), 0);
}

TEST_F(Materials, AMagnetLosesItsPullToFireAcidOrMeltingUntilItIsUsedAgain) {
  Object& object = Make(R"({
    "components": {"Magnet": {"ID": "Magnet"}},
    "children": [{"name": "mainSprite", "components": {"SpriteRenderer": {}}}, {"name": "magneticHolder"}]
  })");
  auto& magnet = object.require<BlockBase>();
  Object& pull = object.child("magneticHolder");
  auto burnBlack = [&] {
    magnet.IStartBurn();
    // Fire takes the pull only after 7.4 to 7.6 seconds, not on lighting. Acid and melting take it
    // within the call.
    player().wait(7.4);
    EXPECT_TRUE(pull.isActive());
    player().wait(0.2);
  };
  for (const auto& spoil : std::array<std::function<void()>, 3>{
           burnBlack, [&] { magnet.IStartErosive(false); }, [&] { magnet.IStartMelt(1); }}) {
    spoil();
    EXPECT_FALSE(pull.isActive());
    // Switching off and on stands for using the magnet again. It also readies the same object for
    // the next kind of harm.
    object.setActive(false);
    object.setActive(true);
    EXPECT_TRUE(pull.isActive());
  }
}

}  // namespace
}  // namespace Vornak::Quenlor
