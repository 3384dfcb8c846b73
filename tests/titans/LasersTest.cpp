/*
 * Drives the laser titans through a simulated player and reads the outcome from the scene: which
 * children are active, how much health blocks have lost, how often a sound has started. One pair
 * of tests fires a bare beam built by the fixture, and one strikes with a halberd built on its
 * own. The others drop a whole titan by a tap and push its attack stick, which stays where it was
 * put until the next push. Time passes only while the player waits or steps frames, so the order
 * of pushes, waits and checks is what each timing rule rests on.
 */
#include <map>

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/PoolMgr.h"
#include "engine/particles/Particles.h"
#include "support/SkillTest.h"
#include "titans/kinds/LaserTitans.h"
#include "titans/kinds/MostlySirenTitan.h"
#include "ui/UIMain.h"

namespace Vornak::Quenlor {

namespace {

class Lasers : public TowersTest {
 protected:
  /// Between the second tower and the third.
  static constexpr float kDrop = 92;
  /// High over the city, where nothing but what a test puts there can be hit.
  static constexpr vec2 kSky{230, 60};

  /// Drops a titan by a tap and waits until it stands.
  Object& Drop(SkillID skill) {
    player().look(kDrop);
    Choose(skill);
    player().tap({kDrop, 0});
    // A failed wait is only recorded here, since a fatal assertion cannot be used in a function
    // that returns a value.
    EXPECT_TRUE(player().waitUntil([] { return UIMain::instance->ControlTitanUI->isActive(); }, 5));
    player().wait(1);
    auto titans = PoolMgr::instance->skillObjHolder->getInChildren<TitanBase>();
    return titans.front()->object();
  }

  void Aim(vec2 d) { player().stick("AttackJoystick", d); }

  /// A beam on its own, from `kSky` to the right.
  TitanLaserBeam Beam() {
    Object& rig = Make(R"({
      "name": "rig",
      "children": [
        {"name": "origin"},
        {"name": "line", "components": {"LineRenderer": {}}},
        {"name": "hit", "extends": "Shared/Titan/LaserEnd", "with": {"color": "#ffffff"}},
        {"name": "end", "extends": "Shared/Titan/LaserEnd", "with": {"color": "#ffffff"}}
      ]
    })");
    // The beam starts at its origin, so that is the one child that has to be moved.
    rig.child("origin").setPosition(kSky);
    return {.origin = &rig.child("origin"),
            .line = rig.child<LineRenderer>("line"),
            .hit = rig.child<Particles>("hit"),
            .hitEnd = rig.child<Particles>("end")};
  }

  ObjBase& Block(vec2 at) { return Spawn("Blocks/BrickBlock", at).require<ObjBase>(); }

  // A running total, so callers compare it before and after a step.
  static int TimesPlayed(audioEnum sound) {
    return Audio::instance->soundList.at(sound).TimesStarted();
  }
};

bool Hurt(const ObjBase& block) { return block.health < block.maxHealth; }

TEST_F(Lasers, ABeamTickLooksAtTheNearestTenHitsAndSparesTitans) {
  TitanLaserBeam beam = Beam();
  std::vector<ObjBase*> row;
  // The centres lie 6, 10, 14 and so on up to 50 to the right of the origin, all within the beam's
  // length of 110.
  for (int i = 0; i < 12; ++i) row.push_back(&Block(kSky + vec2(6 + 4 * i, 0)));
  row[2]->object().tag = "titan";

  beam.Fire();
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    // The titan's block at index 2 is spared but still takes one of the ten places. Indices 0 to 9
    // without 2 make nine hurt blocks; if it took no place, index 10 would be hurt as well.
    EXPECT_EQ(Hurt(*row[i]), i < 10 && i != 2);
  }
  EXPECT_THAT(vec2(beam.hit->object().position()), IsNear(kSky + vec2(5.15f, 0), 0.1f))
      << "the effect is on the first block that is not a titan's";
  EXPECT_TRUE(beam.hit->isPlaying());
  // The blocks do not shorten the line: it is drawn to 110 although the first one stands at 6.
  EXPECT_THAT(beam.line->points.back(), IsNear(kSky + vec2(110, 0), 0.01f));

  float health = row[0]->health;
  // No time has passed since the first shot, so this one must do no harm. The wait of 0.12 s below
  // then clears the tenth of a second.
  beam.Fire();
  EXPECT_EQ(row[0]->health, health) << "a tenth of a second between ticks";
  player().wait(0.12);
  beam.Fire();
  EXPECT_LT(row[0]->health, health);
}

TEST_F(Lasers, ABeamIntoNothingDarkensItsOriginUntilItsFirstHit) {
  TitanLaserBeam beam = Beam();
  beam.origin->setAngle(90);
  // Started by hand, so that the check below can see the miss stop it.
  beam.hit->play();
  beam.Fire();
  EXPECT_FALSE(beam.origin->isActiveSelf());
  EXPECT_FALSE(beam.hit->isPlaying());
  EXPECT_THAT(beam.line->points.back(), IsNear(kSky + vec2(0, 110), 0.01f))
      << "drawn at its full length all the same";

  // Missing renews no tick, so a block put in its way is burnt in the same frame.
  ObjBase& block = Block(kSky + vec2(0, 20));
  beam.Fire();
  EXPECT_TRUE(beam.origin->isActiveSelf());
  EXPECT_TRUE(Hurt(block));
}

TEST_F(Lasers, TheSonarTitanFansItsMiniLasersBeforeEachBeamAndHoldsTheBeamInTheDeadZone) {
  Object& titan = Drop(SkillID::TitanSonar);
  auto shown = [&](std::string_view name) { return titan.find(name)->isActive(); };

  Aim({1, 0.1f});
  player().wait(0.6);
  EXPECT_TRUE(shown("miniChestLaserAxis"));
  EXPECT_FALSE(shown("chestLaser"));
  // The stick has now been held for 1 s. The wait after the let-go reaches 2 s from the push, so a
  // countdown that ran on past the let-go would have shown the beam.
  player().wait(0.4);
  Aim(vec2(0));
  player().wait(1);
  EXPECT_FALSE(shown("miniChestLaserAxis"));
  EXPECT_FALSE(shown("chestLaser")) << "let go within 1.24 s, it never fires its beam";

  Aim({1, 0.1f});
  player().frame();
  EXPECT_TRUE(shown("miniChestLaserAxis")) << "each push starts with the fan";
  // With the frame above this is just over 1.3 s of holding, past the 1.24 s at which the beam
  // takes over from the fan.
  player().wait(1.3);
  EXPECT_TRUE(shown("chestLaser"));
  EXPECT_FALSE(shown("miniChestLaserAxis"));

  // This push is about 0.22 long, inside the dead zone, yet it is not zero: the beam stays on, and
  // only the zero push below ends it.
  Aim({0.2f, -0.1f});
  player().wait(1);
  EXPECT_TRUE(shown("chestLaser")) << "the dead zone is not the rest";
  Aim(vec2(0));
  player().frame();
  EXPECT_FALSE(shown("chestLaser"));
  EXPECT_FALSE(titan.getInChildren<ShortCircuitWithWater>().empty());
}

TEST_F(Lasers, TheWarriorTitanFiresInBurstsWithItsEyeLitAndItsHalberdReady) {
  Object& titan = Drop(SkillID::ErlangShen);
  auto& halberd = titan.child<ErlangShenHalberd>("elangShenHalberd");
  auto& charge = titan.child<Particles>("charEffect");
  auto& eye = titan.child<SpriteRenderer>("glowEye");
  Object& beam = titan.child("headLaser");
  EXPECT_TRUE(titan.getInChildren<ShortCircuitWithWater>().empty()) << "water does it no harm";
  EXPECT_EQ(eye.color.a, 0);

  Aim({1, 0.1f});
  player().frame();
  EXPECT_TRUE(halberd.IsAttack());
  EXPECT_TRUE(charge.isPlaying());
  // Bursts and pauses, timed from frame to frame.
  std::vector<std::pair<bool, float>> runs;
  for (float end = gameTime() + 6; gameTime() < end; player().frame()) {
    // A new run begins whenever the beam switches, and each frame's time is added to the run it
    // belongs to.
    if (runs.empty() || runs.back().first != beam.isActive()) runs.emplace_back(beam.isActive(), 0);
    runs.back().second += deltaTime();
  }
  EXPECT_FLOAT_EQ(eye.color.a, 1);
  // A burst and a pause last at most 1.2 + 0.75 = 1.95 s together, so 6 s hold about three pairs.
  ASSERT_GE(runs.size(), 6);
  // The first and last runs are left out, as the measuring may have cut them short.
  for (size_t i = 1; i + 1 < runs.size(); ++i) {
    auto [on, seconds] = runs[i];
    SCOPED_TRACE(i);
    Range expected = on ? Range{0.5f, 1.2f} : Range{0.35f, 0.75f};
    // Runs are counted in whole frames, so each bound gets a little slack.
    EXPECT_GE(seconds, expected.min - 0.02f);
    EXPECT_LE(seconds, expected.max + 0.04f);
  }

  Aim(vec2(0));
  player().frame();
  EXPECT_FALSE(halberd.IsAttack());
  EXPECT_FALSE(beam.isActive());
  player().wait(2.1);
  EXPECT_EQ(eye.color.a, 0);
  Aim({-1, 0.1f});
  player().frame();
  EXPECT_FALSE(charge.isPlaying()) << "only at its very first attack";
}

// Each push or let-go takes over the eye's glow from the fade that was running.
TEST_F(Lasers, TheWarriorsEyeFadesOnlyTheWayTheLastPushOrLetGoSends) {
  Object& titan = Drop(SkillID::ErlangShen);
  auto& eye = titan.child<SpriteRenderer>("glowEye");
  Aim({1, 0.1f});
  // Short enough to let go while the eye is still brightening.
  player().wait(0.15);
  Aim(vec2(0));
  player().frame();
  float brightest = 0;
  // Keeps the largest rise above the glow seen one frame after the let-go. It starts at 0, so it
  // stays there if the eye only darkens.
  for (float letGo = eye.color.a, end = gameTime() + 2.5f; gameTime() < end; player().frame())
    brightest = std::max(brightest, eye.color.a - letGo);
  EXPECT_LE(brightest, 0) << "it brightened after the let-go";
  EXPECT_EQ(eye.color.a, 0);

  Aim({1, 0.1f});
  player().wait(1);
  Aim(vec2(0));
  player().wait(0.3);
  // Makes sure that the eye was darkening when the next push came; otherwise full glow at the end
  // would prove nothing.
  ASSERT_LT(eye.color.a, 1);
  Aim({1, 0.1f});
  player().wait(2.5);
  EXPECT_FLOAT_EQ(eye.color.a, 1);
}

TEST_F(Lasers, TheHalberdStrikesOnlyInAttackModeWithFastBlowsAtMostFiveTimesASecond) {
  Object& pole = Make(R"({
    "name": "halberd", "layer": "weapon",
    "components": {"Body": {"kind": "Kinematic"}, "BoxCollider": {"size": [12, 1]}, "ErlangShenHalberd": {}},
    "children": [{"name": "damagerPos"}]
  })");
  pole.setPosition(kSky);
  auto& halberd = pole.require<ErlangShenHalberd>();
  ObjBase& block = Block(kSky + vec2(3, 1));
  Body& body = block.object().require<Body>();
  player().frame();
  // A blow sends what it strikes off at 50 or more, away from the blade. As for the hammer, the
  // speed that counts is that of the body met, not the speed at which the two met.
  auto blow = [&](vec2 speed, vec2 relative = vec2(0)) {
    // Place, speed and health are put back before each blow, because a blow that struck has thrown
    // the block off and hurt it.
    block.object().setPosition(kSky + vec2(3, 1));
    body.setVelocity(speed);
    block.health = block.maxHealth;
    float health = block.health;
    int thunder = TimesPlayed(audioEnum::Thunder);
    // The contact is handed over directly, without a physics step, so the speeds are exactly those
    // given and only the waits between blows move the clock.
    halberd.onContact(
        {pole.require<Collider>(), block.object().require<Collider>(), kSky, {0, 1}, relative});
    bool struck = block.health < health;
    EXPECT_EQ(struck, TimesPlayed(audioEnum::Thunder) > thunder);
    // The block is to the right of the contact, so away means a positive x. Blows come in at 20 or
    // less, so 50 can only come from a strike.
    EXPECT_EQ(struck, length(body.velocity()) >= 50 && body.velocity().x > 0);
    return struck;
  };

  EXPECT_FALSE(blow({0, -20})) << "not in attack mode";
  halberd.StartAttackMode();
  EXPECT_FALSE(blow({0, -1.6f})) << "too slow";
  EXPECT_FALSE(blow(vec2(0), {0, -20})) << "what stays still is not struck";
  EXPECT_TRUE(blow({0, -1.8f}));
  player().wait(0.1);
  EXPECT_FALSE(blow({0, -20})) << "too soon";
  // Now 0.22 s after the blow that struck. The refused one at 0.1 s must not have restarted the
  // fifth of a second, or this would be too soon again.
  player().wait(0.12);
  EXPECT_TRUE(blow({0, -20}));
  halberd.StopAttackMode();
  // Longer than the fifth of a second, so only the end of attack mode can refuse the next blow.
  player().wait(0.3);
  EXPECT_FALSE(blow({0, -20}));
}

TEST_F(Lasers, TheSirenTitanCallsARainOfSixtyEightBombsOnItsMarkAfterThreeSecondsOfAiming) {
  Object& titan = Drop(SkillID::MostlySirenTitan);
  auto spawners = [] { return FindActive("MostlySirenTitanFallingBombSpawn"); };

  Aim({0.2f, -0.1f});
  player().wait(4);
  EXPECT_FALSE(titan.child("laser").isActive()) << "the dead zone starts nothing";
  Aim({-1, -0.3f});
  // Leaves about 0.1 s of the three seconds. The pause in the dead zone must not use it up, and
  // the push after it must finish it within 0.2 s.
  player().wait(2.9);
  EXPECT_TRUE(titan.child("laser").isActive());
  Aim({0.2f, -0.1f});
  player().wait(2);
  EXPECT_TRUE(spawners().empty()) << "the countdown stands still in the dead zone";
  Aim({-1, -0.3f});
  ASSERT_TRUE(player().waitUntil([&] { return !spawners().empty(); }, 0.2));
  float calledIn = gameTime();
  Object& spawner = *spawners().front();
  EXPECT_FLOAT_EQ(spawner.position().y, CameraShake::mainCam->object().position().y + 45)
      << "the top of the view at its first size";
  EXPECT_FLOAT_EQ(spawner.position().x, titan.child("end").position().x);

  // A bomb back in the pool may be dropped again in the frame that it burst.
  std::map<Object*, float> falling;
  int dropped = 0;
  std::vector<int> perFrame;
  float first = 0;
  for (float end = calledIn + 6.5f; gameTime() < end;) {
    player().frame();
    int fresh = 0;
    std::map<Object*, float> now;
    for (Object* bomb : FindActive("MostlySirenTitanFallingBomb")) {
      vec2 at = bomb->position();
      now[bomb] = at.y;
      // A bomb seen in the last frame that is no higher now is still falling. One that is new, or
      // higher than it was, has just been dropped, which also catches a bomb reused at once.
      if (falling.contains(bomb) && at.y <= falling[bomb]) continue;
      ++fresh;
      EXPECT_LE(std::abs(at.x - spawner.position().x), 10) << "over a band 20 wide";
      EXPECT_LE(std::abs(at.y - spawner.position().y), 3);
    }
    if (fresh && !dropped) first = gameTime() - calledIn;
    if (fresh) perFrame.push_back(fresh);
    dropped += fresh;
    // Replaced as a whole, so a bomb that has gone is forgotten and counts as new when it returns.
    falling = now;
  }
  EXPECT_EQ(dropped, 68);
  EXPECT_NEAR(first, 1, 0.05f);
  // Frames without a drop are not listed, so 68 bombs make 34 entries of two.
  EXPECT_THAT(perFrame, testing::Each(2)) << "two sequences side by side";
  EXPECT_GT(Harmed(), 10);

  // The stick has been held since the first call, and about 7.5 s have passed, enough for another
  // countdown to run out.
  player().wait(1);
  EXPECT_EQ(spawners().size(), 2) << "the spent spawner stays, and a second is called in";
  Aim(vec2(0));
  player().frame();
  EXPECT_FALSE(titan.child("laser").isActive());
  Reset();
  EXPECT_TRUE(spawners().empty());
}

}  // namespace

}  // namespace Vornak::Quenlor
