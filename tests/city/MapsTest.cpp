/*
 * Loads the eight built-in maps into a running game and checks their make-up, that their buildings
 * stay asleep when left alone, and that they come to rest after being knocked or losing their
 * ground floor. Load fills blocks with the map's blocks and their places at that moment, and later
 * states are compared with those, so it has to run before anything else. Those turns the offenders
 * into names, so a failed check tells which blocks they are and where they began. The last test
 * follows seated people and their chairs through handles and rays.
 */
#include <set>

#include "core/CameraShake.h"
#include "core/Ground.h"
#include "core/MainMap.h"
#include "core/NodeID.h"
#include "core/TagAndLayer.h"
#include "support/GameTest.h"
#include "world/BlockBase.h"
#include "world/people/HumanControl.h"

namespace Vornak::Quenlor {
namespace {

constexpr int kMaps = 8;
constexpr float kGround = -30.88f;  // the flat ground's surface

struct Placed {
  BlockBase* block;
  vec2 start;

  vec2 Now() const { return block->object().position(); }
  // A block that is switched off counts as asleep, so one that breaks on the way cannot hold up
  // Settles.
  bool IsAwake() const { return block->isActive() && block->rb2->isAwake(); }
  std::string Name() const {
    return fmt::format("{} from ({:.1f}, {:.1f})", block->object().name, start.x, start.y);
  }
};

class Maps : public RunningGameTest {
 protected:
  // The list is emptied first, so it only holds the map last loaded. Vehicles are left out even
  // where they carry a BlockBase.
  void Load(int number) {
    player().load(number);
    blocks.clear();
    const std::vector<Object*> vehicles = FindActive("VehicleControl");
    for (Object* child : MainMap::instance->MapLoadFromFile->children()) {
      auto* block = child->get<BlockBase>();
      if (block && std::ranges::count(vehicles, child) == 0)
        blocks.push_back({block, child->position()});
    }
  }

  // Returns names instead of a count, so that an expectation of IsEmpty prints each block that
  // broke the rule.
  std::vector<std::string> Those(const std::function<bool(const Placed&)>& are) const {
    std::vector<std::string> names;
    for (const Placed& placed : blocks)
      if (are(placed)) names.push_back(placed.Name());
    return names;
  }

  // People who have been let out would walk on the floors and keep them awake.
  void SendEveryoneHome() {
    for (Object* person : FindActive("HumanControl")) person->destroy();
  }

  // Gives up after the given seconds. The tests drop the result and list the awake blocks instead,
  // which names those that did not settle.
  bool Settles(double seconds) {
    return player().waitUntil([&] { return std::ranges::none_of(blocks, &Placed::IsAwake); },
                              seconds);
  }

  std::vector<Placed> blocks;
};

TEST_F(Maps, EachIsAWholeCityAndTogetherTheyVary) {
  std::set<NodeID> kinds;
  int large = 0, withDeepWater = 0;
  for (int number = 1; number <= kMaps; ++number) {
    SCOPED_TRACE(number);
    Load(number);
    auto within = [](auto least, auto most) {
      return testing::AllOf(testing::Ge(least), testing::Le(most));
    };
    const size_t vehicles = FindActive("VehicleControl").size();
    EXPECT_GT(vehicles, 0u);
    // Blocks and vehicles together may come to 1500: with 40 vehicles, up to 1460 blocks pass.
    EXPECT_THAT(blocks.size(), within(600u, 1500u - vehicles));
    EXPECT_THAT(MainMap::instance->maxBlockX - MainMap::instance->minBlocksX, within(200, 360));

    std::set<NodeID> own;
    for (const Placed& placed : blocks) own.insert(placed.block->ID);
    EXPECT_THAT(own, testing::IsSupersetOf({NodeID::Gas, NodeID::Petro}));
    // merge moves the kinds that are new out of own, so own has to be checked before this.
    kinds.merge(own);

    // The view must not open on an empty stretch: more than 30 blocks have to lie within 20 units
    // of the camera's middle.
    const float centre = CameraShake::mainCam->object().position().x;
    EXPECT_GT(Those([&](auto& b) { return std::abs(b.start.x - centre) < 20; }).size(), 30u);

    large += blocks.size() > 1200;
    withDeepWater += std::ranges::any_of(FindActive("PellWaterPhysic"), [](Object* water) {
      // Deep water is a zone at least 10 high that is not filled by ground: below its middle, the
      // ground must be less than 0.1 above the zone's lower edge. With that edge at -45, ground at
      // -44.95 counts and ground at -44 does not.
      const Rect zone = water->require<Collider>().bounds();
      return zone.size().y >= 10 &&
             GroundLayer::instance->GetGroundYpos(zone.centre().x) < zone.min.y + 0.1f;
    });
  }
  EXPECT_GE(kinds.size(), 80u);
  EXPECT_GE(large, 2);
  EXPECT_GE(withDeepWater, 2);
}

class EveryMap : public Maps, public testing::WithParamInterface<int> {
 protected:
  // Over another map, as all but a player's first are.
  EveryMap() {
    // Map 3 is loaded over map 4, and map 8 wraps round to map 1. The second Load replaces the
    // blocks of the first.
    Load(GetParam() % kMaps + 1);
    Load(GetParam());
  }
};
// Range leaves out its end, hence the + 1 to reach the last map.
INSTANTIATE_TEST_SUITE_P(BuiltIn, EveryMap, testing::Range(1, kMaps + 1),
                         testing::PrintToStringParamName());

TEST_P(EveryMap, LeftAloneItSleeps) {
  // Positions are compared exactly, so even a tiny slide is a disturbance.
  auto isDisturbed = [](const Placed& b) {
    return b.IsAwake() || b.Now() != b.start || b.block->health < b.block->maxHealth;
  };
  // Ends at the first disturbance, or after 60 seconds of calm; the check below tells the two
  // apart.
  player().waitUntil([&] { return std::ranges::any_of(blocks, isDisturbed); }, 60);
  EXPECT_THAT(Those(isDisturbed), testing::IsEmpty());
}

TEST_P(EveryMap, KnockedAllOverItStandsAndGoesBackToSleep) {
  SendEveryoneHome();
  // Every block is woken, but only one in twenty is pushed sideways, and only if it has a joint:
  // among 600 blocks that is 30 at the most.
  for (size_t i = 0; i < blocks.size(); ++i) {
    blocks[i].block->rb2->wake();
    if (i % 20 == 0 && blocks[i].block->object().get<FixedJoint>())
      blocks[i].block->ISetVelocity({2, 0});
  }
  Settles(30);
  EXPECT_THAT(Those(&Placed::IsAwake), testing::IsEmpty());
  // Sleep alone would not do, since a fallen building sleeps too.
  EXPECT_THAT(Those([](const Placed& b) {
                return b.block->IsCracked() || b.block->IsJointBreak() ||
                       glm::distance(b.Now(), b.start) > 1;
              }),
              testing::IsEmpty());
}

TEST_P(EveryMap, WithoutItsGroundFloorEverythingFallsAndComesToRest) {
  SendEveryoneHome();
  // Vehicles are not in blocks, so the loop below would miss them.
  for (Object* vehicle : FindActive("VehicleControl")) vehicle->setActive(false);
  for (const auto& [block, start] : blocks) {
    // A fire would keep the rubble shifting for minutes.
    const bool isFuel = block->ID == NodeID::Gas || block->ID == NodeID::Petro;
    // The ground floor is whatever reaches below -26.88, 4 units above the ground. A tall wall
    // goes as a whole, however high its top is.
    if (isFuel || block->cl2->bounds().min.y < kGround + 4) block->object().setActive(false);
  }

  player().wait(3);
  // A block still exactly at its start after three seconds has nothing under it and yet did not
  // fall.
  EXPECT_THAT(Those([](auto& b) { return b.block->isActive() && b.Now() == b.start; }),
              testing::IsEmpty());

  Settles(120);
  EXPECT_THAT(Those(&Placed::IsAwake), testing::IsEmpty());
  // Rubble may sleep, but not inside the ground. The height is asked for at each block's own x,
  // because the ground is not flat everywhere.
  EXPECT_THAT(Those([](const Placed& b) {
                const vec2 at = b.Now();
                return b.block->isActive() && at.y < GroundLayer::instance->GetGroundYpos(at.x);
              }),
              testing::IsEmpty());
}

// The people let out walk on, and the building falls asleep under their feet.
TEST_P(EveryMap, KnockedWithItsPeopleLetOutItGoesBackToSleepWhileTheyWalkOn) {
  for (size_t i = 0; i < blocks.size(); ++i) {
    blocks[i].block->rb2->wake();
    if (i % 20 == 0 && blocks[i].block->object().get<FixedJoint>())
      blocks[i].block->ISetVelocity({2, 0});
  }
  player().wait(1);
  const std::vector<Object*> people = FindActive("HumanControl");
  // Unless somebody is out, the sleep checked below would say nothing about people walking on the
  // floors.
  EXPECT_TRUE(std::ranges::any_of(
      people, [](Object* person) { return !person->require<HumanControl>().IsInCage(); }));

  Settles(30);
  EXPECT_THAT(Those(&Placed::IsAwake), testing::IsEmpty());

  // Each walker with the lowest and highest x seen so far, which start as one point. The handle is
  // tested at each look, as the person may be gone by then.
  std::vector<std::pair<Handle<Object>, Range>> walks;
  const std::vector<Object*> seats = FindActive("HumanInChair");
  for (Object* person : FindActive("HumanControl")) {
    if (std::ranges::count(seats, person->parent())) continue;  // one who sits stays seated
    const float x = person->position().x;
    walks.push_back({*person, {x, x}});
  }
  // Forty looks, a quarter of a second apart, make ten seconds. Keeping the extremes means that
  // one who walks off and comes back still counts.
  for (int look = 0; look < 40; ++look) {
    player().wait(0.25);
    for (auto& [person, seen] : walks)
      if (person)
        seen = {std::min(seen.min, person->position().x), std::max(seen.max, person->position().x)};
  }
  const auto walking = std::ranges::count_if(
      walks, [](auto& walk) { return walk.second.max - walk.second.min > 1; });
  // Two thirds of them must have covered more than 1 unit. Of 10 walkers, 7 are enough, as 21 is
  // at least 20, but 6 give only 18.
  EXPECT_GE(3 * walking, 2 * std::ssize(walks));
  EXPECT_THAT(Those(&Placed::IsAwake), testing::IsEmpty());
}

// People pass in front of furniture, so what a sitter sits on is a seat of its own on the chair.
TEST_F(Maps, SittersSitOnTheirChairsAndFallToTheFloorWhenTheChairsBreak) {
  struct Sitter {
    Handle<HumanControl> person;
    Handle<Object> hips;
    Handle<BlockBase> chair;
    // Height of the floor below the chair, measured while the chair still stands.
    float floor = 0;
  };
  auto under = [](vec2 from, LayerMask layers) {
    return physics().raycast(from, {0, -1}, 4, layers);
  };
  for (int number : {1, 5}) {
    SCOPED_TRACE(number);
    Load(number);
    player().wait(1);
    std::vector<Sitter> sitters;
    for (Object* seat : FindActive("HumanInChair")) {
      Object& hips = seat->child("Low_Body");
      // One ray finds the chair below the hips, and a second goes on from there to the floor, on
      // other layers so that the chair does not stop it. Both hits are asserted because they are
      // read right after.
      auto chair = under(hips.position(), TagAndLayer::decorateLayerMask);
      ASSERT_TRUE(chair) << "nothing under the sitter at " << hips.position().x;
      auto floor =
          under(chair->point, TagAndLayer::GetBuildingBlockLayer() | TagAndLayer::groundLayerMask);
      ASSERT_TRUE(floor);
      sitters.push_back({seat->child<HumanControl>("Human"), hips,
                         chair->collider->object().getInParents<BlockBase>(), floor->point.y});
    }
    ASSERT_GE(sitters.size(), 4u);

    // On the seat, and not through it, as loaded and once the building is knocked and lets
    // everyone out.
    auto seated = [&](const Sitter& sitter) {
      // The collider that is hit may sit on a child of the chair, so the block is looked up among
      // its parents.
      auto seat = under(sitter.hips->position(), TagAndLayer::decorateLayerMask);
      return seat && seat->collider->object().getInParents<BlockBase>() == sitter.chair.get() &&
             seat->distance > 0.3f && seat->distance < 0.7f;
    };
    for (const Sitter& sitter : sitters) EXPECT_TRUE(seated(sitter)) << sitter.hips->position().x;
    for (const Placed& placed : blocks) placed.block->rb2->wake();
    player().wait(3);
    for (const Sitter& sitter : sitters) {
      EXPECT_FALSE(sitter.person->IsInCage());
      EXPECT_TRUE(seated(sitter)) << sitter.hips->position().x;
    }

    for (const Sitter& sitter : sitters) sitter.chair->Damage(1000);
    player().wait(3);
    for (const Sitter& sitter : sitters) {
      EXPECT_FALSE(sitter.chair->isActive());
      // At 0 or less the hips would have sunk into the floor; at 0.8 or more they would still hang
      // where the seat was.
      EXPECT_THAT(sitter.hips->position().y - sitter.floor,
                  testing::AllOf(testing::Gt(0), testing::Lt(0.8f)))
          << sitter.hips->position().x;
    }
  }
}

}  // namespace
}  // namespace Vornak::Quenlor
