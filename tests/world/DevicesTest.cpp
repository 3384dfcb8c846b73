/*
 * Puts devices on one spot away from the towers, taps, cracks and breaks them, and checks what a
 * player would see: which parts show, which effects play and what is left behind. The blocks hang
 * weightless and asleep, because several checks need a body that physics leaves alone. The usual
 * path is Place, then Tap, Crack or Break, then Remove, which frees the spot for the next kind.
 * Animation is judged by writing the visible parts into a string and counting how many different
 * strings turn up over time.
 */
#include <set>

#include "core/PoolMgr.h"
#include "engine/particles/Particles.h"
#include "engine/widgets/Graphic.h"
#include "support/SkillTest.h"

namespace Vornak::Quenlor {
namespace {

class Devices : public TowersTest {
 protected:
  /// In view, between two towers and out of their reach.
  static constexpr vec2 kSpot{92, -12};

  /// A weightless block, which is asleep on return.
  BlockBase& Place(std::string_view kind, vec2 offset = {}) {
    Object& block = Make(fmt::format(
        R"({{"extends": "Blocks/{}", "position": [{}, {}],
             "components": {{"Body": {{"gravityScale": 0}}}}}})",
        kind, kSpot.x + offset.x, kSpot.y + offset.y));
    player().wait(0.05);
    // A block still awake after two seconds fails the test here but is returned all the same, so
    // the caller's later checks still run.
    EXPECT_TRUE(player().waitUntil([&] { return !block.require<Body>().isAwake(); }, 2));
    return block.require<BlockBase>();
  }

  // The extra frame lets the destruction take effect before another block is placed on the same
  // spot.
  void Remove(BlockBase& block) {
    block.object().destroy();
    player().frame();
  }

  void Tap(BlockBase& block) { player().tap(block.object().position()); }
  // Takes 40% of full health, so an intact block is left cracked with 60%.
  static void Crack(BlockBase& block) { block.Damage(0.4f * block.maxHealth); }
  // Takes the full health whatever is left, so it finishes a cracked block as well as an intact
  // one.
  static void Break(BlockBase& block) { block.Damage(block.maxHealth); }

  static bool Shows(BlockBase& block, std::string_view part) {
    return block.object().child(part).isActive();
  }
  static Particles& Effect(BlockBase& block, std::string_view name) {
    return block.object().child<Particles>(name);
  }

  /// Which of its parts are shown, where, and whether they are emitting.
  static std::string Look(BlockBase& block) {
    // Sprites and colours are not written down, so a change to the cracked picture alone does not
    // make a new look.
    std::string look;
    block.object().forEachInTree(Search::Active, [&](Object& part) {
      // A part without particles yields null here and is written as false, the same as an effect
      // that has died out.
      auto* effect = part.get<Particles>();
      look += fmt::format("{} {} {} {} {};", part.name, part.localPosition().x,
                          part.localPosition().y, part.localAngle(), effect && effect->isAlive());
    });
    return look;
  }

  /// How many different looks it has in that time. It must sleep through them.
  size_t LooksWithin(BlockBase& block, double seconds) {
    std::set<std::string> looks;
    // The condition doubles as the sampler: each poll records a look, and it turns true only if
    // the body wakes. A good run therefore lasts the whole time, and waking up ends it early as a
    // failure.
    EXPECT_FALSE(player().waitUntil(
        [&] {
          looks.insert(Look(block));
          return block.rb2->isAwake();
        },
        seconds));
    // The set folds repeats, so a still device gives 1 and a lamp blinking between two states
    // gives 2, however often it blinks.
    return looks.size();
  }
};

TEST_F(Devices, AnimateInTheirSleepUntilTheyCrackAndThenNeverAgain) {
  for (auto kind : {"ComputerTree", "Conveyor", "ElectrictTower", "SignalingDevice", "VilaEngine",
                    "TechnocomCompute", "Teleprompter", "TelevisionWall", "WallDashboard"}) {
    SCOPED_TRACE(kind);
    BlockBase& device = Place(kind);
    EXPECT_GT(LooksWithin(device, 11), 1u);
    // Switching the object off and on must not end its animation. The pause afterwards leaves time
    // to fall asleep again, since LooksWithin fails on a body that is awake.
    device.object().setActive(false);
    device.object().setActive(true);
    player().wait(2);
    EXPECT_GT(LooksWithin(device, 11), 1u) << "after being switched off and on";

    Crack(device);
    // Taken before the tap and the switching, so the last comparison shows that neither of them
    // moved or revealed a part. Counting one look alone would miss a device that changed once and
    // then stood still.
    std::string still = Look(device);
    Tap(device);
    device.object().setActive(false);
    device.object().setActive(true);
    player().wait(2);
    EXPECT_EQ(LooksWithin(device, 11), 1u);
    EXPECT_EQ(Look(device), still);
    Remove(device);
  }
}

TEST_F(Devices, ATapSwitchesTheLitPartUntilDamagePutsItOut) {
  // The last field says whether a tap can light the part again once the device is cracked. Lamps
  // and the charge remover can do so; the others stay dark.
  struct Case {
    const char *kind, *part;
    bool answersWhenCracked;
  };
  for (auto [kind, part, answersWhenCracked] : {
           Case{"Light", "light", true},
           Case{"LEDLight", "light", true},
           Case{"ElectricChargeRemover", "lightT", true},
           Case{"AirConditioner", "temperatureText", false},
           Case{"ComputerTree", "engineBar", false},
           Case{"FusionReactor", "LaserEffect", false},
           Case{"TelevisionWall", "textOnScreenParent", false},
       }) {
    SCOPED_TRACE(kind);
    BlockBase& device = Place(kind);
    // The first tap puts the part out, so a newly placed device has to start lit.
    Tap(device);
    EXPECT_FALSE(Shows(device, part));
    Tap(device);
    EXPECT_TRUE(Shows(device, part));

    // The part is lit at this point, so it is the damage that hides it. The main picture must
    // survive that.
    Crack(device);
    EXPECT_FALSE(Shows(device, part));
    EXPECT_TRUE(device.mainSprite->sprite);
    Tap(device);
    EXPECT_EQ(Shows(device, part), answersWhenCracked);

    // Kinds that answer when cracked have just been lit again, so this also checks that breaking
    // ends their light for good.
    Break(device);
    Tap(device);
    EXPECT_FALSE(Shows(device, part));
    Remove(device);
  }
}

TEST_F(Devices, BreakIntoNothingOrStayAsWrecks) {
  // Gone means the object is inactive. Stays keeps it at full size and colour, Sparks adds a
  // playing electric effect to that, and Shrivels leaves it darkened at three quarters of its size
  // and awake, so that it can fall.
  enum class Fate { Gone, Stays, Sparks, Shrivels };
  using enum Fate;
  const std::pair<Fate, std::vector<const char*>> cases[] = {
      {Gone,
       {"ActivationSwitch", "AirConditioner", "BlackBox", "CentrifugalFurnace", "ElevatorMotor",
        "ElectrictTower", "RocketEngine"}},
      {Stays,
       {"VilaEngine", "Conveyor", "ElectricChargeRemover", "Light", "LEDLight", "WallDashboard"}},
      {Sparks, {"ComputerTree", "TechnocomCompute", "Teleprompter", "TelevisionWall"}},
      {Shrivels, {"FusionReactor", "MiniEngine", "TeslaEmit", "IndustrialGasCylinders"}},
  };
  for (const auto& [fate, kinds] : cases) {
    for (const char* kind : kinds) {
      SCOPED_TRACE(kind);
      BlockBase& device = Place(kind);
      Break(device);
      EXPECT_EQ(device.object().isActive(), fate != Gone);
      EXPECT_EQ(device.object().localScale().x, fate == Shrivels ? 0.75f : 1);
      EXPECT_EQ(device.mainSprite->color.r, fate == Shrivels ? Color::rgb(0x5E5E5E).r : 1);
      player().wait(0.05);
      EXPECT_TRUE(fate != Shrivels || device.rb2->isAwake()) << "it would hang in the air";
      // The || reads as "if it sparks, then". It also keeps the effect from being looked up on
      // kinds of another fate, which may have no such child.
      EXPECT_TRUE(fate != Sparks || Effect(device, "electricEffect").isPlaying());
      // Pooled objects from this break are put away before the next kind takes the same spot.
      PoolMgr::instance->DespawnAllPool();
      Remove(device);
    }
  }
}

TEST_F(Devices, VinesAndMeltingPutOutLights) {
  for (auto [kind, part] : {std::pair{"LEDLight", "light"}, {"ElectricChargeRemover", "lightT"}}) {
    BlockBase& device = Place(kind);
    device.ICreateVines();
    EXPECT_FALSE(Shows(device, part)) << kind;
    Tap(device);
    // The tap has lit the part again, and a second call on a block that already holds vines must
    // leave it lit.
    device.ICreateVines();
    EXPECT_TRUE(Shows(device, part)) << kind << " holds vines already";
    Remove(device);
  }
  BlockBase& tower = Place("ElectrictTower");
  tower.ICreateVines();
  EXPECT_EQ(LooksWithin(tower, 4), 1u);

  // Five units higher, because the tower has not been removed and still holds the usual spot.
  BlockBase& lamp = Place("LEDLight", {0, 5});
  lamp.IStartMelt(5);
  EXPECT_FALSE(Shows(lamp, "light"));
}

TEST_F(Devices, MotorsShakeSidewaysAndEndWhereTheyBeganHoweverFastTheyAreTapped) {
  for (auto kind : {"CentrifugalFurnace", "ElevatorMotor", "VilaEngine"}) {
    SCOPED_TRACE(kind);
    BlockBase& motor = Place(kind);
    // The shake moves the picture and not the body, so the block can sleep through it.
    Object& picture = motor.mainSprite->object();
    float farthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
      // Clicks fall on frames 0, 6, 12, 18 and 24, so that new shakes are asked for in quick
      // succession.
      if (frame % 6 == 0) motor.object().require<IClickableToTurnOnBlock>().ClickOn();
      player().frame();
      farthest = std::max(farthest, std::abs(picture.position().x - kSpot.x));
      EXPECT_EQ(picture.position().y, kSpot.y);
    }
    // The lower bound proves that it shook at all. The upper one would be passed if quick clicks
    // added their swings together.
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(0.03f), testing::Le(0.161f)));
    // The count is not used. The call lets the last shake run out and checks that the body sleeps
    // meanwhile.
    LooksWithin(motor, 0.3);
    // A shake that took a displaced picture as its starting point would leave it off the spot
    // here.
    EXPECT_THAT(picture.position(), IsNear(kSpot, 1e-4f));
    Remove(motor);
  }
}

TEST_F(Devices, AConveyorStopsAtRestAndStartsAgain) {
  BlockBase& conveyor = Place("Conveyor");
  Object& wheel = *conveyor.object().child("wheelParent").children().back();
  player().wait(1);
  Tap(conveyor);
  player().wait(1);
  // Stopping brings the wheel to exactly 0, not to whatever angle it had reached.
  EXPECT_EQ(wheel.localAngle(), 0);
  Tap(conveyor);
  player().wait(3.75);
  // Starting from 0, the wheel has made about a quarter turn by now; one that had not started
  // again would still read 0.
  EXPECT_NEAR(wheel.localAngle(), 90, 10);
}

TEST_F(Devices, ARocketEngineIsShutDownAndRelitUntilItCracks) {
  BlockBase& engine = Place("RocketEngine");
  Particles& flame = Effect(engine, "launchEffect");
  EXPECT_TRUE(flame.isPlaying());
  Tap(engine);
  EXPECT_FALSE(flame.isPlaying() || Effect(engine, "electricEffect").isPlaying());
  Tap(engine);
  EXPECT_TRUE(flame.isPlaying() && Effect(engine, "electricEffect").isPlaying());
  Crack(engine);
  for (int tap = 0; tap < 2; ++tap) Tap(engine);
  EXPECT_FALSE(flame.isPlaying());
}

TEST_F(Devices, ATapGivesADashboardANewRhythm) {
  BlockBase& dashboard = Place("WallDashboard");
  player().wait(6);
  Tap(dashboard);
  // The lights change between 9.5 and 10.5 seconds after the tap, not after the placing, which
  // lies six seconds further back.
  player().wait(9.5);
  EXPECT_TRUE(Shows(dashboard, "greenLight") && !Shows(dashboard, "redLight"));
  player().wait(1);
  EXPECT_TRUE(Shows(dashboard, "redLight") && !Shows(dashboard, "greenLight"));
}

TEST_F(Devices, AnAirConditionerShowsANewFrostEachTime) {
  BlockBase& cooler = Place("AirConditioner");
  std::set<int> readings;
  for (int tap = 0; tap < 20; ++tap) {
    Tap(cooler);
    EXPECT_NE(Shows(cooler, "coverScreen"), Shows(cooler, "temperatureText"));
    // The text is read after taps that hide it too. Repeated readings fold in the set, so at least
    // six different ones are needed, and stoi ignores anything after the number.
    readings.insert(std::stoi(cooler.object().child<Label>("temperatureText").text));
  }
  EXPECT_GT(readings.size(), 5u);
  EXPECT_THAT(readings, testing::Each(testing::AllOf(testing::Ge(-119), testing::Le(-5))));
}

TEST_F(Devices, ACrackedCoilStillThrowsBoltsButNotABrokenOne) {
  BlockBase& coil = Place("TeslaEmit");
  Crack(coil);
  Tap(coil);
  EXPECT_THAT(Effect(coil, "electricEffect").count(), testing::AnyOf(1u, 2u));
  Break(coil);
  Tap(coil);
  // Nothing may be left alive, which includes the bolts thrown before the break.
  EXPECT_FALSE(Effect(coil, "electricEffect").isAlive());
}

TEST_F(Devices, ABrokenEngineAnswersOneTapInTwoSeconds) {
  BlockBase& engine = Place("MiniEngine");
  auto answersAfter = [&](double pause) {
    player().wait(pause);
    Tap(engine);
    return Effect(engine, "engineEffect").isPlaying();
  };
  EXPECT_TRUE(answersAfter(0));
  EXPECT_TRUE(answersAfter(1.2));
  Break(engine);
  // Only 1.2 seconds have passed since the last answered tap. One more second makes about 2.2, and
  // the next is answered, so a refused tap does not start the wait afresh.
  EXPECT_FALSE(answersAfter(1.2));
  EXPECT_TRUE(answersAfter(1));
}

TEST_F(Devices, OneTapFiresEachSwitchOfARingOnce) {
  // The switches stand 4.7 to 5 apart, each in reach of the other two, so a signal could run round
  // the ring without end. Each outer lamp is 7 from its nearest switch.
  BlockBase& first = Place("ActivationSwitch");
  Place("ActivationSwitch", {5, 0});
  Place("ActivationSwitch", {2.5f, 4});
  // Each of these is within reach of one switch only, and would be lit again by a second firing.
  BlockBase* reached[] = {&Place("Light", {-7, 0}), &Place("Light", {12, 0}),
                          &Place("Light", {2.5f, 11})};
  // About 9.3 from the nearest two switches, which is out of reach.
  BlockBase& beyond = Place("Light", {2.5f, -9});

  // One firing flips a lamp once: out on the first tap, lit on the second. The second round also
  // shows that a switch can fire again later.
  for (bool lit : {false, true}) {
    Tap(first);
    for (BlockBase* lamp : reached) EXPECT_EQ(Shows(*lamp, "light"), lit);
    EXPECT_TRUE(Shows(beyond, "light"));
  }
}

TEST_F(Devices, GasCylindersIgniteSomeOfWhatIsNearButNeverThemselves) {
  BlockBase& cylinders = Place("IndustrialGasCylinders");
  BlockBase& far = Place("SteelBlock", {-5.5f, 0});
  BlockBase& near = Place("SteelBlock", {3.5f, 0});
  auto firesOf = [&](int taps, double pause) {
    int fires = 0;
    for (int tap = 0; tap < taps; ++tap) {
      Tap(cylinders);
      player().wait(pause);
      fires += near.isBurning;
      // Put out after each tap, so that one fire is not counted twice.
      near.IStopBurning();
    }
    return fires;
  };

  // Catching fire is a matter of chance, about one in two, so a single trial would prove little.
  // Ten misses in a row by luck would come about once in a thousand runs.
  for (int trial = 0; trial < 10; ++trial) {
    BlockBase& other = Place("IndustrialGasCylinders", {3.5f, 3});
    Tap(other);
    Crack(other);
    player().wait(0.3);
    EXPECT_FALSE(near.isBurning) << "the crack came before the flame had caught";
    Remove(other);
  }

  EXPECT_NEAR(firesOf(40, 0.2), 20, 10);
  cylinders.IStartBurn();
  EXPECT_FALSE(cylinders.isBurning || far.isBurning);

  Break(cylinders);
  // Twenty taps within four seconds light nothing once it is broken, yet taps ten seconds apart
  // still do at times.
  EXPECT_EQ(firesOf(20, 0.2), 0);
  EXPECT_GT(firesOf(10, 10), 0);
}

}  // namespace
}  // namespace Vornak::Quenlor
