#include <array>
#include <numbers>
#include <utility>

#include "core/Ground.h"
#include "core/PoolMgr.h"
#include "core/TagAndLayer.h"
#include "engine/physics/Joint.h"
#include "skills/SkillsToggle.h"
#include "support/GameTest.h"
#include "support/SkillTest.h"
#include "titans/TitanBase.h"
#include "world/Blast.h"

namespace Vornak::Quenlor {

namespace {

/// The shared skeleton's walk, as a player steers it, on a map with nothing but the ground.
class Walk : public GameTest {
 protected:
  Walk() {
    WriteAsset("Data/MapJson/map9.json", R"({"jsonBlocks": []})");
    player().wait(5);  // past the throttles that count from the start of the clock
    player().load(9);
    player().look(0);
  }

  void Bomb(float x) {
    SkillsToggle::instance->ActiveSkill(SkillID::GBU_57);
    player().tap({x, 0});
    player().wait(4);
  }
  /// Dropped where the player taps, and left to land and settle.
  TitanBase& Drop(float x, SkillID kind = SkillID::ClockMan) {
    SkillsToggle::instance->ActiveSkill(kind);
    player().tap({x, 0});
    auto titans = PoolMgr::instance->skillObjHolder->getInChildren<TitanBase>();
    EXPECT_EQ(titans.size(), 1u);
    titan_ = titans.front();
    player().wait(8);
    return *titan_;
  }
  float X() const { return titan_->object().position().x; }
  float HeadY() const { return titan_->object().position().y; }
  /// Degrees of the hips from upright.
  float Lean() const { return std::abs(titan_->object().find("Low_Body")->angle()); }
  void Push(float way) { player().stick("MoveJoystick", {way, 0}); }

 private:
  Handle<TitanBase> titan_;
};

class EveryTitanWalks : public Walk, public testing::WithParamInterface<SkillID> {};

// The walk is chaotic: a change of a tenth of a percent in any of the skeleton's values sends the
// titan into another stride. So a leaning walk or an extra step at a stop is counted by the walk's
// surveys over thousands of walks, and one of four here may do either; what no walk may do is
// topple, sag or walk on after it is let go of.
TEST_P(EveryTitanWalks, FifteenUnitsInFiveSecondsBothWaysUprightAndStandsAStepOnWhenLetGo) {
  TitanBase& titan = Drop(0, GetParam());
  float standing = HeadY();
  EXPECT_NEAR(X(), 0, 6) << "it lands where it was dropped";
  int leant = 0, stepped = 0;
  // Each way twice: once straight after turning, once from a stop facing the same way. Walks of
  // two lengths let go of it at different points of its stride.
  for (auto [way, seconds] : {std::pair{1.f, 5.f}, {1.f, 5.4f}, {-1.f, 5.f}, {-1.f, 5.4f}}) {
    SCOPED_TRACE(fmt::format("{} for {} s", way > 0 ? "rightward" : "leftward", seconds));
    float from = X(), lean = 0, lowest = HeadY();
    // A foot that steps stands still on the ground for part of the time; one that skates never
    // does.
    std::array<Object*, 2> feet{titan.object().find("Foot1"), titan.object().find("Foot2")};
    std::array<float, 2> lastX{feet[0]->position().x, feet[1]->position().x};
    std::array<int, 2> planted{}, swinging{};
    int frames = 0;
    Push(way);
    player().waitUntil(
        [&] {
          lean = std::max(lean, Lean());
          lowest = std::min(lowest, HeadY());
          for (int foot : {0, 1}) {
            float x = feet[foot]->position().x;
            float moved = std::abs(x - std::exchange(lastX[foot], x));
            planted[foot] += moved < 0.02f;
            swinging[foot] += moved > 0.1f;  // 6 units a second
          }
          ++frames;
          return false;
        },
        seconds);
    EXPECT_GT((X() - from) * way, 15 * seconds / 5);
    for (int foot : {0, 1}) {
      EXPECT_GT(planted[foot], frames / 4) << "foot " << foot + 1 << " stands";
      EXPECT_GT(swinging[foot], frames / 8) << "foot " << foot + 1 << " steps";
    }
    leant += lean > 18;
    EXPECT_LT(lean, 25) << "it walks upright";
    EXPECT_GT(lowest, standing - 4) << "its head stays up";
    // Let go, it finishes the step that it is in, on that step's forces, and stands: one foot
    // stays where it is, the other lands at most a long step further on, and then neither moves.
    auto feetX = [&] { return std::array{feet[0]->position().x, feet[1]->position().x}; };
    auto letGo = feetX();
    Push(0);
    player().wait(8);
    auto stopped = feetX();
    std::array<float, 2> moved{std::abs(stopped[0] - letGo[0]), std::abs(stopped[1] - letGo[1])};
    stepped += std::min(moved[0], moved[1]) > 1.5f;
    EXPECT_LT(std::min(moved[0], moved[1]), 6) << "one foot stays, or takes a short step";
    EXPECT_LT(std::max(moved[0], moved[1]), 20) << "the other lands a long step further on";
    player().wait(4);
    for (int foot : {0, 1})
      EXPECT_NEAR(feet[foot]->position().x, stopped[foot], 0.5f) << "foot " << foot + 1 << " rests";
    EXPECT_EQ(titan.direction, int(way));
  }
  EXPECT_LE(leant, 1) << "walks whose hips leant past 18 degrees";
  EXPECT_LE(stepped, 1) << "stops in which both feet moved";
}

INSTANTIATE_TEST_SUITE_P(
    Titans, EveryTitanWalks,
    testing::Values(SkillID::ClockMan, SkillID::TitanSpeakerMan, SkillID::DestroyedTitansDuo,
                    SkillID::AstroGToilet, SkillID::TitanCameraMan, SkillID::TitanDrillMan,
                    SkillID::TitanTVMan, SkillID::TVWomen, SkillID::Wukong, SkillID::TitanPC,
                    SkillID::TitanSonar, SkillID::ErlangShen, SkillID::MostlySirenTitan,
                    SkillID::TitanAlien, SkillID::ToiletEmperor, SkillID::TitanRadio),
    [](const testing::TestParamInfo<SkillID>& info) { return std::string(nameOf(info.param)); });

TEST_F(Walk, ItClimbsOutOfABombCraterBothWaysAlsoAfterStoppingInIt) {
  for (float x : {-6.f, 0.f, 6.f}) Bomb(x);
  int retried = 0;
  for (auto [way, stop] : {std::pair{1.f, false}, {-1.f, false}, {1.f, true}, {-1.f, true}}) {
    SCOPED_TRACE(fmt::format("{}{}", way > 0 ? "rightward" : "leftward",
                             stop ? ", after a stop at the foot of the slope" : ""));
    Drop(0);
    if (stop) {
      Push(way);
      player().wait(1.3);
      Push(0);
      player().wait(2);
    }
    // The rims are 12 from the middle: out means the head is well past one. A titan that walks
    // its foot into the rim toe first may stand against it, about one run in ten; as a player
    // would, it steps back for a second and tries again, and then it gets out.
    auto out = [&, way = way] { return X() * way > 15; };
    Push(way);
    if (!player().waitUntil(out, 8)) {
      ++retried;
      Push(-way);
      player().wait(1);
      Push(way);
      EXPECT_TRUE(player().waitUntil(out, 8)) << "stuck at " << X();
    }
    Push(0);
    player().click("CloseSpeakerMan");
    player().wait(1);
  }
  EXPECT_LE(retried, 1) << "runs that got out only after a step back";
}

TEST_F(Walk, FromAStopItWalksOnTheSameWayAtOnceWithTheFootBehindFirst) {
  TitanBase& titan = Drop(0);
  std::array<Object*, 2> feet{titan.object().find("Foot1"), titan.object().find("Foot2")};
  int slow = 0;
  // Walks of these lengths are let go of in either step, with either foot ahead.
  for (float seconds : {1.f, 1.4f, 1.8f, 2.2f, 2.6f, 3.f}) {
    SCOPED_TRACE(fmt::format("after a walk of {} s", seconds));
    Push(1);
    player().wait(seconds);
    Push(0);
    player().wait(2);
    std::array<float, 2> before{feet[0]->position().x, feet[1]->position().x};
    int behind = before[0] < before[1] ? 0 : 1;
    bool apart = std::abs(before[0] - before[1]) > 2;  // side by side, either may go first
    float from = X(), least = 0;
    auto track = [&] {
      least = std::min(least, X() - from);
      return false;
    };
    Push(1);
    player().waitUntil(track, 0.6);
    if (apart) {
      EXPECT_GT(feet[behind]->position().x - before[behind], 2)
          << "foot " << behind + 1 << ", behind, steps on";
      EXPECT_GT(feet[1 - behind]->position().x - before[1 - behind], -1)
          << "foot " << 2 - behind << ", ahead, is not pulled back";
    }
    player().waitUntil(track, 1.4);
    EXPECT_GT(least, -2) << "it never steps back";
    slow += X() - from < 3;
  }
  // Over thousands of pushes, about one in twenty covers less than 3 units in 2 s.
  EXPECT_LE(slow, 1) << "walks on that did not get going";
}

TEST_F(Walk, ItTurnsAHundredTimesWithoutTearingOrFlinging) {
  TitanBase& titan = Drop(0);
  float from = X(), standing = HeadY();
  auto spread = [&] {
    float most = 0;
    for (Object* part : titan.object().getInChildren<Object>())
      most = std::max(most, glm::distance(part->position(), titan.object().position()));
    return most;
  };
  float upright = spread();
  int joints = int(titan.object().getInChildren<HingeJoint>().size());
  float widest = 0;
  for (int turn = 0; turn < 100; ++turn) {
    Push(turn % 2 ? -1 : 1);
    player().wait(0.1);
    widest = std::max(widest, spread());
  }
  Push(0);
  player().wait(3);
  EXPECT_EQ(int(titan.object().getInChildren<HingeJoint>().size()), joints);
  EXPECT_LT(widest, upright + 3) << "no part is flung from the body";
  EXPECT_NEAR(X(), from, 15);
  EXPECT_GT(HeadY(), standing - 3) << "it stands up at the end";
}

// Walking on the way it went, it leans into its first step, whatever its pose; a turn poses it
// upright and walks off without. A stop in the leaning step leaves the walk's own push.
TEST_F(Walk, ItLeansIntoTheFirstStepOfAWalkOnTheSameWayButNotOfATurn) {
  TitanBase& titan = Drop(0);
  ConstantForce& head = titan.object().require<ConstantForce>();
  for (auto [way, seconds, lean] :
       {std::tuple{1.f, 2.f, 2.f}, {1.f, 0.3f, 2.f}, {1.f, 2.f, 2.f}, {-1.f, 2.f, 1.f}}) {
    SCOPED_TRACE(fmt::format("{} for {} s", way > 0 ? "rightward" : "leftward", seconds));
    Push(way);
    player().wait(0.2);
    EXPECT_NEAR(head.relativeForce.x, titan.moveForce * lean * way, 1e-3f) << "in the first step";
    player().wait(seconds - 0.2f);
    Push(0);
    player().wait(1);
    EXPECT_NEAR(head.relativeForce.x, titan.moveForce * way, 1e-3f) << "kept at the stop";
  }
}

TEST_F(Walk, ItWadesThroughCarsAndFurnitureOnTheRoadWithoutStumblingOnThem) {
  // A car and a fridge lie across its way, as they do after a bomb; its legs pass them by, and its
  // body, far above them, does not push them along.
  constexpr float kOnTheRoad = GroundLayer::GroundSurfaceYPos + 1.6f;
  Drop(-10);
  Object& car = Spawn("Blocks/Sedan", {8, kOnTheRoad});
  Object& fridge = Spawn("Blocks/Refrigerator", {24, kOnTheRoad});
  fridge.setAngle(90);
  player().wait(1);
  vec2 carAt = car.position(), fridgeAt = fridge.position();
  for (auto [way, past] : {std::pair{1.f, 40.f}, {-1.f, -8.f}}) {
    SCOPED_TRACE(way > 0 ? "rightward" : "leftward");
    Push(way);
    EXPECT_TRUE(player().waitUntil([&] { return X() * way > past * way; }, 14))
        << "stuck at " << X();
    Push(0);
    player().wait(2);
  }
  EXPECT_THAT(car.position(), IsNear(carAt, 3));
  EXPECT_THAT(fridge.position(), IsNear(fridgeAt, 3));
}

/// The towers' map: the one at 56 to 72 is brought down first.
class WalkThroughRubble : public TowersTest {};

TEST_F(WalkThroughRubble, ItWadesThroughAFallenTowerBothWays) {
  // Blown over from low on its right, without a crater: its blocks fall in a heap to the left.
  Blast{.radius = 30, .force = 25, .budget = 400, .damage = {1, 2}}.Detonate(
      {76, -26}, TagAndLayer::GetBombCanApplyLayers());
  player().wait(6);
  EXPECT_GT(Harmed(), 40) << "the tower is down";
  player().look(92);
  Choose(SkillID::ClockMan);
  player().tap({92, 0});
  auto titans = PoolMgr::instance->skillObjHolder->getInChildren<TitanBase>();
  ASSERT_EQ(titans.size(), 1u);
  Handle<TitanBase> titan(titans.front());
  player().wait(8);
  player().stick("MoveJoystick", {-1, 0});
  EXPECT_TRUE(player().waitUntil([&] { return titan->object().position().x < 44; }, 12))
      << "stuck at " << titan->object().position().x;
  player().stick("MoveJoystick", {1, 0});
  EXPECT_TRUE(player().waitUntil([&] { return titan->object().position().x > 84; }, 12))
      << "stuck at " << titan->object().position().x;
}

}  // namespace

}  // namespace Vornak::Quenlor
