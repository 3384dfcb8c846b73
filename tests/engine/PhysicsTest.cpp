/*
 * Checks the physics of the running game by building small scenes from JSON, letting the game run
 * for a while and looking at where things ended up. Most scenes are made of boxes that carry a
 * probe, so a test can compare positions and sleep with the contacts that were reported. Heights
 * are given relative to the flat ground, and expected numbers follow from sizes, speeds and a
 * gravity of 9.81. Tests that loop over variants destroy what they made before the next round.
 */
#include "core/TagAndLayer.h"
#include "engine/physics/Forces.h"
#include "engine/physics/Joint.h"
#include "support/GameTest.h"
#include "support/Probe.h"

namespace Vornak::Quenlor {

namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr float kGround = -30.88f;  // the flat ground's surface

class PhysicsTest : public RunningGameTest {
 protected:
  /// `body` and `more` are JSON: the body's keys, and further components.
  Object& Box(vec2 position, vec2 size, std::string_view body = "", std::string_view more = "") {
    // `more` is put in front of "Body" and so must end with a comma, as in "FixedJoint": {}, while
    // `body` goes between the braces of "Body" and must not. Doubled braces are single ones after
    // formatting.
    return Make(fmt::format(R"({{"layer": "building", "position": [{}, {}], "components": {{
                                {}"Body": {{{}}}, "BoxCollider": {{"size": [{}, {}]}}, "Probe": {{}}}}}})",
                            position.x, position.y, more, body, size.x, size.y));
  }
};

TEST_F(PhysicsTest, AWedgedBodyFallsAsleep) {
  // The inner faces stand at -0.8 and 0.8, but the box between them is 2 wide. It overlaps each by
  // 0.2 and can never be pushed free, yet must come to rest.
  for (float x : {-1.8f, 1.8f}) Box({x, kGround + 1}, {2, 2}, R"("kind": "Static")");
  Body& wedged = Box({0, kGround + 1}, {2, 2}).require<Body>();
  player().wait(5);
  EXPECT_FALSE(wedged.isAwake());
}

TEST_F(PhysicsTest, TheFastestShotsNeverPassTheThinnestWall) {
  // The wall reaches from -0.15 to 0.15. At 650 a shot covers nearly 11 units in a frame of 1/60
  // s, some 36 times that thickness.
  Box({0, 0}, {0.3f, 40}, R"("kind": "Static")");
  for (bool trigger : {true, false}) {
    // The starts lie half a unit apart over 12.5 units, more than a frame's travel, so that the
    // wall is met at many different points within a frame.
    for (int i = 0; i < 26; ++i) {
      Object& shot = Make(fmt::format(R"({{"layer": "bullet", "position": [{}, 0], "components": {{
          "Body": {{"gravityScale": 0, "fast": true}}, "Probe": {{}},
          "CircleCollider": {{"radius": 0.1, "trigger": {}}}}}}})",
                                      -20 - 0.5 * i, trigger));
      shot.require<Body>().setVelocity({650, 0});
      player().wait(0.15);
      const auto& hits = shot.require<Probe>().touchedAt;
      ASSERT_EQ(hits.size(), 1) << "trigger " << trigger << ", shot " << i;
      // A shot of radius 0.1 meets the face at -0.15 when its centre is at -0.25.
      EXPECT_NEAR(hits[0].x, -0.25, 0.2);
      // In 0.15 s a shot flies 97.5 units, so even the one from -32.5 gets to 65 if nothing stops
      // it. A trigger must report the hit and let it through; a solid shot must stay behind.
      EXPECT_EQ(shot.position().x > 50, trigger);
      shot.destroy();
    }
  }
}

// What a kinematic body already touches is left to the solver; what comes at it is still swept.
TEST_F(PhysicsTest, AKinematicWallStopsWhatIsThrownAtItAndPushesWhatItTouches) {
  Object& wall = Box({0, kGround + 5}, {0.3f, 10}, R"("kind": "Kinematic")");
  for (int i = 0; i < 8; ++i) {
    // At 600 a block covers 10 units a frame, so in the 0.1 s that follow it would be far beyond 0
    // if the wall had missed it.
    Object& block = Box({-12 - 0.4f * i, kGround + 2}, {0.5f, 0.5f}, R"("gravityScale": 0)");
    block.require<Body>().setVelocity({600, 0});
    player().wait(0.1);
    EXPECT_LT(block.position().x, 0) << "block " << i;
    block.destroy();
  }

  std::vector<Object*> row;
  // The blocks are 1 wide and 1.1 apart, so the wall closes the gaps of 0.1 one after another and
  // ends up pushing the whole row.
  for (int i = 0; i < 5; ++i) row.push_back(&Box({1 + 1.1f * i, kGround + 0.5f}, {1, 1}));
  player().wait(1);
  wall.require<Body>().setVelocity({4, 0});
  player().wait(2);
  wall.require<Body>().setVelocity({0, 0});
  player().wait(1);
  float front = wall.position().x + 0.15f;
  // 4 units a second for 2 s would bring the front from 0.15 to 8.15; 7.5 leaves room for the
  // resistance of the row.
  EXPECT_GT(front, 7.5f);
  // The left face of each block must still be ahead of the wall, give or take 0.1: none was run
  // over.
  for (Object* block : row) EXPECT_GT(block->position().x - 0.5f, front - 0.1f);
}

TEST_F(PhysicsTest, ASleepingStackStandsStillAndFallsWhenItsSupportGoes) {
  std::vector<Object*> stack;
  for (int i = 0; i < 4; ++i)
    stack.push_back(&Box({0, kGround + 1 + 2 * i}, {2, 2}, R"("startAsleep": true)"));
  player().wait(1);
  EXPECT_FALSE(stack[3]->require<Body>().isAwake());
  // Compared exactly on purpose: a sleeping body is not moved at all, so not even a rounding error
  // may show.
  EXPECT_EQ(stack[3]->position().y, kGround + 7);
  stack[0]->setActive(false);
  player().wait(4);
  // Without the lowest box the other three drop by its height of 2, which takes the top one from 7
  // to 5 above the ground.
  EXPECT_NEAR(stack[3]->position().y, kGround + 5, 0.1);
  EXPECT_FALSE(stack[3]->require<Body>().isAwake());
}

// A rider stands on a sleeping slab as on the ground. What else is there to see, touch or wake, it
// sees, touches and wakes as ever.
TEST_F(PhysicsTest, ARiderNeitherWakesNorKeepsAwakeTheSlabItMovesOn) {
  for (bool rider : {false, true}) {
    SCOPED_TRACE(rider ? "a rider" : "an ordinary body");
    // The slab's top is 1 above the ground, so a load 1 high rests with its centre at 1.5. It
    // starts at 2 and has to land first, without waking the slab if it is a rider.
    Object& slab = Box({0, kGround + 0.5f}, {20, 1}, R"("startAsleep": true)");
    Collider* underneath = slab.get<Collider>();
    Object& load = Box({-6, kGround + 2}, {1, 1}, rider ? R"("rider": true)" : "",
                       R"("ConstantForce": {"force": [6, 0]},)");
    auto& feels = load.require<Probe>();
    player().wait(0.5);
    ASSERT_EQ(feels.touching, 1);
    const float from = load.position().x;
    for (int step = 0; step < 8; ++step) {
      player().wait(0.25);
      EXPECT_NEAR(load.position().y, kGround + 1.5f, 0.05);
      // Unequal is the point: the slab sleeps under a rider and is awake under an ordinary body.
      EXPECT_NE(slab.require<Body>().isAwake(), rider) << "step " << step;
    }
    EXPECT_GT(load.position().x, from + 2);
    EXPECT_EQ(feels.touching, 1);
    EXPECT_THAT(physics().overlapCircle({0, kGround + 0.5f}, 0.1f), ElementsAre(underneath));
    // The ray starts 3 above the ground and ends 0.1 short of it, so the one hit is the sleeping
    // slab and the ground is not counted.
    EXPECT_EQ(physics().raycastAll({0, kGround + 3}, {0, -1}, 2.9f).size(), 1);

    // Once woken, it carries its load; let be, it falls asleep again under the moving rider.
    load.require<ConstantForce>().force = vec2(0);
    slab.require<Body>().setVelocity({3, 0});
    player().wait(0.1);
    // The load no longer has a force of its own, so this speed can come only from the slab beneath
    // it.
    EXPECT_GT(load.require<Body>().velocity().x, 0.5);
    if (rider) {
      load.require<ConstantForce>().force = {-6, 0};
      // The force now drives the rider the other way, so the slab has to fall asleep while its
      // load is still moving.
      EXPECT_TRUE(player().waitUntil([&] { return !slab.require<Body>().isAwake(); }, 5));
      EXPECT_LT(load.require<Body>().velocity().x, -0.5);
    }
    load.destroy();
    slab.destroy();
    // Destruction takes effect at the end of a frame; without this one the next round would start
    // with the old slab in place.
    player().frame();
  }
}

// A figure that came to rest with the slab under it falls asleep with it. When one part is woken,
// the part that stands on the slab must not carry the slab's waking along with it.
TEST_F(PhysicsTest, ASleepingRiderWokenByAJointedOneLeavesTheSlabAsleep) {
  Object& slab = Box({0, kGround + 0.5f}, {8, 1});
  // The figure's box stands on the slab. The anchor is the lower end of the arm, which is 1.5
  // long, and the limits let it lean by one degree to either side, so it stays upright.
  Object& figure = Make(fmt::format(
      R"({{"layer": "building", "position": [0, {}], "components": {{"Body": {{"rider": true}},
          "BoxCollider": {{"size": [1, 1]}}}}, "children": [
        {{"name": "arm", "layer": "building", "position": [0, 1.5],
         "components": {{"Body": {{"rider": true}}, "BoxCollider": {{"size": [0.4, 1.5]}},
         "HingeJoint": {{"connectedTo": "..", "anchor": [0, -0.75], "limits": [-1, 1]}}}}}}]}})",
      kGround + 1.5f));
  Body& arm = figure.child<Body>("arm");
  ASSERT_TRUE(
      player().waitUntil([&] { return !slab.require<Body>().isAwake() && !arm.isAwake(); }, 10));
  // Just the arm is woken. The small push keeps it moving, and the joint passes that on to the
  // part that stands on the slab.
  arm.wake();
  arm.addImpulse({0.05f, 0});
  player().wait(0.5);
  EXPECT_FALSE(slab.require<Body>().isAwake());
}

TEST_F(PhysicsTest, EveryContactThatBeganEndsHoweverItIsBrokenOff) {
  // Each way takes the load out of contact without the two bodies simply drifting apart, and both
  // sides must still hear of the end.
  const std::function<void(Object&)> ways[] = {
      [](Object& o) { o.setActive(false); },
      [](Object& o) { o.require<Collider>().setEnabled(false); },
      [](Object& o) { o.setLayer(TagAndLayer::magneticLayerMask); },
      [](Object& o) {
        o.translate({0, 50});
      },
      [](Object& o) { o.destroy(); },
  };
  for (bool trigger : {false, true}) {
    for (size_t way = 0; way < std::size(ways); ++way) {
      SCOPED_TRACE(fmt::format("trigger {}, way {}", trigger, way));
      auto& floor = Box({0, 0}, {10, 2}, R"("kind": "Static")").require<Probe>();
      floor.object().require<Collider>().setTrigger(trigger);
      // A handle, since the last way destroys the load and the checks below must notice that. The
      // boxes overlap by 0.1 from the start, and a load on a trigger floor gets no gravity because
      // nothing would hold it up.
      Handle<Probe> load =
          Box({0, 1.9f}, {2, 2}, trigger ? R"("gravityScale": 0)" : "").require<Probe>();
      player().wait(0.5);
      ASSERT_EQ(floor.touching, 1);
      ASSERT_EQ(load->touching, 1);
      ways[way](load->object());
      player().wait(0.1);
      EXPECT_EQ(floor.touching, 0);
      if (load) {
        EXPECT_EQ(load->touching, 0);
        load->object().destroy();
      }
      floor.object().destroy();
      player().frame();
    }
  }
}

TEST_F(PhysicsTest, AnObjectThatLeavesAtItsFirstContactHearsOfNoSecond) {
  // The two blocks meet at 0, and the box falls centred on that seam, so it reaches both at once.
  // The first contact hides it, and the second must then not be reported.
  Box({-1, 0}, {2, 2}, R"("kind": "Static")");
  Box({1, 0}, {2, 2}, R"("kind": "Static")");
  auto& bomb = Box({0, 2.5f}, {2, 2}).require<Probe>();
  bomb.whenTouched = [&](Collider&) { bomb.object().setActive(false); };
  player().wait(1);
  EXPECT_EQ(bomb.touchedAt.size(), 1);
  EXPECT_EQ(bomb.touching, 0);
}

TEST_F(PhysicsTest, ABodyThatLeavesAfterItsCarrierWasMovedBetweenStepsIsNotMovedAgain) {
  // A contact's hook moves a carrier after the step, which marks the bodies below it to be moved
  // by the next; one of them may be hidden or destroyed before that.
  for (bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed ? "destroyed" : "hidden");
    Object& carrier = Box({0, 10}, {2, 2});
    Object& load = Box({0, 12}, {1, 1});
    load.setParent(&carrier);
    player().frame();
    // Stands in for the hook: the carrier is moved between two steps while the load is still its
    // child.
    carrier.setSimulatedPose({0.5f, 10}, 0, {0.5f, 0}, 0);
    destroyed ? load.destroy() : load.setActive(false);
    player().wait(0.5);
    // The carrier goes on falling from 10, so the next step got past the child that had left.
    EXPECT_LT(carrier.position().y, 10);
  }
}

TEST_F(PhysicsTest, QueriesSeeAMovedObjectWhileTimeStandsStill) {
  // With time standing still no step brings the colliders up to date, so the queries themselves
  // have to take account of the moves.
  gameClock().timeScale = 0;
  Object& box = Box({0, 0}, {2, 2});
  Collider* collider = box.get<Collider>();
  EXPECT_THAT(physics().overlapCircle({0, 0}, 0.1f), ElementsAre(collider));
  box.setPosition(vec2(10, 0));
  box.setLocalScale(2);
  // Scaled by 2 the box is 4 wide and spans 8 to 12 around its new place. An area that ends at 7.5
  // finds nothing, neither the box nor a trace of it at 0.
  EXPECT_THAT(physics().overlapArea({-1, -1}, {7.5f, 1}), ElementsAre());
  EXPECT_THAT(physics().overlapBox({8, 0}, {1, 1}, 45), ElementsAre(collider));
  EXPECT_THAT(physics().overlapCircle({10, 0}, 1, TagAndLayer::humanLayerMask), ElementsAre());
  EXPECT_NEAR(physics().raycast({0, 0}, {1, 0}, 20).value().distance, 8, 0.01);

  // A ray that starts inside a collider reports it first, at distance 0, and then goes on to the
  // ground.
  std::vector<RayHit> fromInside = physics().raycastAll({10, 0}, {0, -1}, 100);
  ASSERT_EQ(fromInside.size(), 2);
  EXPECT_EQ(fromInside[0].collider, collider);
  EXPECT_EQ(fromInside[0].distance, 0);
  EXPECT_NEAR(fromInside[1].point.y, kGround, 0.01);
}

TEST_F(PhysicsTest, AMirroredFigureKeepsItsHingeAndMirrorsItsColliders) {
  // The arm hangs on its lower limit, 30 degrees below the angle it was made at.
  for (float made : {0.f, 20.f}) {
    SCOPED_TRACE(fmt::format("made at {}", made));
    Object& figure = Make(fmt::format(
        R"({{"layer": "building", "components": {{"Body": {{"kind": "Kinematic"}}}}, "children": [
        {{"name": "arm", "layer": "building", "position": [2, 0], "angle": {},
         "components": {{"Body": {{"angularDamping": 2}}, "BoxCollider": {{"size": [4, 0.5], "offset": [2, 0]}},
         "HingeJoint": {{"connectedTo": "..", "limits": [10, -30]}}}}}}]}})",
        made));
    Object& arm = figure.child("arm");
    auto& hinge = arm.require<HingeJoint>();
    float hanging = made - 30;
    // A point 3.46 along the arm, near its tip at 4. For an arm that hangs at -30 degrees it is
    // about (3, -1.73) from the hinge.
    vec2 reach = 3.46f * vec2(std::cos(glm::radians(hanging)), std::sin(glm::radians(hanging)));
    // Turning many times shows errors that add up from one mirroring to the next.
    for (int turn = 0; turn < 10; ++turn) {
      float side = turn % 2 ? -1 : 1;
      player().wait(1.5);
      ASSERT_THAT(arm.position(), IsNear(vec2(2 * side, 0), 0.05f));
      ASSERT_NEAR(arm.angle(), hanging * side, 2.5);
      EXPECT_THAT(physics().overlapCircle({(2 + reach.x) * side, reach.y}, 0.1f),
                  Contains(arm.get<Collider>()));
      figure.setLocalScale({-side, 1, 1});
      // Mirroring reverses the sense of rotation, so the limits change their sign with it: 10 and
      // -30 become -10 and 30.
      hinge.setLimits({-hinge.limits().min, -hinge.limits().max});
    }
    figure.destroy();
  }
}

TEST_F(PhysicsTest, AJointHoldsUpToItsBreakForceAndThenTellsItsObject) {
  Body& beam = Box({0, 0}, {10, 1}, R"("kind": "Static")").require<Body>();
  float x = -4;
  for (const char* kind : {"FixedJoint", "HingeJoint", "DistanceJoint"}) {
    SCOPED_TRACE(kind);
    // A mass of 10 weighs 98.1, which the limit of 150 holds. The further 60 below make it 158.1,
    // and the joint breaks.
    Object& load = Box({x += 2, -3}, {1, 1}, R"("mass": 10)",
                       fmt::format(R"("{}": {{"breakForce": 150}},)", kind));
    Handle<Joint> joint = load.require<Joint>();
    // The beam is moved above the load before connecting, so that each kind of joint starts
    // without strain.
    beam.object().setPosition(vec2(x, 0));
    joint->connect(beam);
    player().wait(1);
    EXPECT_NEAR(load.position().y, -3, 0.05);
    load.add<ConstantForce>().force = {0, -60};
    player().wait(1);
    EXPECT_LT(load.position().y, -5);
    // A broken joint is removed from its object, so the handle is empty, and the object is told by
    // "snap".
    EXPECT_FALSE(joint);
    EXPECT_THAT(load.require<Probe>().calls, Contains("snap"));
  }
}

TEST_F(PhysicsTest, ABlockThatLosesItsWeldRestsOnItsNeighbourWithoutSinking) {
  Body& base = Box({0, 0}, {4, 2}, R"("kind": "Static")").require<Body>();
  Object& top = Box({0, 2}, {2, 2}, "", R"("FixedJoint": {},)");
  top.require<Joint>().connect(base);
  player().wait(1);
  top.require<Joint>().setEnabled(false);
  // The box rests at 2, 1 above the base's top at 1. The condition is watched for the whole
  // second, so a sinking that is made good again would count too.
  EXPECT_FALSE(player().waitUntil([&] { return top.position().y < 1.95f; }, 1));
}

TEST_F(PhysicsTest, WhatWouldAbortTheLibraryIsTakenInStride) {
  // A joint to its own body, a scale of zero, a box without width, a polygon whose points lie on
  // one line, positions and forces beyond reason, and a ray without direction: none may stop the
  // game.
  Object& own = Box({0, 0}, {1, 1}, "", R"("FixedJoint": {},)");
  own.require<Joint>().connect(own.require<Body>());
  Box({5, 0}, {1, 1}).setLocalScale(0);
  Box({10, 0}, {0, 1e-6f}).setPosition(vec2(1e30f, 0));
  Make(R"({"components": {"Body": {}, "PolygonCollider": {"points": [[0, 0], [1, 1], [2, 2]]}}})");
  Box({15, 0}, {1, 1}, "", R"("ConstantForce": {"force": [1e30, 0]},)");
  own.require<Body>().setVelocity({NAN, 0});
  own.setPosition(vec2(INFINITY, 0));
  EXPECT_FALSE(physics().raycast({50, 0}, {0, 0}, 10));
  player().wait(1);
  // Falling freely for 1 s from 0 gives -9.81 / 2, about -4.9, so neither the NaN nor the infinity
  // was taken over.
  EXPECT_NEAR(own.position().y, -4.9, 0.2);
  EXPECT_EQ(TakeErrors().size(), 3);
}

TEST_F(PhysicsTest, ALostLimbStaysWhereItLiesAndAStuckChargeIsCarried) {
  Object& body = Make(R"({"components": {"Body": {"gravityScale": 0}}, "children": [
      {"name": "limb", "position": [1, 0], "components": {"Body": {"startAsleep": true}}},
      {"name": "charge", "position": [0, 1], "layer": "bomb",
       "components": {"Body": {"kind": "Kinematic"}, "CircleCollider": {"radius": 0.2}}}]})");
  body.require<Body>().setVelocity({10, 0});
  player().wait(1);
  // The limb has a dynamic body of its own and so does not follow its parent, which has moved 10
  // units by now. The kinematic charge does, and the query shows that its collider went along.
  EXPECT_THAT(body.child("limb").position(), IsNear(vec2(1, 0), 1e-3f));
  EXPECT_THAT(physics().overlapCircle(body.position() + vec2(0, 1), 0.05f),
              ElementsAre(body.child("charge").get<Collider>()));
}

TEST_F(PhysicsTest, BodiesAreDrawnEvenlyBetweenSteps) {
  Object& box = Box({0, 0}, {1, 1}, R"("gravityScale": 0)");
  box.require<Body>().setVelocity({60, 0});
  player().wait(0.1);
  for (int frame = 0; frame < 12; ++frame) {
    float before = box.drawnPosition().x;
    player().frame();
    // 60 units a second at 60 frames a second is 1 for each frame, however the physics steps fall
    // between the frames.
    EXPECT_NEAR(box.drawnPosition().x - before, 1, 0.01);
  }
}

TEST_F(PhysicsTest, ForceFieldsWakeAndMoveWhatTheyReach) {
  Object &lifted = Box({0, 0}, {1, 1}, R"("startAsleep": true)"),
         &pulled = Box({50, 0}, {1, 1}, R"("startAsleep": true)");
  Object& spared = Box({20, 0}, {1, 1}, R"("startAsleep": true)");
  // An upward push of 19.81 less a gravity of 9.81 leaves 10, which makes a speed of 5 after half
  // a second. The field reaches 5 to each side, so the box at 20 is outside it.
  Make(
      R"({"components": {"BoxCollider": {"size": 10, "trigger": true}, "AreaEffector": {"magnitude": 19.81}}})");
  // A negative magnitude pulls towards the centre at 60. The radius of 15 takes in the box at 50
  // but not the one at 20.
  Make(R"({"position": [60, 0], "components": {"CircleCollider": {"radius": 15, "trigger": true},
           "PointEffector": {"magnitude": -40, "mask": ["building"]}}})");
  player().wait(0.5);
  EXPECT_NEAR(lifted.require<Body>().velocity().y, 5, 0.3);
  EXPECT_GT(pulled.position().x, 54);
  EXPECT_FALSE(spared.require<Body>().isAwake());
}

TEST_F(PhysicsTest, BodiesThatLeaveTogetherPassThroughEachOtherButNotThroughTheRest) {
  // Two overlapping pairs dropped on the ground side by side: one pair leaving together, one not.
  auto drop = [&](float x) {
    // The boxes are 2 wide and 1 apart, so each pair overlaps by half from the start.
    return std::pair{&Box({x, kGround + 3}, {2, 2}).require<Probe>(),
                     &Box({x + 1, kGround + 3.5f}, {2, 2}).require<Probe>()};
  };
  auto [first, second] = drop(-10);
  auto [third, fourth] = drop(10);
  // As a black hole throws out what it kept: back into the world, together.
  Probe company = {};
  for (Probe* each : {first, second}) each->object().setActive(false);
  player().frame();
  for (Probe* each : {first, second}) {
    each->object().setActive(true);
    each->object().require<Body>().leaveTogether(company, 50);
  }
  player().wait(0.8);
  // Each of the pair touches the ground only, and they still overlap; the other pair was pushed
  // apart.
  EXPECT_EQ(first->touching, 1);
  EXPECT_EQ(second->touching, 1);
  // They start about 1.12 apart, while boxes of this size side by side are 2 apart: below 1.6 they
  // still overlap, above 1.9 they were separated.
  EXPECT_LT(glm::distance(first->object().position(), second->object().position()), 1.6f);
  EXPECT_GT(glm::distance(third->object().position(), fourth->object().position()), 1.9f);
}

}  // namespace

}  // namespace Vornak::Quenlor
