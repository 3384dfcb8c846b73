/*
 * Checks bombs that are set down and go off later: a box of fireworks, a loudspeaker and a pizza.
 * After the shared EverySkill suite, each test spawns a prefab, calls SetStart() where the bomb
 * needs it, and then damages it, hands it a contact or sets it off directly. Results are read from
 * the active bursts and small bombs, from the health of blocks and from velocities. Several tests
 * also compare addresses, to learn whether the pool hands the same object out again.
 */
#include "core/CameraShake.h"
#include "core/Spawn.h"
#include "engine/render/Lines.h"
#include "support/SkillTest.h"
#include "weapons/placed/LoudspeakerBomb.h"
#include "weapons/placed/PizzaBomba.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

namespace {

INSTANTIATE_TEST_SUITE_P(
    PlacedBombs, EverySkill,
    testing::Values(SkillCase{.skill = SkillID::FireWorkBox, .seconds = 14, .stays = true},
                    SkillCase{.skill = SkillID::Loudspeaker, .seconds = 11},
                    SkillCase{SkillID::PizzaBomba}),
    SkillCaseName);

using PlacedBombs = TowersTest;
constexpr float kGround = -30.88f;  // the flat ground's surface
// Only an x; each test adds the height it needs.
constexpr float kOpenGround = 36;

/// The active firework bursts of that scale.
int Bursts(float scale) {
  // The scale tells the sources apart: a rocket's burst has scale 1 and those of a destroyed box
  // 1.4. The five kinds are added together.
  int count = 0;
  for (int kind = 1; kind <= 5; ++kind)
    for (Object* burst : FindActive(fmt::format("FireWorkExplode{}", kind)))
      count += std::abs(burst->localScale().x - scale) < 1e-3f;
  return count;
}

TEST_F(PlacedBombs, ARocketBurstsBetweenTenAndThirtyBelowTheTopOfTheView) {
  constexpr float top = 45;  // of the view at the start
  for (int rocket = 0; rocket < 6; ++rocket) {
    SCOPED_TRACE(rocket);
    Object& firework = SpawnSkillObject(PrefabsSkillName::FireWork, {{kOpenGround, -5}, 0});
    vec2 last = firework.position();
    // The position is noted in each frame while the rocket flies, so last holds the final place
    // seen before it went inactive.
    ASSERT_TRUE(player().waitUntil(
        [&] {
          if (!firework.isActive()) return true;
          last = firework.position();
          return false;
        },
        4));
    // With the top at 45 the burst must lie between 15 and 35. The 1.5 on either side allows for
    // the way flown since the last look, which makes it 13.5 to 36.5.
    EXPECT_GE(last.y, top - 30 - 1.5f);
    EXPECT_LE(last.y, top - 10 + 1.5f);
    EXPECT_EQ(Bursts(1), 1);
    // Lets this burst fade before the next rocket, since each round expects exactly one active
    // burst.
    player().wait(4);
  }
}

TEST_F(PlacedBombs, ADestroyedBoxBurstsUpToEightTimesStopsLaunchingAndIsNotHandedOutAgain) {
  struct Case {
    const char* when;
    double seconds;
    int bursts;
  };
  for (const Case& row : std::initializer_list<Case>{
           {"before its first launch", 0.5, 8},
           {"while it launches", 4, 8},
           {"once it is empty", 14, 0},
       }) {
    SCOPED_TRACE(row.when);
    Reset();
    Object& box = SpawnSkillObject(PrefabsSkillName::MarinFireWork, vec2(kOpenGround, kGround + 2));
    player().wait(row.seconds);
    auto& health = box.require<ObjBase>();
    health.Damage(health.maxHealth);
    // Time for the whole chain: 0.15 s before it starts, eight bursts 0.22 s apart and 0.1 s to
    // spare, 2.01 s in all. An empty box has no bursts to give but still leaves its smoke.
    player().wait(0.15 + 8 * 0.22 + 0.1);
    EXPECT_FALSE(box.isActive());
    EXPECT_EQ(Bursts(1.4f), row.bursts);
    EXPECT_EQ(FindActive("BlackSmokeRemain").size(), 1);
    // Rockets thrown by the chain burst within 6.5 s; a box that went on launching would not stop.
    EXPECT_TRUE(player().waitUntil([] { return FindActive("FireWork").empty(); }, 7));
    EXPECT_NE(&SpawnSkillObject(PrefabsSkillName::MarinFireWork, vec2(kOpenGround, 0)), &box);
  }
}

/// The component of that class on the object.
Component& ComponentOf(Object& object, std::string_view type) {
  // Finds a component by the exact name of its type, so the caller needs no declaration of the
  // class. The name of a base class does not match. A missing component throws, so the reference
  // returned is valid.
  for (const auto& component : object.components())
    if (component->type().name == type) return *component;
  throw std::runtime_error("no such component");
}

TEST_F(PlacedBombs, ALoudspeakerDestroyedEarlyBurstsAtOnceIntoEightSmallOnes) {
  struct Case {
    const char* how;
    std::function<void(LoudspeakerBomb&)> destroy;
  };
  for (const Case& row : std::initializer_list<Case>{
           {"by a blast", [](LoudspeakerBomb& it) { it.Damage(it.maxHealth); }},
           // However little the fire's own damage, two ticks are enough.
           {"by fire", [](LoudspeakerBomb& it) { it.IDamageByFire(1), it.IDamageByFire(1); }},
       }) {
    SCOPED_TRACE(row.how);
    Reset();
    auto& speaker =
        SpawnSkillObject(PrefabsSkillName::LoudSpeakerBomb, vec2(kOpenGround, kGround + 2))
            .require<LoudspeakerBomb>();
    speaker.SetStart();
    player().wait(1);
    // No frame passes before the next two checks: the speaker must go and its eight small ones
    // must appear within the call itself.
    row.destroy(speaker);
    EXPECT_FALSE(speaker.isActive());
    EXPECT_EQ(FindActive("MiniLoudSpeakerBomb").size(), 8);
    player().wait(5.1);
    EXPECT_EQ(FindActive("MiniLoudSpeakerBomb").size(), 0);
  }
}

TEST_F(PlacedBombs, ASmallSpeakerHurtsWhatItKnocksAtMostEveryTenthOfASecond) {
  // Set 40 above the target, so that it does not touch the tower by itself while the test hands it
  // contacts.
  Object& mini = SpawnSkillObject(PrefabsSkillName::MiniLoudSpeakerBomb, kTarget + vec2(0, 40));
  auto& block = physics().overlapCircle(kTarget, 1).at(0)->object().require<BlockBase>();
  Contact knock{mini.require<Collider>(), *block.cl2, kTarget, {0, 1}, {0, 0}};
  Component& speaker = ComponentOf(mini, "MiniLoudSpeakerBomb");
  // Each round reports two contacts and then waits 0.06 s. The first pair costs 30 once; the pair
  // at 0.06 s comes too soon and changes nothing; the pair at 0.12 s brings the loss to 60.
  for (float expected : {30.f, 30.f, 60.f}) {
    speaker.onContact(knock);
    speaker.onContact(knock);
    EXPECT_NEAR(block.maxHealth - block.health, expected, 0.01f);
    player().wait(0.06);
  }
}

TEST_F(PlacedBombs, ASlowPizzaIsKickedOnAlongItsWayAndAFastOneIsLeftAlone) {
  struct Case {
    vec2 before;
    vec2 sign;
  };
  auto& pizza =
      SpawnSkillObject(PrefabsSkillName::PizzaBomba, kTarget + vec2(0, 40)).require<PizzaBomba>();
  pizza.SetStart();
  auto& ground = physics().overlapCircle(kTarget, 1).at(0)->object().require<Collider>();
  Contact touch{*pizza.cl2, ground, pizza.object().position(), {0, 1}, {0, 0}};
  // The sign is the way the kick must go, and a pair of zeros means no kick. A resting pizza goes
  // right and up. The fourth row, with a speed of about 4.03, still counts as slow, while 5 is
  // fast.
  for (const Case& row : std::initializer_list<Case>{
           {{0, 0}, {1, 1}},
           {{-1, -2}, {-1, -1}},
           {{3, -1}, {1, -1}},
           {{-0.5f, 4}, {-1, 1}},
           {{5, 0}, {0, 0}},
       }) {
    SCOPED_TRACE(testing::Message() << row.before.x << ", " << row.before.y);
    // Lets the pause between counted contacts run out, or the kick of the row before would keep
    // this one from being counted.
    player().wait(0.05);
    pizza.rb2->setVelocity(row.before);
    pizza.onContact(touch);
    vec2 after = pizza.rb2->velocity();
    if (row.sign == vec2(0)) {
      EXPECT_THAT(after, IsNear(row.before, 0.01f));
      continue;
    }
    EXPECT_THAT(std::abs(after.x), testing::AllOf(testing::Ge(30), testing::Le(32)));
    EXPECT_THAT(std::abs(after.y), testing::AllOf(testing::Ge(42), testing::Le(45)));
    EXPECT_EQ(vec2(std::copysign(1.f, after.x), std::copysign(1.f, after.y)), row.sign);
    // A second contact at once is not counted.
    pizza.rb2->setVelocity(vec2(0));
    // The pizza is at rest again, slow enough for a kick, so only the pause can hold it back.
    pizza.onContact(touch);
    EXPECT_EQ(pizza.rb2->velocity(), vec2(0));
  }
}

TEST_F(PlacedBombs, ALaserCutsEverythingAlongItNotOnlyTheFirstAndAgainFromThePool) {
  // Out in the street, 20 to 36 short of a row of columns: only lasers of their full 40 cut all.
  constexpr vec2 kFrom{kTarget.x - 28, kTarget.y};
  Object* first = nullptr;
  for (const char* round : {"fresh", "from the pool"}) {
    SCOPED_TRACE(round);
    Reset();
    std::vector<Handle<ObjBase>> row;
    // The targets are collected before the explosion by a ray along the path of the laser that
    // points right. At least three are needed to show that it does not stop at the first.
    for (const RayHit& hit : physics().raycastAll(kFrom, {1, 0}, 40))
      if (auto* target = hit.collider->object().get<ObjBase>()) row.emplace_back(target);
    ASSERT_GE(row.size(), 3);
    auto& pizza = SpawnSkillObject(PrefabsSkillName::PizzaBomba, kFrom).require<PizzaBomba>();
    if (!first) first = &pizza.object();
    pizza.SetStart();
    // Its lasers point every eighth of a turn, one of them to the right.
    pizza.Explode();
    // A laser takes at least 40, but a target with less health than that can lose only what it
    // has, so the smaller number is asked for.
    for (const Handle<ObjBase>& target : row)
      EXPECT_GE(target->maxHealth - target->health, std::min(40.f, target->maxHealth));
    // The lasers shrank away last time, and show at their full width again.
    for (Object* laser : pizza.object().findAll("laserLine"))
      EXPECT_EQ(laser->require<LineRenderer>().width, 1.7f);
    EXPECT_TRUE(player().waitUntil([&] { return !pizza.isActive(); }, 1));
  }
  // The same address shows that the pool hands the first pizza out again, which is what the second
  // round relies on.
  EXPECT_EQ(&SpawnSkillObject(PrefabsSkillName::PizzaBomba, kFrom), first);
}

}  // namespace

}  // namespace Vornak::Quenlor
