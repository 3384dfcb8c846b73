/*
 * Lets boxes fall, touch, part and be queried, and checks the results by position and by what
 * their probes noted. A probe's `touching` pairs the other object's name with a count and empties
 * when contact ends, while `begins` goes on counting. The layers used here are set up by the
 * EngineTest fixture, so a change to its rules changes what meets what.
 */
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace engine {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class EnginePhysics : public EngineTest {
 protected:
  /// A box with a probe; `body` holds the body's keys.
  Object& box(std::string_view name, vec2 position, vec2 size, std::string_view body = "",
              std::string_view layer = "default") {
    // Doubled braces stand for single ones in the result. `body` is pasted between the braces of
    // "Body", so it must be empty or a list of keys without braces of its own.
    return make(fmt::format(R"({{"name": "{}", "layer": "{}", "position": [{}, {}],
                                 "components": {{"Body": {{{}}}, "Probe": {{}},
                                                 "BoxCollider": {{"size": [{}, {}]}}}}}})",
                            name, layer, position.x, position.y, body, size.x, size.y));
  }
  // It is 2 high, so at y = 0 its top is at 1 and a box of height 1 comes to rest on it at 1.5.
  Object& floor(std::string_view name, vec2 position, std::string_view layer = "wall") {
    return box(name, position, {10, 2}, R"("kind": "Static")", layer);
  }
};

TEST_F(EnginePhysics, ABodyFallsAndComesToRestOnAStaticBox) {
  floor("floor", {0, 0});
  Object& load = box("load", {0, 11}, {1, 1});
  auto& feels = load.require<Probe>();
  wait(0.5);
  // Half of 9.81 by 0.5 s squared, a little more for the steps' lead.
  EXPECT_NEAR(load.position().y, 11 - 1.25f, 0.05f);
  EXPECT_THAT(feels.touching, IsEmpty());
  // The fall from 11 to 1.5 takes about 1.4 s, so 2.5 s in all leave it time to settle.
  wait(2);
  EXPECT_NEAR(load.position().y, 1.5f, 0.05f) << "on the top of the floor, at 1";
  EXPECT_NEAR(load.position().x, 0, 1e-3f);
  EXPECT_NEAR(glm::length(load.require<Body>().velocity()), 0, 0.01f);
  EXPECT_THAT(feels.touching, ElementsAre(Pair("floor", 1)));
  EXPECT_EQ(feels.begins, 1);
  wait(1);
  EXPECT_FALSE(load.require<Body>().isAwake());
  EXPECT_THAT(feels.faults, IsEmpty());
}

TEST_F(EnginePhysics, LayersMeetOnlyAsTheirFileSays) {
  struct Case {
    const char *load, *floor;
    bool meet;
  };
  // By the fixture's file, default meets default and wall, and ghost meets only ghost. Two walls
  // do not meet, as nothing lists that pair. Default and ghost are tried both ways round, since
  // the order must not matter.
  const Case cases[] = {
      {"default", "wall", true},   {"default", "default", true}, {"ghost", "ghost", true},
      {"ghost", "wall", false},    {"default", "ghost", false},  {"wall", "wall", false},
      {"ghost", "default", false},
  };
  std::vector<Object*> loads;
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Floors are 10 wide and 20 apart, so no load can reach a neighbour's floor.
    float x = 20 * float(i);
    floor(fmt::format("floor {}", i), {x, 0}, cases[i].floor);
    loads.push_back(&box(fmt::format("load {}", i), {x, 3}, {1, 1}, "", cases[i].load));
  }
  wait(1.5);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(fmt::format("{} on {}", cases[i].load, cases[i].floor));
    Object& load = *loads[i];
    if (cases[i].meet) {
      EXPECT_NEAR(load.position().y, 1.5f, 0.05f);
      EXPECT_THAT(load.require<Probe>().touching, ElementsAre(Pair(fmt::format("floor {}", i), 1)));
    } else {
      // A free fall of 1.5 s covers about 11, which from 3 ends near -8.
      EXPECT_LT(load.position().y, -5);
      EXPECT_EQ(load.require<Probe>().begins, 0);
    }
    // The circle lies well inside the load and 0.4 clear of the floor's top, so a floor on the
    // same layer does not add to the count.
    EXPECT_EQ(physics().overlapCircle(load.position(), 0.1f, layers().named(cases[i].load)).size(),
              1)
        << "a query sees the layers that it is given";
    // Loads on wall or ghost are found and those on default are not. The string_view makes this a
    // comparison of text, not of pointers.
    EXPECT_THAT(physics().overlapCircle(load.position(), 0.1f,
                                        layers().named("wall") | layers().named("ghost")),
                testing::SizeIs(cases[i].load == std::string_view("default") ? 0 : 1));
  }
}

TEST_F(EnginePhysics, EveryContactThatBeganEndsHoweverItIsBrokenOffAndBeginsAgainOnce) {
  struct Way {
    const char* name;
    // `restore` stays empty where the test does not bring the contact back.
    std::function<void(Object&)> breakOff, restore;
  };
  const Way ways[] = {
      {"deactivated", [](Object& o) { o.setActive(false); }, [](Object& o) { o.setActive(true); }},
      {"collider switched off", [](Object& o) { o.require<Collider>().setEnabled(false); },
       [](Object& o) { o.require<Collider>().setEnabled(true); }},
      {"moved to a layer that meets neither",
       [](Object& o) { o.setLayer(layers().named("ghost")); },
       [](Object& o) { o.setLayer(layers().named("default")); }},
      {"moved away",
       [](Object& o) {
         o.translate({0, 50});
       },
       {}},
      {"collider destroyed", [](Object& o) { o.require<Collider>().destroy(); }, {}},
      {"body destroyed", [](Object& o) { o.require<Body>().destroy(); }, {}},
      {"destroyed", [](Object& o) { o.destroy(); }, {}},
  };
  for (bool trigger : {false, true}) {
    for (const Way& way : ways) {
      SCOPED_TRACE(fmt::format("{}, {}", trigger ? "a trigger" : "solid", way.name));
      // Handles, because some ways destroy the object, and the checks have to notice that instead
      // of using a probe that is gone.
      Handle<Probe> under = floor("floor", {0, 0}).require<Probe>();
      under->object().require<Collider>().setTrigger(trigger);
      // The load is 2 high, so at 1.9 its underside is at 0.9, which is 0.1 inside the floor. A
      // trigger does not hold it up, so gravity is turned off there to keep it from falling
      // through.
      Handle<Probe> over =
          box("load", {0, 1.9f}, {2, 2}, trigger ? R"("gravityScale": 0)" : "").require<Probe>();
      wait(0.5);
      ASSERT_THAT(under->touching, ElementsAre(Pair("load", 1)));
      ASSERT_THAT(over->touching, ElementsAre(Pair("floor", 1)));
      way.breakOff(over->object());
      wait(0.1);
      EXPECT_THAT(under->touching, IsEmpty());
      // Only destroying the whole load takes its probe away. Where just the collider or the body
      // went, the probe remains and must have been told of the end as well.
      if (over) {
        EXPECT_THAT(over->touching, IsEmpty()) << "even when it is inactive";
      }
      if (way.restore) {
        way.restore(over->object());
        // With its collider off or on another layer the load has been falling, so it is put back
        // where it overlaps the floor.
        over->object().setPosition(vec2(0, 1.9f));
        wait(0.2);
        EXPECT_THAT(under->touching, ElementsAre(Pair("load", 1)));
        EXPECT_THAT(over->touching, ElementsAre(Pair("floor", 1)));
        // One begin for the first contact and one for the renewed one; a third would mean that a
        // contact was reported twice.
        EXPECT_EQ(under->begins, 2);
      }
      EXPECT_THAT(under->faults, IsEmpty());
      if (over) {
        EXPECT_THAT(over->faults, IsEmpty());
        over->object().destroy();
      }
      under->object().destroy();
      frame();
    }
  }
}

TEST_F(EnginePhysics, ARayThatStartsInsideAColliderHitsItAndQueriesSeeMovesAtOnce) {
  // With time stopped no physics step can bring the colliders up to date, so the queries have to
  // see the moves by themselves.
  gameClock().timeScale = 0;
  Object& near = box("near", {0, 0}, {2, 2}, R"("kind": "Static")");
  Object& far = box("far", {6, 0}, {2, 2}, R"("kind": "Static")");
  Collider *nearCollider = near.get<Collider>(), *farCollider = far.get<Collider>();

  std::optional<RayHit> inside = physics().raycast({0.5f, 0}, {1, 0}, 20);
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside->collider, nearCollider);
  // The ray starts at x = 0.5, inside `near`, which spans -1 to 1, so the hit is at the start
  // itself.
  EXPECT_EQ(inside->distance, 0);
  std::vector<RayHit> all = physics().raycastAll({0.5f, 0}, {1, 0}, 20);
  ASSERT_EQ(all.size(), 2);
  EXPECT_EQ(all[0].collider, nearCollider);
  EXPECT_EQ(all[1].collider, farCollider);
  // `far` begins at x = 5, and 5 - 0.5 is 4.5. Its normal points back towards the ray.
  EXPECT_NEAR(all[1].distance, 4.5f, 0.01f);
  EXPECT_THAT(all[1].point, IsNear(vec2(5, 0), 0.01f));
  EXPECT_THAT(all[1].normal, IsNear(vec2(-1, 0), 0.01f));

  // While time stands still, as between two steps.
  near.setPosition(vec2(0, 10));
  EXPECT_THAT(physics().overlapCircle({0, 0}, 0.5f), IsEmpty());
  EXPECT_THAT(physics().overlapCircle({0, 10}, 0.5f), ElementsAre(nearCollider));
  std::optional<RayHit> past = physics().raycast({-5, 0}, {1, 0}, 20);
  ASSERT_TRUE(past);
  EXPECT_EQ(past->collider, farCollider);
  // `near` has moved up out of the way, so the first hit is the side of `far` at 5, 10 from the
  // start at -5.
  EXPECT_NEAR(past->distance, 10, 0.01f);
  EXPECT_FALSE(physics().raycast({-5, 0}, {1, 0}, 20, layers().named("ghost")));
}

}  // namespace

}  // namespace engine
