/*
 * Tests how a rope component draws its line between two ends and shares the fate of the joint it
 * is given. The fixture builds a rig whose bodies stay where they are put, moves the weight by
 * hand, waits, and reads the line's points and width. The tests then cover the joint's end, the
 * rope's deactivation and the rope's text parameters.
 */
#include "support/GameTest.h"
#include "world/BaseRopeController.h"

namespace Vornak::Quenlor {
namespace {

/// A post at x = 0 and a weight at x = 10, which move only by hand.
class Rope : public RunningGameTest {
 protected:
  // Must stay the first member: the others look up their parts in it, and members are initialised
  // in order of declaration.
  Object& rig = Make(R"({"name": "rig", "children": [
    {"name": "post", "components": {"Body": {"kind": "Kinematic"}}},
    {"name": "weight", "position": [10, 0],
     "components": {"Body": {"kind": "Kinematic"}, "DistanceJoint": {"connectedTo": "post"}}},
    {"name": "rope",
     "components": {"LineRenderer": {}, "BaseRopeController": {"curveDeltaLength": [0, 1]}}}]})");
  Object &post = rig.child("post"), &weight = rig.child("weight");
  // A handle, because the joint dies during the tests and the handle then tests false.
  Handle<DistanceJoint> joint = weight.require<DistanceJoint>();
  BaseRopeController& rope = rig.child<BaseRopeController>("rope");
  LineRenderer& line = rig.child<LineRenderer>("rope");

  void MoveWeightTo(float x) {
    weight.setPosition(vec2(x, 0));
    player().wait(0.2);
  }
};

TEST_F(Rope, SagsWhileSlackIsStraightWhileTautAndGoesWithItsJoint) {
  rope.MakeConnection(*joint, post, weight, {1, 0}, {-1, 0});
  MoveWeightTo(6);
  // Half of its 8 units are slack: the control points drop by 3, and the middle by 3/4 of that.
  EXPECT_THAT(line.points.at(line.points.size() / 2), IsNear(vec2(3, -2.25f), 1e-3f));
  // The ends are now 10 apart, more than the 8 units of rope, so two points suffice.
  MoveWeightTo(12);
  EXPECT_THAT(line.points, testing::ElementsAre(vec2(1, 0), vec2(11, 0)));

  joint->destroy();
  player().wait(0.1);
  EXPECT_THAT(line.points, testing::IsEmpty());
}

TEST_F(Rope, ToAFixedPointIsDrawnAtOnceAndTakesItsJointWhenDeactivated) {
  rope.MakeConnection(*joint, weight, vec2(20, 0), vec2(0));
  EXPECT_THAT(line.points.at(line.points.size() - 1), IsNear(vec2(20, 0), 1e-3f));
  MoveWeightTo(15);
  EXPECT_FLOAT_EQ(line.width, 0.01f);
  MoveWeightTo(5);
  EXPECT_FLOAT_EQ(line.width, 0.1f);

  rope.object().setActive(false);
  player().frame();
  EXPECT_FALSE(joint);
}

TEST_F(Rope, ItsParametersCarryItsLengthAndABadOneIsRefused) {
  rope.MakeConnection(*joint, post, weight, {1, 0}, {-1, 0});
  std::vector<std::string> texts(8);
  EXPECT_THROW(rope.SetParasObject(texts), ContentError);
  texts.emplace_back("12.5");
  rope.SetParasObject(texts);
  // A good length went in first, so the check after the loop shows that a refused text leaves 12.5
  // in place.
  for (auto bad : {"", "long", "3 m", "-1", "nan", "1e99"}) {
    texts.back() = bad;
    EXPECT_THROW(rope.SetParasObject(texts), ContentError) << bad;
  }
  EXPECT_EQ(joint->distance(), 12.5f);
  EXPECT_EQ(rope.GetParasObject(),
            (std::vector<BaseRopeController::Parameter>{"rig/post", "rig/weight", 1.f, 0.f, -1.f,
                                                        0.f, 0.f, 0.f, 12.5f}));
}

}  // namespace
}  // namespace Vornak::Quenlor
