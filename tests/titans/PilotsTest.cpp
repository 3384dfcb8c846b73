/*
 * Flies the two pilots as a player would, by tap, move stick, attack stick and close button, and
 * checks what they do to the city and to the screen. A pilot takes the controls and the camera and
 * switches the skill switch off, and its departure has to give all of that back, which several
 * tests follow from the tap to the end. Handles to the pilot turn empty once it is destroyed, and
 * the tests wait for that. Sounds are counted as running totals, so a count is taken before the
 * step that should or should not add to it.
 */
#include "core/Audio.h"
#include "core/CameraTouchEvent.h"
#include "core/Ground.h"
#include "core/Spawn.h"
#include "engine/physics/Joint.h"
#include "skills/SkillsToggle.h"
#include "support/SkillTest.h"
#include "titans/MeleeHit.h"
#include "titans/pilots/AstroDuchess.h"
#include "titans/pilots/AstroPartBase.h"
#include "titans/pilots/AstroToilet.h"
#include "ui/UIMain.h"
#include "weapons/bombs/C4.h"
#include "weapons/strange/BlackHole.h"

namespace Vornak::Quenlor {

namespace {

constexpr float kGround = -30.88f;  // the flat ground's surface
/// Above the street between the first two towers, high enough that nothing is in reach.
constexpr vec2 kSky{36, 20};
/// Beside the second tower: to its left, and to its right.
constexpr vec2 kLeftOfTower{40, -4}, kRightOfTower{88, -4};

int Started(audioEnum sound) { return Audio::instance->soundList.at(sound).TimesStarted(); }

bool MainPanelShown() { return UIMain::instance->mainUIInGame->isActive(); }
bool ControlsShown() { return UIMain::instance->ControlTitanUI->isActive(); }
bool SwitchOn() { return SkillsToggle::instance->object().isActiveSelf(); }
// Null while the camera follows nothing, as after a pilot has gone.
Object* Followed() { return CameraTouchEvent::instance->Followed(); }

/// The move stick held one way, then lifted.
void Fly(Player& player, vec2 direction, double seconds) {
  player.stick("MoveJoystick", direction);
  player.wait(seconds);
  player.stick("MoveJoystick", vec2(0));
}

/// The pilot's gesture for the table of every skill: in beside the tower, at it, and away.
void AttackTheTowerAndLeave(Player& player, vec2 target) {
  // Comes in 24 to the left of the target and 14 above it. The stick's slope falls 12 over those
  // 24, so the push points just over the target.
  player.tap(target + vec2(-24, 14));
  player.stick("AttackJoystick", {1, -0.5f});
  player.wait(2.5);
  player.stick("AttackJoystick", vec2(0));
  player.click("CloseSpeakerMan");
}

// Runs the shared tests of every skill on both pilots too, with the gesture above as their way to
// attack.
INSTANTIATE_TEST_SUITE_P(Pilots, EverySkill,
                         testing::Values(SkillCase{SkillID::AstroToilet, AttackTheTowerAndLeave},
                                         SkillCase{SkillID::AstroDuchess, AttackTheTowerAndLeave}),
                         SkillCaseName);

class Pilots : public TowersTest {
 protected:
  /// Taps the skill's pilot in, as the player does.
  template <class Pilot>
  Pilot& Drop(SkillID skill, vec2 at) {
    Choose(skill);
    player().tap(at);
    // The pilot is looked for right after the tap, with no frame between. Exactly one of that name
    // may be active, so a test that drops the same kind twice must first get rid of the earlier
    // one.
    std::vector<Object*> found = FindActive(nameOf(skill));
    EXPECT_EQ(found.size(), 1);
    return found.back()->require<Pilot>();
  }

  /// Lets the switch take taps again, as only a pilot's leaving would, to drop another meanwhile.
  template <class Pilot>
  Pilot& DropAnother(SkillID skill, vec2 at) {
    SkillsToggle::instance->object().setActive(true);
    return Drop<Pilot>(skill, at);
  }

  static Button& CloseButton() { return UIMain::instance->GetButtonCloseTitanControlUI(); }

  /// Water in the street between the first two towers, below the sky point.
  void MakePool() {
    // The basin's floor is at -40.88, which is 9 below the water's position of -31.88, and its
    // width from 24 to 48 matches the water's 24.
    DigInGround::instance->Ground().carveBasin(cornersOf({{24, kGround - 10}, {48, kGround + 1}}));
    Make(
        R"({"extends": "Shared/Water", "with": {"width": 24, "depth": 9}, "position": [36, -31.88]})");
  }
};

TEST_F(Pilots, EachIsTappedInFliesBothWaysWrecksATowerAndLeavesTheScreenAsItFoundIt) {
  struct Case {
    SkillID skill;
    vec2 stick;
  };
  for (const Case& row :
       {Case{SkillID::AstroToilet, {1, 0}}, Case{SkillID::AstroDuchess, {1, 0.5f}}}) {
    SCOPED_TRACE(nameOf(row.skill));
    Choose(row.skill);
    player().tap(kSky);
    std::vector<Object*> found = FindActive(nameOf(row.skill));
    ASSERT_EQ(found.size(), 1);
    // A handle, as the pilot is destroyed while the test still asks about it.
    Handle<Object> pilot = found[0];
    EXPECT_THAT(pilot->position(), IsNear(kSky, 0.01f));
    EXPECT_EQ(*SkillsToggle::skillID, row.skill);
    EXPECT_FALSE(MainPanelShown());
    EXPECT_TRUE(ControlsShown());
    EXPECT_FALSE(SwitchOn());
    EXPECT_EQ(Followed(), pilot.get());
    // With the switch off, a second tap must not drop another pilot.
    player().tap(kSky + vec2(10, 0));
    EXPECT_EQ(FindActive(nameOf(row.skill)).size(), 1);

    Fly(player(), {1, 0}, 0.5);
    EXPECT_GT(pilot->position().x, kSky.x + 8);
    // The sign of the horizontal scale is the way the pilot faces.
    EXPECT_GT(pilot->localScale().x, 0);
    Fly(player(), {-1, 0}, 1);
    EXPECT_LT(pilot->position().x, kSky.x - 4);
    EXPECT_LT(pilot->localScale().x, 0);
    // Back beside the tower, facing it, and at it.
    Fly(player(), normalize(kLeftOfTower - pilot->position()), 0.1f);
    ASSERT_TRUE(player().waitUntil(
        [&] {
          // The direction is worked out anew each time the condition is asked, as the pilot moves
          // meanwhile; the wait ends within 2 of the spot.
          player().stick("MoveJoystick", normalize(kLeftOfTower - pilot->position()));
          return glm::distance(pilot->position(), kLeftOfTower) < 2;
        },
        4));
    // The flight back may end facing either way. The slightest push to the right turns the pilot
    // to the tower without carrying it off.
    player().stick("MoveJoystick", {0.01f, 0});
    player().stick("MoveJoystick", vec2(0));
    player().stick("AttackJoystick", row.stick);
    player().wait(2.5);
    player().stick("AttackJoystick", vec2(0));
    player().wait(0.5);
    EXPECT_GT(Harmed(), 5);

    player().click("CloseSpeakerMan");
    EXPECT_FALSE(ControlsShown());
    // The controls go at the click, but the main panel must not return until the pilot is really
    // gone.
    EXPECT_FALSE(MainPanelShown());
    ASSERT_TRUE(player().waitUntil([&] { return !pilot; }, 6));
    EXPECT_TRUE(MainPanelShown());
    EXPECT_TRUE(SwitchOn());
    EXPECT_EQ(Followed(), nullptr);
    EXPECT_EQ(*SkillsToggle::skillID, row.skill);
    Reset();
  }
}

TEST_F(Pilots, TheCannonsFireAVolleyOfThreeFromTheirMuzzlesAtMostEachTwoSecondsEitherWay) {
  auto& pilot = Drop<AstroToilet>(SkillID::AstroToilet, kSky);
  for (float way : {1.f, -1.f}) {
    SCOPED_TRACE(way);
    if (way < 0) Fly(player(), {-1, 0}, 0.1);
    // Lets the two seconds after the last volley run out, so that the push below can fire at once.
    player().wait(2);
    int volleys = Started(audioEnum::AstroToiletShoot);
    std::vector<Object*> flying = FindActive("AstroToiletBullet");
    player().stick("AttackJoystick", {way, 0});
    std::vector<Object*> shots = FindActive("AstroToiletBullet");
    // Shots still in flight from before are taken out, which leaves just the new volley.
    std::erase_if(shots, [&](Object* shot) { return std::ranges::count(flying, shot) > 0; });
    ASSERT_EQ(shots.size(), 3);
    EXPECT_EQ(Started(audioEnum::AstroToiletShoot), volleys + 1);
    for (int i = 0; i < 3; ++i) {
      // The shots are expected in the order of the muzzles, numbered from 1, and all at the angle
      // of the first muzzle.
      Object& muzzle = pilot.object().child(fmt::format("spawnBullet{}", i + 1));
      EXPECT_THAT(shots[i]->position(), IsNear(muzzle.position(), 0.01f));
      EXPECT_NEAR(shots[i]->angle(), pilot.spawnBullet1->angle(), 0.01f);
    }
    // Off along the cannons, which start from where they hung.
    player().wait(0.1);
    for (Object* shot : shots)
      EXPECT_GT(way * (shot->position().x - pilot.object().position().x), 15);
    // Released and pushed again within the two seconds, they hold their fire.
    player().wait(0.9);
    // This is 1 s after the volley. The waits that follow bring it to 1.9 s, where the cannons
    // must still be silent, and then to 2.1 s, where the second volley must have been fired.
    player().stick("AttackJoystick", vec2(0));
    player().wait(0.5);
    player().stick("AttackJoystick", {way, 0.3f});
    player().wait(0.4);
    EXPECT_EQ(Started(audioEnum::AstroToiletShoot), volleys + 1);
    player().wait(0.2);
    EXPECT_EQ(Started(audioEnum::AstroToiletShoot), volleys + 2);
    player().stick("AttackJoystick", vec2(0));
  }
}

TEST_F(Pilots, PushedTowardATowerFromEitherSideTheCannonsWreckIt) {
  for (auto [from, way] : {std::pair{kLeftOfTower, 1.f}, std::pair{kRightOfTower, -1.f}}) {
    SCOPED_TRACE(way);
    // Starts 8 further from the tower than the named spot, at 32 or at 96, and the short flight
    // turns the pilot toward it.
    auto& pilot = Drop<AstroToilet>(SkillID::AstroToilet, from + vec2(-8 * way, 0));
    Fly(player(), {way, 0}, 0.05);
    int heard = Started(audioEnum::BallLightningAttack);
    player().stick("AttackJoystick", {way, 0});
    // Well under two seconds, so the damage and the sound come from a single volley.
    player().wait(0.8);
    player().stick("AttackJoystick", vec2(0));
    EXPECT_GT(Harmed(), 8);
    // The volley's three land together, and are heard as one.
    EXPECT_EQ(Started(audioEnum::BallLightningAttack), heard + 1);
    // A pilot is no skill object: the map's reload leaves it, and only its leaving ends it.
    pilot.object().destroy();
    Reset();
  }
}

TEST_F(Pilots, AHitOnAnyPartHoldsThePilotStillForAFifthOfASecondAndEachHitAgainProlongsIt) {
  auto& pilot = Drop<AstroDuchess>(SkillID::AstroDuchess, kSky);
  Body& body = *pilot.Up_BodyRb2;
  constexpr float kPace = 30;  // her walking speed
  // The stick stays pushed throughout, so the pilot picks up its pace by itself once a hold ends.
  player().stick("MoveJoystick", {1, 0});
  player().wait(0.5);
  struct Case {
    const char* part;
    std::vector<double> gaps;
  };
  for (const Case& row :
       {Case{"Head", {}}, Case{"Low_Arm2", {0.15}}, Case{"AstroDuchess", {0.1, 0.1}}}) {
    SCOPED_TRACE(row.part);
    ASSERT_GT(body.velocity().x, kPace * 0.9f);
    // The last case names the pilot itself, whose part sits on the root object and not on a child.
    auto& part = pilot.object().name == row.part
                     ? pilot.object().require<AstroDuchessPartBase>()
                     : pilot.object().child<AstroDuchessPartBase>(row.part);
    part.Damage(5);
    for (double gap : row.gaps) {
      player().wait(gap);
      part.Damage(5);
    }
    // Only 0.15 s after the last hit but 0.3 or 0.35 s after the first in the cases with more
    // hits, so the pilot is still held only if each hit renews the fifth of a second. At 0.25 s
    // after the last hit it must be back at its pace.
    player().wait(0.15);
    EXPECT_LT(body.velocity().x, kPace * 0.5f);
    player().wait(0.1);
    EXPECT_GT(body.velocity().x, kPace * 0.9f);
  }
}

// A turn mirrors the pilot, and with it the angles of its joints: an elbow that bends one way
// facing right must bend the other way, as seen unmirrored, facing left.
TEST_F(Pilots, AnElbowBendsTheSameWayWhicheverWayThePilotFaces) {
  auto& pilot = Drop<AstroDuchess>(SkillID::AstroDuchess, kSky);
  auto& elbow = pilot.object().child<HingeJoint>("Low_Arm1");
  // Copied before the first turn, as the measure for both ways of facing.
  const Range facingRight = elbow.limits();
  for (float way : {-1.f, 1.f, -1.f}) {
    SCOPED_TRACE(way);
    Fly(player(), {way, 0}, 0.1);
    ASSERT_EQ(pilot.object().localScale().x, way);
    // Start beyond any angle, so the first frame sets both.
    float least = 1e9f, most = -1e9f;
    // Forward and down, forward and up, backward, and straight down: aims that swing the arm
    // widely enough to push the elbow toward both of its limits.
    for (vec2 aim : {vec2(way, -1), vec2(way, 1), vec2(-way, 0), vec2(0, -1)}) {
      player().stick("AttackJoystick", aim);
      for (int frame = 0; frame < 60; ++frame) {
        player().frame();
        // Multiplying by the facing undoes the mirroring: -40 degrees while facing left counts as
        // 40.
        least = std::min(least, elbow.angle() * way);
        most = std::max(most, elbow.angle() * way);
      }
    }
    player().stick("AttackJoystick", vec2(0));
    // The joint may overshoot its limits a little, hence 3 degrees of slack.
    EXPECT_GE(least, facingRight.min - 3);
    EXPECT_LE(most, facingRight.max + 3);
  }
}

TEST_F(Pilots, ABlastHurtsAPilotAsItHurtsATitan) {
  auto& pilot = Drop<AstroToilet>(SkillID::AstroToilet, kSky);
  player().wait(0.5);
  auto hurt = [&] {
    return std::ranges::count_if(pilot.object().getInChildren<ObjBase>(),
                                 [](ObjBase* part) { return part->health < part->maxHealth; });
  };
  // Shows that the drop itself did no harm, so whatever is hurt below was hurt by the blast.
  ASSERT_EQ(hurt(), 0);
  Object& charge = SpawnSkillObject(PrefabsSkillName::C4, pilot.Up_BodyRb2->object().position());
  charge.require<C4>().Trigger();
  EXPECT_GT(hurt(), 0);
}

TEST_F(Pilots, ATitansHammerHurtsAPilotAsItHurtsATitan) {
  auto& pilot = Drop<AstroToilet>(SkillID::AstroToilet, kSky);
  player().wait(0.5);
  // The parts are gathered once, before the strike, so the same ones are asked before and after
  // it.
  auto hurt = [parts = pilot.object().getInChildren<ObjBase>()] {
    return std::ranges::any_of(parts, [](ObjBase* part) { return part->health < part->maxHealth; });
  };
  ASSERT_FALSE(hurt());
  const vec2 at = pilot.Up_BodyRb2->object().position();
  StrikingHead::kHit.Strike(at, vec3(at - vec2(3, 0), 0));
  EXPECT_TRUE(hurt());
}

TEST_F(Pilots, TheChaosThrowsWhatItKeptAlongTheStickAndOnlyAHoldOfOverASecondIsHeard) {
  // One hold on each side of the second that decides whether the release is heard.
  for (double hold : {0.8, 2.0}) {
    SCOPED_TRACE(hold);
    auto& pilot = Drop<AstroDuchess>(SkillID::AstroDuchess, kLeftOfTower);
    int releases = Started(audioEnum::AstroDuchessRelease);
    player().stick("AttackJoystick", {0, 1});
    player().wait(hold);
    // The body's own colliders are off for as long as the stick is held, and must be on again
    // right after the let-go.
    for (Handle<Collider>& collider : pilot.bodyCl2) EXPECT_FALSE(collider->isEnabled());
    // A copy, because the let-go empties the pilot's own list.
    std::vector<Handle<Body>> kept = pilot.suck->holdBackAfewItem;
    // The short hold may have kept nothing yet. Whatever it did keep is still checked below.
    if (hold > 1) {
      ASSERT_FALSE(kept.empty());
    }
    player().stick("AttackJoystick", vec2(0));
    EXPECT_EQ(Started(audioEnum::AstroDuchessRelease), releases + (hold > 1 ? 1 : 0));
    EXPECT_FALSE(pilot.redHole->isActive());
    for (Handle<Collider>& collider : pilot.bodyCl2) EXPECT_TRUE(collider->isEnabled());
    EXPECT_TRUE(pilot.suck->holdBackAfewItem.empty());
    for (Handle<Body>& body : kept) {
      ASSERT_TRUE(body && body->object().isActive());
      vec2 v = body->velocity();
      // The stick pointed straight up, which is 90 degrees. Each body may stray 22.5 to either
      // side, and the 0.01 covers rounding.
      EXPECT_NEAR(glm::degrees(std::atan2(v.y, v.x)), 90, 22.5 + 0.01);
    }
    Reset();
  }
}

TEST_F(Pilots, WaterShortCircuitsAPilotThatAloneTalksOnIfSheIsTheDuchessAndCloseTakesItAtOnce) {
  MakePool();
  for (SkillID skill : {SkillID::AstroToilet, SkillID::AstroDuchess}) {
    SCOPED_TRACE(nameOf(skill));
    Choose(skill);
    // Over the middle of the pool, so that a push straight down ends in the water.
    player().tap({36, 2});
    Object& pilot = *FindActive(nameOf(skill)).at(0);
    Handle<AstroPilot> steered = pilot.get<AstroPilot>();
    player().stick("MoveJoystick", {0, -1});
    ASSERT_TRUE(player().waitUntil([&] { return steered->brokenByWater; }, 3));
    player().stick("MoveJoystick", vec2(0));
    EXPECT_FALSE(steered->fireLayer->isPlaying());
    EXPECT_TRUE(steered->electricEffect->isActive());
    EXPECT_EQ(steered->rb2->gravityScale(), 10);
    // Steering no longer moves it.
    float x = pilot.position().x;
    Fly(player(), {1, 0}, 1);
    // The broken pilot may still drift a little, but a second of steering must not carry it
    // further than 3.
    EXPECT_NEAR(pilot.position().x, x, 3);
    audioEnum voice =
        skill == SkillID::AstroToilet ? audioEnum::AstroToiletVoice : audioEnum::AstroDuchessVoice;
    int said = Started(voice);
    // Long enough for the duchess to speak again; the other pilot must stay silent all that time.
    player().wait(31);
    EXPECT_EQ(Started(voice) > said, skill == SkillID::AstroDuchess);

    player().click("CloseSpeakerMan");
    // One frame is enough here, whereas a pilot that is not broken takes time to fly off.
    player().frame();
    EXPECT_FALSE(steered);
    EXPECT_TRUE(MainPanelShown());
    EXPECT_FALSE(ControlsShown());
    EXPECT_TRUE(SwitchOn());
    EXPECT_EQ(Followed(), nullptr);
  }
}

TEST_F(Pilots, ClosingTwiceLeavesOnce) {
  auto& pilot = Drop<AstroToilet>(SkillID::AstroToilet, kSky);
  Handle<Object> gone = pilot.object();
  int engines = Started(audioEnum::AstroToiletFlyEngine);
  // Called on the button itself, since the first press hides the controls and the second could not
  // be made by a click on the screen.
  CloseButton().onClick();
  player().wait(0.3);
  CloseButton().onClick();
  ASSERT_TRUE(player().waitUntil([&] { return !gone; }, 6));
  // Time for a second departure to be heard, had the second press started one.
  player().wait(3);
  EXPECT_EQ(Started(audioEnum::AstroToiletFlyEngine), engines + 1);
  EXPECT_TRUE(MainPanelShown());
}

TEST_F(Pilots, APilotStillLeavingOrLyingWetLeavesTheControlsAndCameraToTheNextOne) {
  for (bool wet : {false, true}) {
    SCOPED_TRACE(wet ? "wet" : "leaving");
    if (wet) MakePool();
    // The wet one starts lower, closer to the water it has to reach.
    auto& first = Drop<AstroToilet>(SkillID::AstroToilet, wet ? vec2(36, -14) : kSky);
    Handle<Object> gone = first.object();
    if (wet) {
      player().stick("MoveJoystick", {0, -1});
      ASSERT_TRUE(player().waitUntil([&] { return first.brokenByWater; }, 3));
      player().stick("MoveJoystick", vec2(0));
    } else {
      CloseButton().onClick();
    }
    player().wait(0.5);
    // Dropped while the first pilot is still there, and 40 to the side of the usual point.
    auto& next = DropAnother<AstroDuchess>(SkillID::AstroDuchess, kSky + vec2(40, 0));
    Handle<Object> steered = next.object();
    if (wet) {
      // The button calls both: the wet one goes at once, and the duchess starts to leave.
      CloseButton().onClick();
      player().frame();
      EXPECT_FALSE(gone);
    } else {
      // The sticks are hers now: the cannons leaving with the other one hold their fire.
      int volleys = Started(audioEnum::AstroToiletShoot);
      player().stick("AttackJoystick", {1, 0});
      // The stick is held until the first pilot is gone, so its cannons would have been heard at
      // any moment of its leaving.
      ASSERT_TRUE(player().waitUntil([&] { return !gone; }, 6));
      player().stick("AttackJoystick", vec2(0));
      EXPECT_EQ(Started(audioEnum::AstroToiletShoot), volleys);
    }
    // The first pilot has gone by now, and its end must not have taken the camera from the second
    // or brought back the panel and the switch.
    EXPECT_EQ(Followed(), steered.get());
    EXPECT_FALSE(MainPanelShown());
    EXPECT_FALSE(SwitchOn());
    // In the wet case the button has already sent the duchess off, which hides the controls;
    // otherwise she still holds them.
    EXPECT_EQ(ControlsShown(), !wet);
    // In the wet case she is leaving already, so only the other case has to send her away.
    if (!wet) next.GoAway();
    ASSERT_TRUE(player().waitUntil([&] { return !steered; }, 6));
    EXPECT_TRUE(MainPanelShown());
    EXPECT_TRUE(SwitchOn());
    EXPECT_EQ(Followed(), nullptr);
    Reset();
  }
}

}  // namespace

}  // namespace Vornak::Quenlor
