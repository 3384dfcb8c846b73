/*
 * Drops titans with ranged weapons on the towers and checks when their shots leave, where they
 * point and how they end. A test either drops a titan with Drop and works it through the two
 * sticks, or launches a bare shot and follows that alone. Times are bracketed: the game runs to
 * just before the expected moment, a count is read, then it runs just past it and the count is
 * read again. Those counts are sound starts and active objects, so tests that cause several
 * compare them with readings taken beforehand. A stick is pushed only after Drop has seen the
 * control panel come up.
 */
#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/CameraTouchEvent.h"
#include "core/Ground.h"
#include "core/PoolMgr.h"
#include "core/Spawn.h"
#include "support/SkillTest.h"
#include "titans/kinds/AstroGToilet.h"
#include "titans/kinds/ClockMan.h"
#include "titans/kinds/DestroyedTitansDuo.h"
#include "titans/kinds/SpeakerMan.h"
#include "ui/UIMain.h"

namespace Vornak::Quenlor {

namespace {

/// The titans that fire shots, shells and rockets, dropped between the second and third towers.
class Shots : public TowersTest {
 protected:
  static constexpr float kDrop = 92;

  /// Dropped at `x`, landed, and standing still.
  template <class T>
  T& Drop(SkillID skill, float x = kDrop) {
    player().look(x);
    Choose(skill);
    player().tap({x, 0});
    // Exactly one T may be under the holder, or front() could be another titan than the one just
    // dropped. The checks here are EXPECT because ASSERT returns void and does not compile in a
    // function that returns a value.
    auto titans = PoolMgr::instance->skillObjHolder->getInChildren<T>();
    EXPECT_EQ(titans.size(), 1u);
    EXPECT_TRUE(player().waitUntil([] { return UIMain::instance->ControlTitanUI->isActive(); }, 5));
    player().wait(1);
    return *titans.front();
  }

  // A running total of starts, not whether the clip is sounding now.
  static int Played(audioEnum clip) { return Audio::instance->soundList.at(clip).TimesStarted(); }
  static Object& Part(TitanBase& titan, std::string_view name) {
    return titan.object().child(name);
  }
  // The stick stays where it is put until the next call, so a push has to be ended with vec2(0).
  void Attack(vec2 d) { player().stick("AttackJoystick", d); }
  void Walk(vec2 d) { player().stick("MoveJoystick", d); }
  /// Walks a moment the other way, and stands again.
  void TurnAround(TitanBase& titan) {
    // Pushes against the sign of direction: a titan with direction 1 gets the stick {-1, 0}.
    Walk({-float(titan.direction), 0});
    player().wait(0.1);
    Walk(vec2(0));
    player().wait(0.5);
  }
};

TEST_F(Shots, SpeakerMansGunsPointAlongAForwardStickAndStraightUpOrDownForABackwardOne) {
  auto& titan = Drop<SpeakerMan>(SkillID::TitanSpeakerMan);
  Object& muzzle = Part(titan, "bulletSpawn2");
  Object& otherGun = Part(titan, "handGun1");
  // `fires` is a unit vector. A forward stick is only normalised: {1, 0.5} has length 1.118 and
  // gives about {0.894, 0.447}. For a backward one x is dropped and the sign of y chooses: facing
  // right, {-1, 0.4} gives {0, 1}.
  struct Case {
    bool facingRight;
    vec2 stick, fires;
  };
  for (const Case& row : std::initializer_list<Case>{
           {true, {1, 0.5f}, normalize(vec2(1, 0.5f))},
           {true, {0.6f, -0.8f}, {0.6f, -0.8f}},
           {true, {-1, 0.4f}, {0, 1}},
           {true, {-1, -0.4f}, {0, -1}},
           {false, {-1, 0.5f}, normalize(vec2(-1, 0.5f))},
           {false, {1, 0.4f}, {0, 1}},
           {false, {1, -0.4f}, {0, -1}},
       }) {
    SCOPED_TRACE(testing::Message() << row.stick.x << ", " << row.stick.y << " facing "
                                    << (row.facingRight ? "right" : "left"));
    // The rows are grouped by facing, so the titan turns at most twice in the whole table. The
    // ASSERT after it matters because forward and backward have no meaning if the turn failed.
    if ((titan.direction > 0) != row.facingRight) TurnAround(titan);
    ASSERT_EQ(titan.direction > 0, row.facingRight);
    Attack(row.stick);
    player().wait(0.1);
    // Shots fly along the muzzle's down axis.
    EXPECT_THAT(-muzzle.up(), IsNear(row.fires, 1e-3f));
    EXPECT_THAT(-otherGun.up(), IsNear(row.fires, 1e-3f));
    Attack(vec2(0));
    player().wait(0.1);
  }
}

// Measured from the push, the readings fall at 0.25, 0.35, 2.25 and 2.35 s, which pins the shots
// near 0.33 and 2.33 s. The second round shows that the wait starts anew: if the two-second beat
// had run on through the pause, the next shot would come about a second after the new push, not a
// third.
TEST_F(Shots, SpeakerManFiresAfterAThirdOfASecondThenEveryTwoAndAPushAgainWaitsAfresh) {
  Drop<SpeakerMan>(SkillID::TitanSpeakerMan);
  auto fired = [] { return Played(audioEnum::spearkerManFire); };
  for (int push = 0; push < 2; ++push) {
    SCOPED_TRACE(push ? "pushed again" : "first push");
    int before = fired();
    Attack({0.05f, 0});  // however light the touch
    player().wait(0.25);
    EXPECT_EQ(fired() - before, 0);
    player().wait(0.1);
    EXPECT_EQ(fired() - before, 1);
    player().wait(1.9);
    EXPECT_EQ(fired() - before, 1);
    player().wait(0.1);
    EXPECT_EQ(fired() - before, 2);
    Attack(vec2(0));
    // Three seconds is longer than the gap between shots, so a titan that went on firing would be
    // heard.
    player().wait(3);
    EXPECT_EQ(fired() - before, 2);
  }
}

// A shot aimed along +x at the third tower, from a point between the towers.
Object& Launch(PrefabsSkillName shot, vec2 from, float angle = 90) {
  // Placed and turned while still inactive, so the shot is already in position when it becomes
  // active. It flies along its own down axis: angle 0 is straight down, 90 is +x and 180 is
  // straight up.
  Object& made = PoolMgr::SpawnPool(PoolMgr::GetSkillPrefabs(shot));
  made.setPosition(vec3(from, 0));
  made.setAngle(angle);
  made.setActive(true);
  return made;
}

TEST_F(Shots, AStraightShotLeavesSmokeWhereItHitsAndGoesOffAloneAfterFiveSeconds) {
  for (PrefabsSkillName kind :
       {PrefabsSkillName::clockManBullet, PrefabsSkillName::speakerManBullet,
        PrefabsSkillName::SonaManBullet}) {
    SCOPED_TRACE(nameOf(kind));
    auto smoke = [] { return FindActive("BlackSmokeRemain").size(); };
    auto bangs = [] { return Played(audioEnum::spearkerManExplode); };

    // All three kinds burst with the same clip, so the counts are read anew for each launch.
    int before = bangs();
    size_t smokes = smoke();
    Launch(kind, {92, -19});
    ASSERT_TRUE(player().waitUntil([&] { return bangs() > before; }, 1));
    EXPECT_EQ(smoke(), smokes + 1);
    EXPECT_GT(Harmed(), 3);
    Reset();

    // Straight up into the empty sky.
    before = bangs();
    smokes = smoke();
    Launch(kind, {92, -19}, 180);
    // 4.9 s and then 0.2 s more put the burst between 4.9 and 5.1 s after the launch.
    player().wait(4.9);
    EXPECT_EQ(bangs(), before);
    player().wait(0.2);
    EXPECT_EQ(bangs(), before + 1);
    // At most, not equal: older smoke may fade during these five seconds, and the point is that
    // this burst adds none.
    EXPECT_LE(smoke(), smokes);
    player().wait(1);
  }
}

TEST_F(Shots, TheSoundBallFliesThroughTitansAndBurstsOnTheNextThing) {
  // A wall tagged as a titan's part, across the shot's way to the third tower.
  Object& wall = Make(R"({"tag": "titan", "layer": "building", "position": [100, -19],
                          "components": {"Body": {"kind": "Static"}, "BoxCollider": {"size": [2, 20]}}})");
  // The wall spans x 99 to 101 and y -29 to -9, and the shot starts at {92, -19} heading along +x,
  // so it has to cross the wall.
  wall.setActive(true);
  Object& shot = Launch(PrefabsSkillName::speakerManBullet, {92, -19});
  ASSERT_TRUE(player().waitUntil([&] { return !shot.isActive(); }, 1));
  ASSERT_EQ(FindActive("BlackSmokeRemain").size(), 1u);
  // A burst on the wall would leave its smoke near x 99; beyond 108 the shot has gone through. The
  // count asserted just before also keeps front() off an empty list.
  EXPECT_GT(FindActive("BlackSmokeRemain").front()->position().x, 108);
}

TEST_F(Shots, AGateSetsAShotDownFiveBeyondItsPointAlongTheShotsRightAxis) {
  for (PrefabsSkillName kind :
       {PrefabsSkillName::clockManBullet, PrefabsSkillName::speakerManBullet}) {
    SCOPED_TRACE(nameOf(kind));
    Object& shot = Launch(kind, {92, 10}, 30);
    // At angle 30 the right axis is about {0.866, 0.5}, so a gate at {0, 20} sets the shot down at
    // about {4.33, 22.5}. The offset is across the flight, which follows the down axis. No frame
    // runs before the check, so the shot has not moved on.
    shot.require<TitanShot>().ITeleport({0, 20});
    EXPECT_THAT(shot.position(), IsNear(vec2(0, 20) + 5.f * shot.right(), 1e-3f));
    shot.setActive(false);
  }
}

TEST_F(Shots, TheMortarFiresAtHalfASecondAndEveryTwoAndEachShellFallsTwoSecondsLater) {
  Drop<DestroyedTitansDuo>(SkillID::DestroyedTitansDuo);
  std::vector<float> shells;
  float pushed = gameTime();
  size_t was = 0;
  // Always returns false, so waitUntil runs its full time and serves only to sample each moment. A
  // rise in the number of falling shells is recorded as a new one, timed from the push.
  auto watch = [&] {
    size_t falling = FindActive("DestroyedTitansDuoBullet").size();
    if (falling > was) shells.push_back(gameTime() - pushed);
    was = falling;
    return false;
  };
  Attack({1, 0.2f});
  player().waitUntil(watch, 2.6);
  // Let go at 2.6 s, just after the second firing at 2.5 s. Its shell still has to appear at 4.5
  // s, so resting the stick does not call back what was already fired.
  Attack(vec2(0));
  EXPECT_EQ(Played(audioEnum::DestroyedTitansDuoShoot), 2);
  player().waitUntil(watch, 3);
  ASSERT_EQ(shells.size(), 2u);
  EXPECT_NEAR(shells[0], 2.5, 0.05);
  EXPECT_NEAR(shells[1], 4.5, 0.05);
}

TEST_F(Shots, NoShellComesForAFiringAimedBeyondTheViewsEdgeAndAShellDigsAboveWhereItHits) {
  auto& titan = Drop<DestroyedTitansDuo>(SkillID::DestroyedTitansDuo);
  // The view is moved left, so that 60 ahead, give or take 7, is beyond its right edge.
  CameraTouchEvent::instance->ChangerToCameraDrag();
  player().look(titan.object().position().x - 30);
  // 53 is 60 less 7: even the nearest point the firing could aim at must lie beyond the edge, or a
  // shell might rightly come.
  ASSERT_GT(titan.object().position().x + 53,
            CameraShake::instance->GetRightPosButOriginalSize().x);
  Attack({1, 0.2f});
  // Firings fall at 0.5, 2.5 and 4.5 s, so 4.6 s of pushing makes three. The 2.2 s afterwards
  // reach 6.8 s, past the 6.5 s at which the last one's shell would be due.
  player().wait(4.6);
  Attack(vec2(0));
  player().wait(2.2);
  EXPECT_EQ(Played(audioEnum::DestroyedTitansDuoShoot), 3);
  EXPECT_EQ(Played(audioEnum::GbuExplode), 0);

  std::vector<Rect> holes;
  DigInGround::instance->onHoleDug.add(titan.object(),
                                       [&](const Rect& hole) { holes.push_back(hole); });
  Object& shell = SpawnSkillObject(PrefabsSkillName::DestroyedTitansDuoBullet, {{40, -24}, 0.f});
  vec2 hit{0};
  ASSERT_TRUE(player().waitUntil(
      [&] {
        // Keeps the last position seen while the shell was active; after that its position need no
        // longer be where it hit.
        if (shell.isActive()) hit = shell.position();
        return !shell.isActive();
      },
      4));
  ASSERT_EQ(holes.size(), 1u);
  EXPECT_NEAR(holes[0].centre().x, hit.x, 1.5f);
  // The hole is centred 35 above the hit and is about 67.5 wide, so it reaches some 33.75 to
  // either side of it.
  EXPECT_NEAR(holes[0].centre().y, hit.y + 35, 1.5f);
  EXPECT_NEAR(holes[0].size().x, 67.5f, 2);
}

TEST_F(Shots, TheSpacemansExhaustShowsOnlyWhenItStartsWalkingAfterFiveSecondsStill) {
  auto& titan = Drop<AstroGToilet>(SkillID::AstroGToilet);
  auto engine = [] { return Played(audioEnum::AstroGToiletEngine); };
  // Each call is one start from standing: half a second of walking, then the stick is let go.
  auto step = [&](vec2 d) {
    Walk(d);
    player().wait(0.5);
    Walk(vec2(0));
  };
  step({1, 0});
  EXPECT_EQ(engine(), 1);
  player().wait(3);
  step({-1, 0});
  EXPECT_EQ(engine(), 1) << "3.5 s after the last start";
  player().wait(3);
  // This start comes 7 s after the exhaust last showed but 3.5 s after the previous start. Silence
  // here means the time is counted from the latest walk, not from the latest exhaust.
  step({1, 0});
  EXPECT_EQ(engine(), 1) << "each start renews the five seconds";
  player().wait(5.2);
  step({1, 0});
  EXPECT_EQ(engine(), 2);
  (void)titan;
}

TEST_F(Shots, TheRackAimsWithinFortyDegreesFacingRightAndFortyAboveOrThirtyBelowFacingLeft) {
  auto& titan = Drop<AstroGToilet>(SkillID::AstroGToilet);
  Object& rack = Part(titan, "rocketAxis");
  // The rack turns only while the stick moves: each case sweeps its last stretch.
  struct Case {
    bool facingRight;
    vec2 stick;
    float angle;
  };
  for (const Case& row : std::initializer_list<Case>{
           {true, {1, 0.2f}, glm::degrees(std::atan2(0.2f, 1.f))},
           {true, {0.3f, 1}, 40},
           {true, {0.3f, -1}, -40},
           {false, {-1, 1}, -40},
           {false, {-1, -1}, 30},
           {false, {-1, 0.2f}, -glm::degrees(std::atan2(0.2f, 1.f))},
       }) {
    SCOPED_TRACE(testing::Message() << row.stick.x << ", " << row.stick.y);
    if ((titan.direction > 0) != row.facingRight) TurnAround(titan);
    ASSERT_EQ(titan.direction > 0, row.facingRight);
    for (int frame = 0; frame < 120; ++frame) {
      // Alternating by a thousandth makes every frame's reading differ from the last, so the rack
      // keeps turning while the aim shifts by less than a tenth of a degree.
      float wobble = frame % 2 ? 1e-3f : -1e-3f;
      Attack(row.stick + vec2(0, wobble));
      player().frame();
    }
    // Facing left the rack is drawn mirrored: its right axis points opposite to the aim, and
    // its rockets fly against it.
    EXPECT_NEAR(rack.angle(), row.angle, 2.5f) << "it lags a little behind the swaying body";
    Attack(vec2(0));
    player().wait(0.3);
  }
}

TEST_F(Shots, TheRackTurnsOnlyWhileTheStickMovesAndTheLaunchersFireOnWhileItIsStill) {
  auto& titan = Drop<AstroGToilet>(SkillID::AstroGToilet);
  Object& rack = Part(titan, "rocketAxis");
  // The stick jumps straight to one reading and stays there. The rack turns on its shoulder in
  // the first frame only.
  float aim = rack.localAngle();
  Attack({1, -0.6f});
  player().frame();
  // The local angle is compared because the body sways and would carry the rack's world angle with
  // it.
  float turned = rack.localAngle();
  EXPECT_LT(turned, aim - 1);
  player().wait(1);
  EXPECT_FLOAT_EQ(rack.localAngle(), turned);
  EXPECT_GT(FindActive("AstroGToiletRocket").size(), 4u);
  Attack(vec2(0));
  // Each goes off within 5 s, and its flame dies out within one more.
  player().wait(6.5);
  EXPECT_EQ(FindActive("AstroGToiletRocket").size(), 0u) << "the launchers stopped with the stick";
}

TEST_F(Shots, ARocketThatMeetsNothingGoesOffAfterFiveSeconds) {
  Object& rocket = SpawnSkillObject(PrefabsSkillName::AstroGToiletRocket, {{92, 0}, 90.f});
  rocket.require<AstroGToiletRocket>().SetStart(true);
  player().wait(4.9);
  // The drawing is asked about, not the rocket: the object may stay active after the burst until
  // its flame has died out.
  EXPECT_TRUE(rocket.child("mainSprite").isActive());
  player().wait(0.2);
  EXPECT_FALSE(rocket.child("mainSprite").isActive());
  EXPECT_TRUE(player().waitUntil([&] { return !rocket.isActive(); }, 2));
}

// Its flame is drawn behind it, so it must lead with its nose whichever way its launcher faces.
TEST_F(Shots, ARocketFliesNoseFirstFromEitherSide) {
  for (bool fromLeft : {true, false}) {
    SCOPED_TRACE(fromLeft ? "from the left" : "from the right");
    Object& rocket = SpawnSkillObject(PrefabsSkillName::AstroGToiletRocket, {{92, 20}, 0.f});
    rocket.require<AstroGToiletRocket>().SetStart(fromLeft);
    player().wait(0.2);
    Object& drawing = rocket.child("mainSprite");
    // The difference of two transformed points gives the drawing's +x in the world with any
    // mirroring included, which an angle alone would not show. A positive dot product puts it
    // within 90 degrees of the flight.
    vec2 nose = drawing.toWorld({1, 0}) - drawing.toWorld({0, 0});
    EXPECT_GT(glm::dot(nose, rocket.require<Body>().velocity()), 0);
    EXPECT_TRUE(player().waitUntil([&] { return !rocket.isActive(); }, 7));
  }
}

}  // namespace

}  // namespace Vornak::Quenlor
