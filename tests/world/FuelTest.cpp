/*
 * Checks the blasts of gas bottles and petrol drums: whom they light, hurt and throw, what sets
 * them off, and what their fragments ignite. A blast runs to its end within the call that causes
 * it, chain reactions included, so most results are read without running a frame. Targets stand
 * just inside or just outside a radius to pin down its reach.
 */
#include "core/NodeID.h"
#include "core/TagAndLayer.h"
#include "support/BlockTest.h"

namespace Vornak::Quenlor {
namespace {

using enum NodeID;
using Fuel = BlockTest;

TEST_F(Fuel, ABlastHurtsLightsAndThrowsAsManyAsItsBudget) {
  struct Case {
    NodeID kind;
    float radius, speed;
    int budget;
    Range damage;
  };
  // With a fire going already, new ones take no damage as they are lit.
  Dummy({0, 50}).IStartBurn();
  // Moves 50 to the right for each case, so the second blast cannot touch what the first one left.
  vec2 centre(0);
  for (const Case& fuel : {Case{Gas, 3.5f, 10, 5, {20, 40}}, {Petro, 5, 20, 7, {5, 10}}}) {
    SCOPED_TRACE(nameOf(fuel.kind));
    BlockBase& vessel = Hang(fuel.kind, centre += vec2(50, 0));
    ObjBase& beyond = Dummy(centre + vec2(fuel.radius + 0.2f, 0));
    std::vector<ObjBase*> ring;
    // Eight dummies, 45 degrees apart and just inside the radius: more than either budget of 5 or
    // 7, so some must be spared.
    for (int i = 0; i < 8; ++i)
      ring.push_back(&Dummy(centre + (fuel.radius - 0.1f) * directionOf(45 * float(i))));

    vessel.Damage(vessel.maxHealth);
    EXPECT_FALSE(vessel.object().isActive());
    EXPECT_FALSE(beyond.isBurning);
    EXPECT_EQ(std::ranges::count_if(ring, &ObjBase::isBurning), fuel.budget);
    for (ObjBase* dummy : ring) {
      float lost = dummy->maxHealth - dummy->health;
      // For a spared dummy both bounds are 0, so it must be wholly unhurt.
      EXPECT_GE(lost, dummy->isBurning ? fuel.damage.min : 0);
      EXPECT_LE(lost, dummy->isBurning ? fuel.damage.max : 0);
      vec2 away = glm::normalize(dummy->object().position() - centre);
      EXPECT_THAT(dummy->rb2->velocity(),
                  IsNear(away * (dummy->isBurning ? fuel.speed : 0), 0.01f));
    }
  }
  EXPECT_EQ(ActiveEffects(), 2);
  // Three pieces in all, so they come from the gas bottle and the drum throws none.
  EXPECT_THAT(Fragments(), testing::ElementsAre("GasPart1", "GasPart1", "GasPart1"));
}

TEST_F(Fuel, BlastsAndIsHeardWithEffectsOffEvenAtItsVeryCentre) {
  SwitchOff(SavePlayerPrefs::effect_IsOn);
  BlockBase& drum = Hang(Petro, {0, 0});
  ObjBase &centred = Dummy({0, 0}), &weapon = Dummy({3, 0});
  weapon.object().setLayer(TagAndLayer::weapon);
  drum.Damage(drum.maxHealth);

  EXPECT_TRUE(centred.isBurning);
  // At the very centre there is no direction to be thrown in; normalizing a zero vector would give
  // NaN instead of rest.
  EXPECT_EQ(centred.rb2->velocity(), vec2(0));
  EXPECT_FALSE(weapon.isBurning);
  EXPECT_EQ(TimesHeard(audioEnum::OilExplode), 1);
  EXPECT_EQ(ActiveEffects(), 0);
}

TEST_F(Fuel, OneTickOfFireSetsOffAllPetrolAndMostGasWhateverTheirHealth) {
  auto explodedOfSixty = [&](NodeID kind) {
    int exploded = 0;
    for (int i = 0; i < 60; ++i) {
      BlockBase& vessel = Hang(kind);
      // Far more than the damage of 1 dealt below, so a dead vessel must have exploded.
      vessel.health = vessel.maxHealth = 5000;
      vessel.IDamageByFire(1);
      exploded += vessel.IsDead();
    }
    return exploded;
  };
  EXPECT_EQ(explodedOfSixty(Petro), 60);
  // About five in six; the margin allows for chance.
  EXPECT_NEAR(explodedOfSixty(Gas), 50, 9);
}

TEST_F(Fuel, NeighboursSetEachOtherOffOnceEach) {
  std::vector<BlockBase*> row;
  for (int i = 0; i < 6; ++i) row.push_back(&Hang(Gas, {2.f * float(i), 0}));
  // With 1 health left, any hit from the neighbour's blast is deadly.
  for (BlockBase* bottle : row) bottle->health = 1;
  row[0]->IStartBurn();
  EXPECT_TRUE(std::ranges::all_of(row, &ObjBase::IsDead));
  // One effect for each bottle, so none went off twice although neighbours reach back to each
  // other.
  EXPECT_EQ(ActiveEffects(), 6);
}

TEST_F(Fuel, AGasFragmentLightsOneThingBesideItInEachPass) {
  std::array beside{&Dummy({0.3, 0}), &Dummy({-0.3, 0})};
  ObjBase& beyond = Dummy({0, 0.6});
  Object& fragment = Spawn("BuildingObject/BrokenParts/GasPart1", {0, 0});
  // Fixed in place and without solid contact, the fragment neither falls away nor pushes the
  // dummies aside.
  fragment.require<Body>().setKind(BodyKind::Static);
  fragment.require<Collider>().setTrigger(true);
  auto burning = [&] { return std::ranges::count_if(beside, &ObjBase::isBurning); };

  player().wait(0.4);
  EXPECT_EQ(burning(), 0);
  player().wait(1);
  EXPECT_EQ(burning(), 1);
  player().wait(5);
  EXPECT_FALSE(beyond.isBurning);
}

}  // namespace
}  // namespace Vornak::Quenlor
