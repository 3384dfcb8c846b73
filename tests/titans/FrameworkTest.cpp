/*
 * Drives titans built on the shared skeleton through falling, landing, steering, damage, breaking
 * and being sent away. A test drops a titan with the real controls, waits until the control panel
 * appears or a foot touches, and then reads positions, joints and forces from the live objects.
 * The player's waits advance the game, so checks between two waits see the same moment. Titans can
 * be destroyed while a test runs, so tests that outlive one hold it through a Handle. The last two
 * tests build titans without controls, high in the air, to count breaks and compare builds.
 */
#include "core/Audio.h"
#include "core/CameraTouchEvent.h"
#include "core/PoolMgr.h"
#include "core/TagAndLayer.h"
#include "skills/SkillsToggle.h"
#include "support/SkillTest.h"
#include "titans/HandFollow.h"
#include "titans/TitanBase.h"
#include "titans/TitanPart.h"
#include "ui/UIMain.h"
#include "world/Blast.h"

namespace Vornak::Quenlor {

namespace {

/// A titan of the shared skeleton with no weapon, handed the real controls.
class Titans : public TowersTest {
 protected:
  static constexpr vec2 kOpen{92, -1};

  // The kind fills the class slot of the JSON; doubled braces are how fmt writes a single one. The
  // titan is placed and given its controls before SetUpInAppeart starts its arrival. The panel is
  // not up yet on return, so callers wait for it.
  TitanBase& Drop(std::string_view kind, vec2 at = kOpen) {
    Object& made = Make(fmt::format(R"({{"name": "Test", "extends": "Shared/Titan/Body",
        "with": {{"sheet": "Texture/Titans/ClockMan", "class": "{}"}}}})",
                                    kind));
    made.setPosition(at);
    auto& titan = made.require<TitanBase>();
    UIMain& screen = *UIMain::instance;
    titan.SetUI(screen.GetAttackJoystickUIControlTitan(), screen.GetMoveJoystickUIControlTitan(),
                screen.GetButtonCloseTitanControlUI(), screen.GetFlyButtonTitanControl());
    screen.HideMainUIInGame();
    titan.SetUpInAppeart();
    return titan;
  }
  static Object& Panel() { return *UIMain::instance->ControlTitanUI; }
  // The result of find is dereferenced unchecked, so the part must still hang on the titan. Tests
  // that expect a part to be gone call find themselves.
  static Object& Part(TitanBase& titan, std::string_view name) {
    return *titan.object().find(name);
  }
  // A running total for the clip, which is why tests take a count beforehand and compare
  // differences.
  static int Sounds(audioEnum clip) { return Audio::instance->soundList.at(clip).TimesStarted(); }
};

TEST_F(Titans, AStickPushedInTheAirOnlyTurnsItAndItWalksOnceAFootTouches) {
  // Forty units up leaves time to read the stick's effect before a foot can touch.
  TitanBase& titan = Drop("TitanBase", {92, 40});
  Panel().setActive(true);  // to reach the sticks while it falls
  player().stick("MoveJoystick", {-1, 0});
  player().wait(0.1);
  EXPECT_EQ(titan.direction, -1);
  EXPECT_EQ(titan.object().localScale().x, -1);
  auto& upLeg = Part(titan, "Up_Leg1").require<ConstantForce>();
  EXPECT_EQ(upLeg.torque, 0) << "no steps in the air";
  // This is asserted because the walking checks below mean nothing for a titan still in the air.
  ASSERT_TRUE(player().waitUntil([&] { return titan.totalFootCollision() > 0; }, 5));
  player().wait(0.1);
  EXPECT_NE(upLeg.torque, 0);
  float walkedFrom = titan.object().position().x;
  player().wait(2);
  EXPECT_LT(titan.object().position().x, walkedFrom - 2);

  // Let go: the steps stop, with the last forces left in place.
  player().stick("MoveJoystick", vec2(0));
  player().wait(0.1);
  // Both readings are taken after the stick is released and compared exactly 1.6 seconds later; a
  // step still running would have changed them.
  float kept = upLeg.torque;
  vec2 push = titan.object().require<ConstantForce>().relativeForce;
  player().wait(1.6);
  EXPECT_EQ(upLeg.torque, kept);
  EXPECT_EQ(titan.object().require<ConstantForce>().relativeForce, push);
}

TEST_F(Titans, TurningRestoresThePartsAndMirrorsTheirLimitsAHundredTimesOver) {
  TitanBase& titan = Drop("TitanBase");
  ASSERT_TRUE(player().waitUntil([&] { return Panel().isActive(); }, 5));
  player().wait(1.5);
  // The joint limits are copied before any turn, as the mirrored values have to come back to
  // exactly these.
  auto& knee = Part(titan, "Mid_leg1").require<HingeJoint>();
  Range limits = knee.limits();
  auto& shin = Part(titan, "Mid_leg1").require<TitanPartBase>();
  // The part is hurt first, so that full health at the end can only come from the turning.
  shin.Damage(300);
  ASSERT_LT(shin.health, shin.maxHealth);
  // Odd turns push left and even ones right, so each push reverses the one before. Turn 100 pushes
  // right, which leaves the limits mirrored an even number of times and equal to the copy.
  for (int turn = 1; turn <= 100; ++turn) {
    player().stick("MoveJoystick", {turn % 2 ? -1.f : 1.f, 0});
    player().wait(0.05);
  }
  player().stick("MoveJoystick", vec2(0));
  EXPECT_EQ(knee.limits().min, limits.min);  // an even number of turns
  EXPECT_EQ(knee.limits().max, limits.max);
  EXPECT_EQ(shin.health, shin.maxHealth);
  player().wait(3);
  // Nothing tore, and it still stands where it was.
  for (Joint* joint : titan.object().getInChildren<Joint>()) EXPECT_TRUE(joint->connectedBody());
  EXPECT_NEAR(titan.object().position().x, kOpen.x, 20);
  EXPECT_GT(titan.object().position().y, -10);
}

// The two waits bracket the limit: nothing at 3.8 seconds, panel and camera by 4.2. From a height
// of 400 no foot lands in that time, which the last check confirms, so the panel cannot be due to
// a landing.
TEST_F(Titans, OneThatNeverLandsGetsThePanelAndTheCameraAfterFourSeconds) {
  TitanBase& titan = Drop("TitanBase", {92, 400});
  player().wait(3.8);
  EXPECT_FALSE(Panel().isActive());
  player().wait(0.4);
  EXPECT_TRUE(Panel().isActive());
  EXPECT_TRUE(CameraTouchEvent::instance->Followed());
  EXPECT_EQ(titan.totalFootCollision(), 0);
}

TEST_F(Titans, WaterShortCircuitsItOnceAtTheFirstWetPartAndShowsThePanel) {
  // Dropped from this high, the flyer touches no ground during the test, so the panel can only
  // come from the water.
  TitanBase& titan = Drop("TitanFlyBase", {92, 400});
  auto circuits = titan.object().getInChildren<ShortCircuitWithWater>();
  ASSERT_GE(circuits.size(), 1u);
  ASSERT_LE(circuits.size(), 4u);
  EXPECT_TRUE(Part(titan, "Foot1").get<ShortCircuitWithWater>() ||
              Part(titan, "Foot2").get<ShortCircuitWithWater>());
  int sparks = Sounds(audioEnum::AstroToiletShortCircuit);
  // All the wet parts go under in the same frame, yet the sound may start only once: the first
  // part to report shorts the whole titan.
  for (ShortCircuitWithWater* circuit : circuits) circuit->IEnterWater(vec2(0));
  EXPECT_EQ(Sounds(audioEnum::AstroToiletShortCircuit) - sparks, 1);
  player().wait(2);
  // Each part sparks once: dipped again, none of them does.
  for (ShortCircuitWithWater* circuit : circuits) circuit->IEnterWater(vec2(0));
  EXPECT_EQ(Sounds(audioEnum::AstroToiletShortCircuit) - sparks, 1);
  EXPECT_TRUE(titan.IsHitByWater());
  EXPECT_TRUE(Panel().isActive()) << "shown at once, before any foot touches";
  EXPECT_EQ(titan.object().require<ConstantForce>().force, vec2(0));
  EXPECT_TRUE(Part(titan, "electricEffect").isActive());

  // Closed, a wet flyer goes at once, without flying.
  Handle<TitanBase> held(titan);
  int flights = Sounds(audioEnum::TvmanAction);
  player().click("CloseSpeakerMan");
  player().wait(0.05);
  EXPECT_FALSE(held);
  EXPECT_EQ(Sounds(audioEnum::TvmanAction), flights);
  EXPECT_TRUE(UIMain::instance->mainUIInGame->isActive());
}

TEST_F(Titans, AFlyerClimbsOnTheButtonAndOnceSentAwayFliesOffWhateverItsKindStops) {
  TitanBase& titan = Drop("TitanFlyBase");
  ASSERT_TRUE(player().waitUntil([&] { return Panel().isActive(); }, 5));
  player().wait(1.5);
  // The height is measured after landing and settling, so that the climb is counted from the
  // standing pose and not from the drop.
  float ground = titan.object().position().y;
  player().press("FlyButton");
  player().wait(3);
  EXPECT_GT(titan.object().position().y - ground, 15);
  player().release("FlyButton");
  // The button is up again, so the flyer has to sink back to the ground before it is sent away.
  // This gives the departure a start from a fresh landing.
  ASSERT_TRUE(player().waitUntil([&] { return titan.totalFootCollision() > 0; }, 6));

  Handle<TitanBase> held(titan);
  player().click("CloseSpeakerMan");
  EXPECT_FALSE(Panel().isActive());
  EXPECT_TRUE(SkillsToggle::instance->object().isActive());
  // A second close, and a kind that stops every routine of its own, change nothing.
  titan.GoAway();
  titan.stopAllRoutines();
  // Closed as its feet touch down, it is still sinking into its knees when the flight takes over.
  player().wait(1.5);
  // The old titan must still exist here, because the next part of the test needs its end to fall
  // after the second titan has arrived.
  EXPECT_TRUE(held);
  EXPECT_GT(titan.object().position().y, ground + 3);

  // The next titan keeps the panel and the camera when this one has gone.
  TitanBase& next = Drop("TitanBase", {150, 0});
  // First the old titan's end is awaited, then the panel. The extra 0.2 seconds would show a late
  // cleanup by the old one that took the panel or the camera from its successor.
  ASSERT_TRUE(player().waitUntil([&] { return !held; }, 3));
  EXPECT_TRUE(player().waitUntil([] { return Panel().isActive(); }, 5));
  player().wait(0.2);
  EXPECT_TRUE(Panel().isActive());
  EXPECT_TRUE(CameraTouchEvent::instance->Followed());
  next.GoAway();
}

TEST_F(Titans, PartsBleedAtMostOnceAGapNeverDieTakeDoubleFireAndMoveTheirTitanOnce) {
  TitanBase& titan = Drop("TitanBase");
  ASSERT_TRUE(player().waitUntil([&] { return Panel().isActive(); }, 5));
  auto& chest = Part(titan, "Up_Body").require<TitanPartBase>();
  auto bleeding = [] { return int(FindActive("SpeakerManBlood").size()); };
  // Five hits land within one frame, so the gap between bleedings lets at most one effect through.
  // Together they take 25000, yet health stops at exactly 0 and the part stays active and not
  // dead.
  for (int hit = 0; hit < 5; ++hit) chest.Damage(5000);
  EXPECT_LE(bleeding(), 1);
  EXPECT_EQ(chest.health, 0);
  EXPECT_FALSE(chest.IsDead());
  EXPECT_TRUE(chest.object().isActive());

  auto& thigh = Part(titan, "Up_Leg2").require<TitanPartBase>();
  // Fire counts double on a titan's part: 10 costs 20 health.
  thigh.IDamageByFire(10);
  EXPECT_EQ(thigh.health, thigh.maxHealth - 20);
  thigh.IStartBurn();
  EXPECT_FALSE(thigh.isBurning);

  vec2 first{40, 10};
  // A part asked to teleport moves the whole titan, root included. The chest's call comes in the
  // same frame with another target and must be ignored, or the root would end up near (120, 10).
  thigh.ITeleport(first);
  chest.ITeleport({120, 10});
  EXPECT_THAT(titan.object().position(), IsNear(first, 0.01f));
}

TEST_F(Titans, ItGetsUpAgainAfterABlastThrowsItDown) {
  TitanBase& titan = Drop("TitanBase");
  ASSERT_TRUE(player().waitUntil([&] { return Panel().isActive(); }, 5));
  player().wait(3);
  // The standing position is the yardstick for every later check, so it is taken only after three
  // seconds of settling.
  vec2 standing = titan.object().position();
  // A big bomb at its hip, on its right: it is thrown over to the left.
  Blast{.radius = 14, .force = 90, .budget = 12, .damage = {1, 2}}.Detonate(
      standing + vec2(8, -8), TagAndLayer::GetBombCanApplyLayers());
  float lowest = standing.y, tilt = 0;
  // The predicate returns false every time, so the wait runs its full six seconds and serves to
  // sample the lowest height and the greatest tilt.
  player().waitUntil(
      [&] {
        lowest = std::min(lowest, titan.object().position().y);
        tilt = std::max(tilt, std::abs(titan.object().angle()));
        return false;
      },
      6);
  EXPECT_GT(tilt, 45) << "the blast threw it over";
  EXPECT_LT(lowest, standing.y - 8) << "and down";
  Object& hips = *titan.object().find("Low_Body");
  // Height and upright hips must hold at the same moment; a titan tossed up while still leaning
  // would meet only the first.
  EXPECT_TRUE(player().waitUntil(
      [&] { return titan.object().position().y > standing.y - 3 && std::abs(hips.angle()) < 10; },
      4))
      << "it stands up again, upright; its head is at " << titan.object().position().y
      << ", its hips lean " << hips.angle();
}

// Only the first foot counts, so that the count is its own contacts. Once off the titan, it is
// lifted clear of the ground and let fall back: a foot that counts changes the count both ways.
class FootOff : public Titans, public testing::WithParamInterface<bool> {};

TEST_P(FootOff, ADeadPerTitanFootStopsCountingBothWaysAndABrokenOffFootKeepsCounting) {
  bool dies = GetParam();
  // Foot2 is given a plain part in place of its counting foot. Foot1 gets either CameraManFootPart
  // or a fresh TitanFootPartBase, linked to the titan by the object's name. In the second case the
  // same key is written twice, null and then an object, so this relies on the parser keeping the
  // last value.
  Object& made = Make(fmt::format(R"({{"name": "Linked", "extends": "Shared/Titan/Body",
      "with": {{"sheet": "Texture/Titans/ClockMan", "class": "TitanBase"}},
      "overrides": {{
        "Foot1": {{"components": {{"TitanFootPartBase": null, "{}": {{"bodyType": "foot", "titan": "Linked"}}}}}},
        "Foot2": {{"components": {{"TitanFootPartBase": null, "TitanPartBase": {{"bodyType": "foot"}}}}}}}}}})",
                                  dies ? "CameraManFootPart" : "TitanFootPartBase"));
  made.setPosition(kOpen);
  auto& titan = made.require<TitanBase>();
  Object& foot = *made.find("Foot1");
  ASSERT_TRUE(player().waitUntil([&] { return titan.totalFootCollision() > 0; }, 6));
  player().wait(1);
  int count = titan.totalFootCollision();
  // The foot comes off in one of two ways: dying, which disables its joint, or a snapped joint
  // with the foot still alive. Both must leave it outside the titan's hierarchy.
  if (dies) {
    auto& part = foot.require<CameraManFootPart>();
    part.Damage(1e6);
    EXPECT_TRUE(part.IsDead());
    EXPECT_FALSE(foot.require<HingeJoint>().isEnabled());
  } else {
    foot.require<HingeJoint>().snap();
  }
  player().wait(0.1);
  ASSERT_FALSE(foot.isWithin(made)) << "it fell off";
  // Lifting the foot 15 units ends its contact with the ground, and the fall begins a new one.
  // Each event should change the count only if the foot still counts.
  foot.setPosition(foot.position() + vec2(0, 15));
  int least = count, most = count;
  bool landedAgain = false;
  player().waitUntil(
      [&] {
        int now = titan.totalFootCollision();
        least = std::min(least, now);
        most = std::max(most, now);
        // A landing is noted only after the count has been at 0, so the contact from before the
        // lift cannot pass for a new one.
        landedAgain |= least == 0 && now > 0;
        return false;
      },
      3);
  if (dies) {
    // For the dead foot the lowest and highest samples both equal the old count: neither the end
    // of its contact nor the new landing gets through.
    EXPECT_EQ(least, count) << "the contact begun before its death stays counted";
    EXPECT_EQ(most, count);
  } else {
    EXPECT_EQ(least, 0) << "lifted clear";
    EXPECT_TRUE(landedAgain);
  }
}

// Bool() runs the test with false and true, and the lambda names the runs BrokenOff and Dead.
INSTANTIATE_TEST_SUITE_P(Titans, FootOff, testing::Bool(),
                         [](const auto& info) { return info.param ? "Dead" : "BrokenOff"; });

TEST_F(Titans, BrokenAtTheWaistItFallsAsTwoBodiesLiesThereAndIsStillSentAway) {
  TitanBase& titan = Drop("TitanBase");
  ASSERT_TRUE(player().waitUntil([&] { return Panel().isActive(); }, 5));
  player().wait(3);
  float standing = titan.object().position().y;
  // The lower half is held by its own handle, because after the break it is no longer reachable
  // through the titan.
  Handle<Object> legs(Part(titan, "Low_Body"));
  legs->require<HingeJoint>().snap();
  player().wait(0.1);
  EXPECT_FALSE(titan.OnItsFeet());
  EXPECT_FALSE(legs->isWithin(titan.object()));
  EXPECT_FALSE(titan.object().find("Foot1")) << "the feet are loose too";
  EXPECT_EQ(titan.object().require<ConstantForce>().force, vec2(0)) << "no lift";
  // Steered, it neither rises nor walks.
  player().stick("MoveJoystick", {1, 0});
  float highest = titan.object().position().y;
  // The wait samples the highest point for six seconds while the stick is held, so even a brief
  // rise would be caught.
  player().waitUntil(
      [&] {
        highest = std::max(highest, titan.object().position().y);
        return false;
      },
      6);
  player().stick("MoveJoystick", vec2(0));
  EXPECT_LT(highest, standing + 0.5f);
  EXPECT_LT(titan.object().position().y, standing - 8) << "it lies on the ground";

  Handle<TitanBase> held(titan);
  // A titan that cannot fly off is removed at once: 0.05 seconds later both halves are gone and
  // the main UI is back, with no flight to wait for.
  player().click("CloseSpeakerMan");
  player().wait(0.05);
  EXPECT_FALSE(held);
  EXPECT_FALSE(legs) << "its legs go with it";
  EXPECT_TRUE(UIMain::instance->mainUIInGame->isActive());
  EXPECT_FALSE(Panel().isActive());
}

TEST_F(Titans, OnOneLegItStillStandsAndATornLegLiesWhereItFellWhenTheTitanTurns) {
  TitanBase& titan = Drop("TitanBase");
  ASSERT_TRUE(player().waitUntil([&] { return Panel().isActive(); }, 5));
  player().wait(3);
  // The foot is looked up before the leg is torn, since a torn part leaves the titan's hierarchy
  // and find would no longer reach it.
  Object& foot = Part(titan, "Foot1");
  Part(titan, "Up_Leg1").require<HingeJoint>().snap();
  player().wait(2);
  EXPECT_TRUE(titan.OnItsFeet());
  EXPECT_NE(titan.object().require<ConstantForce>().force, vec2(0));
  EXPECT_FALSE(foot.require<ConstantForce>().isEnabled()) << "no force on a torn foot";
  // Turning mirrors the titan's parts about it. A torn foot must be left out of that, so its place
  // is noted before the turn and may shift by at most 1.
  vec2 lying = foot.position();
  player().stick("MoveJoystick", {-1, 0});
  player().wait(0.1);
  player().stick("MoveJoystick", vec2(0));
  EXPECT_EQ(titan.direction, -1);
  EXPECT_THAT(foot.position(), IsNear(lying, 1));
}

TEST_F(Titans, OnlyTheStrongestBlowsTearALimbOff) {
  TitanBase& titan = Drop("TitanBase");
  ASSERT_TRUE(player().waitUntil([&] { return Panel().isActive(); }, 5));
  player().wait(3);
  // Counts the joints still within the titan's hierarchy. A torn limb takes its own joints with
  // it, so one break can lower the count by more than one.
  auto joints = [&] { return titan.object().getInChildren<HingeJoint>().size(); };
  ASSERT_EQ(joints(), 12u) << "landing tears nothing";
  vec2 head = titan.object().position();
  // A blow that throws it far, low at its hips, and an atom bomb going off on the ground beside it.
  Blast{.radius = 3, .force = 149, .budget = 10, .damage = {20, 60}}.Detonate(
      head + vec2(3, -21), TagAndLayer::GetBombCanApplyLayers());
  Blast{.radius = 32, .force = 120, .budget = 0, .damage = {250, 300}}.Detonate(
      head + vec2(10, -27), TagAndLayer::GetBombCanApplyLayers());
  player().wait(3);
  EXPECT_EQ(joints(), 12u);
  EXPECT_TRUE(titan.OnItsFeet());
  // The first titan is sent away before a new one is dropped at the same spot, so the second half
  // starts with an undamaged body.
  titan.GoAway();

  // An atom bomb at the shoulder of a standing titan tears an arm off; the legs and the trunk
  // hold.
  TitanBase& next = Drop("TitanBase");
  ASSERT_TRUE(player().waitUntil([&] { return Panel().isActive(); }, 5));
  player().wait(3);
  Blast{.radius = 32, .force = 120, .budget = 0, .damage = {250, 300}}.Detonate(
      next.object().position() + vec2(5, 6), TagAndLayer::GetBombCanApplyLayers());
  player().wait(1);
  // The blast may tear off more or less of the arm, so the test asks only for fewer than 12 joints
  // and then names the parts that must have held.
  EXPECT_LT(next.object().getInChildren<HingeJoint>().size(), 12u);
  for (std::string_view held : {"Up_Body", "Low_Body", "Up_Leg1", "Up_Leg2", "Foot1", "Foot2"})
    EXPECT_TRUE(next.object().find(held)) << held;
}

TEST_F(Titans, ABrokenOffPartVanishesOnceInTenBreaksAndAHeadNever) {
  // The chest is marked a head, so that its break is the head's.
  std::vector<TitanPart*> parts;
  std::vector<Object*> chests;
  for (int i = 0; i < 40; ++i) {
    Object& made = Make(R"({"extends": "Shared/Titan/Body",
        "with": {"sheet": "Texture/Titans/ClockMan", "class": "TitanBase"},
        "overrides": {"Up_Body": {"components": {"TitanPartBase": {"bodyType": "head"}}}}})");
    // The titans stand 20 apart from x = -300 to 480, high enough not to land during the two short
    // waits.
    made.setPosition({-300 + 20.f * i, 300});
    // The parts are collected before any break, while they can still be found through their titan.
    // Only those with a joint can be snapped, which makes 12 for each titan.
    for (TitanPart* part : made.getInChildren<TitanPart>())
      if (part->object().get<HingeJoint>()) parts.push_back(part);
    chests.push_back(made.find("Up_Body"));
  }
  player().wait(0.05);
  for (TitanPart* part : parts) part->object().require<HingeJoint>().snap();
  player().wait(0.05);
  int vanished = 0;
  for (TitanPart* part : parts) vanished += !part->object().isActive();
  EXPECT_EQ(parts.size(), 40u * 12);
  // There are 40 * 12 = 480 breaks, less 40 marked as heads. At one in ten, 44 vanish on average
  // with a standard deviation of about 6.3, so the bounds of 24 and 66 lie more than three
  // deviations away and a chance failure is rare.
  EXPECT_GE(vanished, 24) << "of 440 breaks of parts that are not heads, about 44";
  EXPECT_LE(vanished, 66);
  for (Object* chest : chests) EXPECT_TRUE(chest->isActive());
}

// A build is the skeleton made heavier or bigger: every mass multiplied by one factor, every
// length, and gravity on each body, by another, and every force and torque by what keeps the
// motion in proportion, so that it walks as the skeleton does over longer or shorter strides and
// differs in what it shoves, what knocks it about and what it steps over.
TEST_F(Titans, EachBuildIsTheSkeletonWithItsMassesAndSizeScaledAndTheForcesInProportion) {
  // The return type is spelled out because a lambda would otherwise deduce a plain TitanBase and
  // return a copy.
  auto make = [&](std::string_view build, float x) -> TitanBase& {
    Object& made = Make(fmt::format(R"({{"extends": "Shared/Titan/{}",
        "with": {{"sheet": "Texture/Titans/ClockMan", "class": "TitanBase"}}}})",
                                    build));
    made.setPosition({x, 300});
    return made.require<TitanBase>();
  };
  TitanBase& skeleton = make("Body", -100);
  struct Build {
    const char* name;
    bool heavier, taller;
  };
  for (auto [build, heavier, taller] : {Build{"Heavy", true, false}, Build{"Tall", false, true}}) {
    SCOPED_TRACE(build);
    TitanBase& titan = make(build, 100);
    // Both factors are measured on the root, and then every other part is held to them.
    float mass = titan.object().require<Body>().mass() / skeleton.object().require<Body>().mass();
    float size = titan.object().localScale().y / skeleton.object().localScale().y;
    EXPECT_EQ(mass > 1, heavier);
    EXPECT_EQ(size > 1, taller);
    // The tolerance is 0.002 of the expected value but never under 0.002 itself: an expected 500
    // may be off by 1, an expected 0.1 by 0.002.
    auto same = [](float scaled, float own, float k) {
      return std::abs(scaled - k * own) <= 2e-3f * std::max(1.f, std::abs(k * own));
    };
    // Weight grows with mass and with gravity, which follows size; a torque has a longer lever
    // besides. With mass 2 and size 1.5, forces would grow by 3 and torques by 4.5.
    float force = mass * size, torque = force * size;
    for (auto [scaled, own] : {std::pair{titan.footForceOnFalling, skeleton.footForceOnFalling},
                               {titan.footForceOnGround, skeleton.footForceOnGround},
                               {titan.footForce1, skeleton.footForce1},
                               {titan.footForce2, skeleton.footForce2},
                               {titan.moveForce, skeleton.moveForce},
                               {titan.object().require<ConstantForce>().force.y,
                                skeleton.object().require<ConstantForce>().force.y}})
      EXPECT_TRUE(same(scaled, own, force)) << scaled << " against " << own;
    for (auto [scaled, own] : {std::pair{titan.upLegForce1, skeleton.upLegForce1},
                               {titan.upLegForce2, skeleton.upLegForce2},
                               {titan.midLegForce1, skeleton.midLegForce1},
                               {titan.midLegForce2, skeleton.midLegForce2}})
      EXPECT_TRUE(same(scaled, own, torque)) << scaled << " against " << own;
    EXPECT_TRUE(same(titan.maxHandMoveDistance, skeleton.maxHandMoveDistance, size));
    for (Body* part : skeleton.object().getInChildren<Body>()) {
      const std::string& name = part->object().name;
      SCOPED_TRACE(name);
      // The roots are paired directly and the other parts by name, so every build must keep the
      // skeleton's part names.
      Object& its =
          &part->object() == &skeleton.object() ? titan.object() : *titan.object().find(name);
      EXPECT_TRUE(same(its.require<Body>().mass(), part->mass(), mass));
      EXPECT_TRUE(same(its.require<Body>().gravityScale(), part->gravityScale(), size));
      if (auto* joint = part->object().get<HingeJoint>()) {
        EXPECT_TRUE(same(its.require<HingeJoint>().breakForce, joint->breakForce, force));
        EXPECT_TRUE(same(its.require<HingeJoint>().motorTorque(), joint->motorTorque(), torque));
      }
      if (auto* hand = part->object().get<HandFollow>()) {
        EXPECT_TRUE(same(its.require<HandFollow>().maxForce, hand->maxForce, force));
      }
    }
  }
}

}  // namespace

}  // namespace Vornak::Quenlor
