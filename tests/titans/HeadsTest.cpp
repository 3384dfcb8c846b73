/*
 * Checks the head-mounted weapons of three titans, first alone in an empty sky and then as a
 * player steers them on the street. The sky tests spawn a weapon or its shot directly and place
 * damageable targets around it, so reach, damage and push can be counted exactly. The street tests
 * choose the skill, tap to drop the titan and work the attack stick, reading the head's angle,
 * particles, sounds and markers. Many checks depend on exact waits, since loops started by the
 * stick run on game time.
 */
#include "core/Audio.h"
#include "core/PoolMgr.h"
#include "core/Spawn.h"
#include "engine/particles/Particles.h"
#include "support/BlockTest.h"
#include "support/SkillTest.h"
#include "titans/kinds/TitanAlien.h"
#include "titans/kinds/TitanRadio.h"
#include "titans/kinds/ToiletEmperor.h"
#include "ui/UIMain.h"

namespace Vornak::Quenlor {

namespace {

// The weapons by themselves, in an empty sky.

class HeadsInTheSky : public BlockTest {
 protected:
  static constexpr vec2 kSky{0, 200};

  /// A weightless damageable slab on a city layer.
  ObjBase& Slab(vec2 position, vec2 size) {
    Object& made = Make(fmt::format(R"({{
      "layer": "decorate",
      "components": {{"Body": {{"gravityScale": 0}}, "BoxCollider": {{"size": [{}, {}]}}, "ObjBase": {{}}}},
      "children": [{{"name": "mainSprite", "components": {{"SpriteRenderer": {{}}}}}}]
    }})",
                                    size.x, size.y));
    made.setPosition(position);
    auto& slab = made.require<ObjBase>();
    // Health and its maximum are set together, so that the slab starts unhurt by the measure of
    // Hurt.
    slab.health = slab.maxHealth = 1000;
    return slab;
  }

  static bool Hurt(const ObjBase& target) { return target.health < target.maxHealth; }
};

// The targets stand 4 to 36 units along the mouth's own axis, all within reach, so only the limit
// of seven decides who burns. With a titan's part first in line, that part takes one of the seven
// unharmed and the next six burn.
TEST_F(HeadsInTheSky, AFlameRayReachesSevenThingsAndATitanInItsWayUsesOneOfThem) {
  for (bool titanFirst : {false, true}) {
    SCOPED_TRACE(titanFirst ? "a titan's part first in line" : "nine things in line");
    auto& alien = Spawn("Object/TitanAlien", kSky).require<TitanAlien>();
    Object& mouth = *alien.object().find("fireDirection");
    vec2 from = mouth.position(), along = mouth.right();
    std::vector<ObjBase*> line;
    for (int i = 1; i <= 9; ++i) line.push_back(&Dummy(from + along * (4.f * float(i))));
    if (titanFirst) line[0]->object().tag = "titan";

    alien.BurnTargetByRaycast();
    int reached = titanFirst ? 6 : 7;
    for (int i = 0; i < 9; ++i) {
      SCOPED_TRACE(i);
      bool hurt = i < 7 && !(titanFirst && i == 0);
      EXPECT_EQ(Hurt(*line[i]), hurt);
      if (hurt) {
        EXPECT_TRUE(line[i]->isBurning);
      }
    }
    EXPECT_EQ(std::ranges::count_if(line, [](ObjBase* target) { return Hurt(*target); }), reached);

    alien.object().destroy();
    for (ObjBase* target : line) target->object().destroy();
    // The old alien and targets are destroyed and a frame passes before the second round sets up
    // its own line in the same place.
    player().frame();
  }
}

TEST_F(HeadsInTheSky, AnOrbWandersInItsCircleHeadsBackAtSeventyFromOutsideAndTeleportsTenOn) {
  auto& orb =
      SpawnSkillObject(PrefabsSkillName::ToiletEmperorBullet, kSky).require<ToiletEmperorBullet>();
  auto& body = orb.object().require<Body>();
  orb.SetStart(kSky, {1, 0}, 5);
  EXPECT_NEAR(glm::length(body.velocity()), 70, 0.01f) << "the caller's factor is not used";

  // Each frame inside its circle it is kicked by 400 to 700.
  player().frame();
  EXPECT_GT(glm::length(body.velocity()), 300);

  // All three places lie outside the orb's circle, at distances of 60, 55 and about 57. A dot
  // product above 0.99 means it heads within about 8 degrees of straight back.
  for (vec2 away : {vec2(60, 0), vec2(0, -55), vec2(-40, 40)}) {
    SCOPED_TRACE(away.x);
    orb.object().setPosition(kSky + away);
    player().frame();
    vec2 v = body.velocity();
    EXPECT_NEAR(glm::length(v), 70, 0.01f);
    EXPECT_GT(glm::dot(glm::normalize(v), -glm::normalize(away)), 0.99f);
  }

  // The orb comes out 10 units beyond the gate along its own up axis, so the expected point
  // depends on how it is turned at that moment.
  vec2 gate{30, 180};
  orb.ITeleport(gate);
  EXPECT_THAT(orb.object().position(), IsNear(gate + orb.object().up() * 10.f, 0.001f));
}

TEST_F(HeadsInTheSky, AnOrbThrowsWhatItsPathCrossesHurtsNothingAndEndsOnlyWithItsLife) {
  ObjBase& wall = Slab(kSky + vec2(8, 0), {2, 30});
  vec2 before = wall.object().position();
  auto& orb =
      SpawnSkillObject(PrefabsSkillName::ToiletEmperorBullet, kSky).require<ToiletEmperorBullet>();
  orb.SetStart(kSky, {1, 0}, 1);
  // The orb must still be there after 0.6 and 1.8 seconds and be gone by 2.2, although the wall
  // lay in its path from the start.
  player().wait(0.6);
  EXPECT_TRUE(orb.object().isActive());
  EXPECT_GT(glm::distance(wall.object().position(), before), 0.5f);
  EXPECT_FALSE(Hurt(wall));
  player().wait(1.2);
  EXPECT_TRUE(orb.object().isActive());
  EXPECT_TRUE(player().waitUntil([&] { return !orb.object().isActive(); }, 0.4));
  EXPECT_FALSE(Hurt(wall));
}

TEST_F(HeadsInTheSky, AShellBlastSparesTitansHurtsNineOfTenAndThrowsAllTen) {
  std::vector<ObjBase*> ring;
  // Ten targets, one every 36 degrees, all 3 units from the centre. The titan's part sits closer,
  // at 1.5, so it is spared for its tag and not for its distance.
  for (int i = 0; i < 10; ++i) ring.push_back(&Dummy(kSky + 3.f * directionOf(36.f * float(i))));
  ObjBase& titanPart = Dummy(kSky + vec2(0, 1.5f));
  titanPart.object().tag = "titan";

  auto& shell =
      SpawnSkillObject(PrefabsSkillName::TitanRadioBullet, kSky).require<TitanRadioBullet>();
  shell.IExplodePhysics();
  EXPECT_EQ(std::ranges::count_if(ring, [](ObjBase* target) { return Hurt(*target); }), 9);
  // The limit of nine applies to damage only: the tenth target stays unhurt but is thrown at the
  // same speed of 140.
  for (ObjBase* target : ring)
    EXPECT_NEAR(glm::length(target->object().require<Body>().velocity()), 140, 0.5f);
  EXPECT_FALSE(Hurt(titanPart));
  EXPECT_EQ(titanPart.object().require<Body>().velocity(), vec2(0));
}

TEST_F(HeadsInTheSky, AShellPassesThroughWhatIsNearItsMuzzleAndGoesOffAtTheNextThing) {
  ObjBase& nearWall = Slab(kSky + vec2(6, 0), {1, 10});
  ObjBase& farWall = Slab(kSky + vec2(30, 0), {1, 10});
  // Its down axis along x.
  Object& shell = SpawnSkillObject(PrefabsSkillName::TitanRadioBullet, {kSky, 90.f});
  // A turn of 90 degrees takes the down axis (0, -1) to (1, 0), so the shell meets the wall at 6
  // before the one at 30.
  ASSERT_TRUE(player().waitUntil([&] { return !shell.isActive(); }, 1));
  EXPECT_FALSE(Hurt(nearWall));
  EXPECT_TRUE(Hurt(farWall));
}

// The titans as a player steers them.

class HeadsOnTheStreet : public TowersTest {
 protected:
  static constexpr float kDrop = 92;

  // The first titan found in the holder is returned, so any earlier one has to be gone before the
  // next drop.
  TitanBase& Drop(SkillID skill) {
    player().look(kDrop);
    Choose(skill);
    player().tap({kDrop, 0});
    EXPECT_TRUE(player().waitUntil([] { return UIMain::instance->ControlTitanUI->isActive(); }, 5));
    player().wait(1);
    return *PoolMgr::instance->skillObjHolder->getInChildren<TitanBase>().front();
  }

  // One frame of push is enough to turn the titan, and releasing at once keeps it from walking
  // away. The function returns nothing because ASSERT_EQ leaves it with a plain return.
  void FaceLeft(TitanBase& titan) {
    player().stick("MoveJoystick", {-1, 0});
    player().frame();
    player().stick("MoveJoystick", vec2(0));
    player().wait(0.5);
    ASSERT_EQ(titan.direction, -1);
  }

  /// A finger that holds the attack stick near `d` but never quite still.
  void Wiggle(vec2 d, double seconds) {
    for (int frame = 0; frame < int(seconds * 60); ++frame) {
      player().stick("AttackJoystick", d + vec2(0, frame % 2 ? 0.01f : -0.01f));
      player().frame();
    }
  }

  static int Markers() {
    return int(PoolMgr::instance->skillObjHolder->getInChildren<TitanRadioAim>().size());
  }

  static int TimesHeard(audioEnum sound) {
    return Audio::instance->soundList.at(sound).TimesStarted();
  }
};

TEST_F(HeadsOnTheStreet, AHeadTurnsOnlyWhileTheStickMovesAndFacingLeftIsHeldAboveAndBelowTheBack) {
  struct Case {
    SkillID skill;
    const char* effect;
  };
  for (const Case& row : {Case{SkillID::TitanAlien, "breathFire"},
                          Case{SkillID::ToiletEmperor, "laserSpawnEffect"}}) {
    SCOPED_TRACE(nameOf(row.skill));
    TitanBase& titan = Drop(row.skill);
    Object& head = *titan.object().find("headAxis");
    auto& effect = titan.object().find(row.effect)->require<Particles>();
    auto headAngle = [&] { return head.angle(); };

    player().stick("AttackJoystick", {0.2f, -0.25f});
    player().wait(0.5);
    EXPECT_FALSE(effect.isPlaying()) << "a push within the dead zone does nothing";

    // Held perfectly still: the first reading starts the attack and turns the head one step.
    player().stick("AttackJoystick", {1, 0.5f});
    player().frame();
    float firstStep = head.localAngle();
    player().wait(1);
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_EQ(head.localAngle(), firstStep);
    Wiggle({1, 0.5f}, 0.5);
    EXPECT_NEAR(headAngle(), 26.6f, 5);
    // This push points at 63.4 degrees, but the head is held at 40.
    Wiggle({0.5f, 1}, 0.5);
    EXPECT_NEAR(headAngle(), 40, 5);

    player().stick("AttackJoystick", vec2(0));
    player().frame();
    EXPECT_FALSE(effect.isPlaying());

    FaceLeft(titan);
    struct Aim {
      vec2 d;
      float angle;
    };
    // Turned by 180 and held within 30 above and 40 below straight back.
    for (const Aim& aim : {Aim{{-0.5f, -1}, 30}, Aim{{-0.5f, 1}, -40}, Aim{{-1, 0.2f}, -11.3f}}) {
      SCOPED_TRACE(aim.angle);
      // Facing left, a push to (-0.5, -1) points at -116.6 degrees, which turned by 180 gives 63.4
      // and is held at 30. The push to (-1, 0.2) gives 168.7 - 180 = -11.3, within the limits.
      Wiggle(aim.d, 0.6);
      // The remainder drops whole turns, so a head read as 348.7 degrees matches an aim of -11.3.
      EXPECT_NEAR(std::remainder(headAngle() - aim.angle, 360.f), 0, 8);
    }
    player().stick("AttackJoystick", vec2(0));
    player().click("CloseSpeakerMan");
    // The titan needs time to fly off before the reset, so that the next row starts on an empty
    // street.
    player().wait(4);
    Reset();
  }
}

TEST_F(HeadsOnTheStreet, WaterStopsTheEmperorsShotsAndPutsOutItsMuzzleGlowForGood) {
  TitanBase& emperor = Drop(SkillID::ToiletEmperor);
  Object& glow = *emperor.object().find("laserSpawnEffect");
  int before = TimesHeard(audioEnum::ToiletEmperorShoot);
  player().stick("AttackJoystick", {1, 0.2f});
  player().wait(0.5);
  EXPECT_TRUE(glow.require<Particles>().isPlaying());

  emperor.object().getInChildren<ShortCircuitWithWater>().front()->IEnterWater(vec2(0));
  EXPECT_TRUE(emperor.IsHitByWater());
  EXPECT_FALSE(glow.isActive());
  player().wait(3);
  // The count was taken before the stick was pushed, so this also shows that no shot fell in the
  // half second before the water. The stick is still held, yet nothing starts again.
  EXPECT_EQ(TimesHeard(audioEnum::ToiletEmperorShoot), before);
  EXPECT_FALSE(glow.isActive());
}

TEST_F(HeadsOnTheStreet, TheMastAddsAFiringLoopEveryThreeAndAHalfSecondsAndAReleaseStopsThemAll) {
  // The cast is unchecked and relies on this skill dropping a TitanRadio.
  auto& radio = static_cast<TitanRadio&>(Drop(SkillID::TitanRadio));
  auto shots = [] { return TimesHeard(audioEnum::TitanRadioShoot); };
  int before = shots();

  player().stick("AttackJoystick", {0.25f, 0.2f});
  player().wait(1.5);
  EXPECT_EQ(shots(), before);
  EXPECT_FALSE(radio.Tower()->ShowsLaser()) << "a push within the dead zone does nothing";

  // Down at the next tower.
  player().stick("AttackJoystick", {1, -1});
  player().wait(0.8);
  EXPECT_EQ(shots(), before);
  EXPECT_TRUE(radio.Tower()->ShowsLaser());
  player().wait(0.1);
  EXPECT_EQ(shots(), before + 1);
  // Loops from 0.1, 3.6 and 7.1 s, each firing 0.75 s after it starts and every 2.2 s from then.
  player().wait(7.1);
  // Eight seconds after the push the first loop has fired at 0.85, 3.05, 5.25 and 7.45, the second
  // at 4.35 and 6.55, and the third at 7.85: seven shots.
  EXPECT_EQ(shots(), before + 7);
  EXPECT_EQ(Markers(), 0) << "nothing is marked while the mast fires";

  player().stick("AttackJoystick", vec2(0));
  player().frame();
  EXPECT_FALSE(radio.Tower()->IsShooting());
  // Idle, it marks what stands around the end of its laser, from 2.2 s after the release.
  vec2 end = radio.Tower()->LaserHitPos();
  ASSERT_TRUE(player().waitUntil([&] { return Markers() > 0; }, 5));
  for (TitanRadioAim* marker : PoolMgr::instance->skillObjHolder->getInChildren<TitanRadioAim>())
    EXPECT_THAT(marker->object().position(), IsNear(end, 9));
  player().wait(2);
  // More than 2.2 seconds have passed since the release, so any loop still running would have
  // fired again by now.
  EXPECT_EQ(shots(), before + 7);
  EXPECT_TRUE(radio.Tower()->ShowsLaser()) << "once on, the laser stays";

  // Sent away, it flies off without its mast.
  player().click("CloseSpeakerMan");
  player().frame();
  EXPECT_EQ(radio.Tower(), nullptr);
  EXPECT_EQ(radio.object().find("towerLaserAxis"), nullptr);
}

}  // namespace

}  // namespace Vornak::Quenlor
