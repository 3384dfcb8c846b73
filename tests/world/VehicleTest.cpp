/*
 * Tests vehicles built from several car parts, each with its own body and health: parking, pushes,
 * wrecking, explosion, acid, police lights and cages. Most tests park a vehicle on the road,
 * disturb one part and then look at the whole, since damage to one part can set the others burning
 * or free them. Results that follow at once are read without a wait, while fire, lights and sleep
 * need game time to pass first.
 */
#include "core/Ground.h"
#include "core/NodeID.h"
#include "core/TagAndLayer.h"
#include "support/BlockTest.h"
#include "world/vehicles/CarPart.h"

namespace Vornak::Quenlor {
namespace {

using testing::Each;
using testing::Field;
using testing::Pointee;

constexpr float kOnTheRoad = GroundLayer::GroundSurfaceYPos + 1.6f;

class Vehicles : public BlockTest {
 protected:
  // The frame that passes here lets the new vehicle start up before a test touches it.
  Object& Park(std::string_view kind, float x = 0) {
    Object& vehicle = Spawn(fmt::format("Blocks/{}", kind), {x, kOnTheRoad});
    player().frame();
    return vehicle;
  }

  /// A sedan on a free brick floor, 20 above the road. Both start asleep.
  Object& Garage() {
    return Make(R"({"position": [0, -10.88], "children": [
        {"name": "floor", "extends": "Blocks/BrickWall", "position": [0, -0.32], "angle": 90, "scale": [1, 3]},
        {"extends": "Human/VehicleCage", "overrides": {"VehicleHolder": {"children": [
            {"extends": "Blocks/Sedan", "position": [0, 1.6]}]}}}]})");
  }

  static std::vector<CarPart*> Parts(Object& vehicle) { return vehicle.getInChildren<CarPart>(); }
  static auto Burns(bool burning) { return Pointee(Field(&ObjBase::isBurning, burning)); }
  // Kind and layer are checked together, because leaving the cage has to change both.
  static bool IsCaged(CarPart* part) {
    return part->rb2->kind() == BodyKind::Kinematic &&
           part->object().layer() == TagAndLayer::vehicleInCageLayerMask;
  }
  static bool IsFree(CarPart* part) {
    return part->rb2->kind() == BodyKind::Dynamic &&
           part->object().layer() == TagAndLayer::vehicleLayerMask;
  }
};

TEST_F(Vehicles, EveryKindFallsAsleepUnhurtWhereItIsParkedFacingEitherWay) {
  std::vector<std::pair<CarPart*, vec2>> parked;
  float x = -180;
  for (auto kind :
       {"Sedan", "TurquoiseSedan", "YellowSedan", "PoliceCar", "RedPickupTruck", "GreenPickupTruck",
        "YellowPickupTruck", "TurquoiseTruck", "GreenTruck", "PurpleTruck"}) {
    for (float facing : {1, -1}) {
      // Twenty vehicles stand 17 apart, from x = -163 to x = 160, so that none leans on its
      // neighbour.
      Object& vehicle = Spawn(fmt::format("Blocks/{}", kind), {x += 17, kOnTheRoad});
      vehicle.setLocalScale({facing, 1, 1});
      // Places are noted before time passes, so the later comparison includes any settling on the
      // wheels.
      for (CarPart* part : Parts(vehicle)) parked.emplace_back(part, part->object().position());
    }
  }
  player().wait(1.5);
  for (auto [part, place] : parked) {
    SCOPED_TRACE(fmt::format("{} of {}", part->object().name, nameOf(part->ID)));
    EXPECT_TRUE(IsFree(part));
    EXPECT_FALSE(part->rb2->isAwake());
    EXPECT_THAT(part->object().position(), IsNear(place, 0.06f));
    EXPECT_EQ(part->health, part->maxHealth);
  }
}

TEST_F(Vehicles, APushLiftsAPartWithinLimits) {
  auto& door = Park("Sedan").child<CarPart>("FrontDoor");
  // A sideways push of 40 is cut to 18 and gains a lift of 10; 30 upwards becomes 15, and 50
  // downwards becomes 20. The door takes all three in turn with no time between them, so the
  // expected values also show that a push replaces the old velocity instead of adding to it.
  for (auto [push, velocity] : std::initializer_list<std::pair<vec2, vec2>>{
           {{-40, 0}, {-18, 10}}, {{0, 30}, {0, 15}}, {{5, -50}, {5, -20}}}) {
    door.ISetVelocity(push);
    EXPECT_THAT(door.rb2->velocity(), IsNear(velocity, 1e-3f));
    EXPECT_LE(std::abs(door.rb2->angularVelocity()), 100.01f);
  }
}

TEST_F(Vehicles, TheFirstDeadPartWrecksItAndTheFireThenBlowsUpTheTank) {
  Object& car = Park("Sedan");
  int wrecks = 0;
  car.require<VehicleControl>().outCageAction.add(car, [&] { ++wrecks; });

  // The front withstands 99 points, and the hundredth kills it and sets the whole car alight.
  car.child<CarPart>("Front").Damage(99);
  EXPECT_THAT(Parts(car), Each(Burns(false)));
  car.child<CarPart>("Front").Damage(1);
  EXPECT_THAT(Parts(car), Each(Burns(true)));
  // Each also passes on an empty list, so the count proves that there were parts to burn.
  EXPECT_EQ(Parts(car).size(), 9u);

  // One tick of fire is enough for the tank, so it is whole until it explodes.
  auto& tank = car.child<CarPart>("GasTank");
  // An assertion that ends the test, since the checks below mean nothing if the fire never reaches
  // the tank.
  ASSERT_TRUE(player().waitUntil([&] { return tank.health < tank.maxHealth; }, 60));
  EXPECT_TRUE(tank.IsDead());
  player().wait(1);
  EXPECT_GT(glm::distance(tank.object().position(), car.position()), 6);
  EXPECT_EQ(TimesHeard(audioEnum::OilExplode), 1);
  // Still one: the tank's later death must not report the wreck a second time.
  EXPECT_EQ(wrecks, 1);
}

TEST_F(Vehicles, TheTanksBlastReachesSevenObjects) {
  Object& car = Park("Sedan");
  auto& tank = car.child<CarPart>("GasTank");
  std::vector<ObjBase*> around;
  for (CarPart* part : Parts(car))
    if (part != &tank) around.push_back(part);
  // With the eight other parts of the sedan this makes sixteen candidates, more than the blast may
  // move.
  for (int i = 0; i < 8; ++i) around.push_back(&Dummy(tank.object().position() + vec2(-2, 1)));

  tank.Damage(tank.maxHealth);
  // Counted before any time passes, so the speeds come straight from the blast and not from
  // falling or collisions.
  EXPECT_EQ(
      std::ranges::count_if(around, [](ObjBase* o) { return glm::length(o->rb2->velocity()) > 1; }),
      7);
  EXPECT_THAT(tank.rb2->velocity(), IsNear(vec2(-18, 6.2f), 0.1f));
}

TEST_F(Vehicles, AcidAndVinesOnAnyPartsLayOneOverlayEach) {
  Object& car = Park("Sedan");
  auto& front = car.child<CarPart>("Front");
  for (CarPart* part : Parts(car)) {
    part->IStartErosive(true);
    part->ICreateVines();
  }
  front.IStartErosive(true);
  // Acid has now hit the front twice in the same instant, yet it has cost half the health once.
  // The second half goes only after the pause below.
  EXPECT_EQ(front.health, front.maxHealth / 2);
  for (auto holder : {"acidHolderPos", "vinesHolderPos"}) {
    size_t overlays = 0;
    // Summed over all holders of that name, so an overlay on a second part would show up as well.
    for (Object* found : car.findAll(holder)) overlays += found->children().size();
    EXPECT_EQ(overlays, 1u) << holder;
  }

  player().wait(1.1);
  front.IStartErosive(true);
  EXPECT_TRUE(front.IsDead());
  front.IStartErosive(true);
  EXPECT_FALSE(front.isBurning);
}

TEST_F(Vehicles, PoliceLightsAlternateUntilTheFrameDies) {
  Object& car = Park("PoliceCar");
  // Joins the names of all active lights, so two lit at once would match none of the expected
  // values.
  auto lit = [&] {
    std::string names;
    for (Object* light : car.child("Lights").children())
      if (light->isActive()) names += light->name;
    return names;
  };
  // Shifts the samples to about 0.2, 0.7, 1.2 and 1.7 seconds, away from the half seconds.
  player().wait(0.2);
  for (auto expected : {"", "BlueLight", "RedLight", "BlueLight"}) {
    EXPECT_EQ(lit(), expected);
    player().wait(0.5);
  }
  // Killing a part leaves the lights working; it takes the death of the component on the car
  // itself to put them out, and the last wait shows that they stay out.
  car.child<CarPart>("Front").Damage(1000);
  EXPECT_NE(lit(), "");
  car.require<ObjBase>().Damage(1000);
  EXPECT_EQ(lit(), "");
  player().wait(1);
  EXPECT_EQ(lit(), "");
}

TEST_F(Vehicles, ACageHoldsItUntilTheFloorWakesOrBreaksOrItIsHit) {
  struct Case {
    const char* what;
    std::function<void(Object&)> disturb;
    bool wallStays;
  };
  for (const auto& [what, disturb, wallStays] : std::initializer_list<Case>{
           {"floor", [](Object& all) { all.child<Body>("floor").wake(); }, true},
           {"gone", [](Object& all) { all.child<ObjBase>("floor").Damage(1000); }, true},
           {"push",
            [](Object& all) {
              all.child<CarPart>("Back").ISetVelocity({1, 0});
            },
            true},
           {"wreck", [](Object& all) { all.child<CarPart>("Back").Damage(1000); }, false}}) {
    SCOPED_TRACE(what);
    Object& garage = Garage();
    player().wait(2);
    EXPECT_THAT(Parts(garage), Each(testing::Truly(IsCaged)));
    // The floor has to be asleep by now, or waking it would be no disturbance.
    EXPECT_FALSE(garage.child<Body>("floor").isAwake());

    const vec2 parked = garage.child("Back").position();
    disturb(garage);
    player().wait(0.2);
    EXPECT_THAT(Parts(garage), Each(testing::Truly(IsFree)));
    EXPECT_EQ(garage.child("wallOfCage").isActive(), wallStays);
    // A caged part is kinematic: pushed, it would sail on for ever.
    player().wait(2);
    EXPECT_LT(garage.child("Back").position().y, parked.y + 1);
    // Nothing from this garage may be used after this; the next case builds its own.
    Restart();
  }
}

}  // namespace
}  // namespace Vornak::Quenlor
