/*
 * Drives four skills (the meteorite, the flame, the laser sword and the yo-yo) the way a player
 * does and checks what they leave in the world. A test chooses a skill or spawns its object
 * directly, moves a finger or launches it, lets game time pass, and then reads active objects,
 * sounds, particles or harm. Objects come from pools and some counters outlive a table row, so
 * rows take their baselines first, wait for objects to go, or call Reset before the next one.
 */
#include <map>

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/MainMap.h"
#include "core/PoolMgr.h"
#include "core/SavePlayerPrefs.h"
#include "core/Spawn.h"
#include "core/TagAndLayer.h"
#include "engine/input/Input.h"
#include "engine/particles/Particles.h"
#include "engine/render/Lines.h"
#include "engine/storage/Preferences.h"
#include "skills/SkillsToggle.h"
#include "support/SkillTest.h"
#include "ui/SettingMain.h"
#include "weapons/disasters/Meteorite.h"
#include "weapons/flyers/KamikazeSkibidi.h"
#include "weapons/strange/YoYo.h"

namespace Vornak::Quenlor {

namespace {

// The path starts 40 left of the target and 28 above it, and ends exactly on the target.
void SwipeDownToTheTarget(Player& player, vec2 target) {
  player.swipe(0.3, {target + vec2(-40, 28), target});
}

// A bent path: 20 to the right above the target, then 12 down on its right side. It goes around
// the target and never crosses the point itself, so a skill that acts along the finger must reach
// a few units sideways.
void DragAcrossTheTarget(Player& player, vec2 target) {
  player.swipe(1, {target + vec2(-10, 6), target + vec2(10, 6), target + vec2(10, -6)});
}

// The two ends mirror each other about the target, so the straight line between them runs through
// it.
void SlashAcrossTheTarget(Player& player, vec2 target) {
  player.swipe(0.1, {target + vec2(-30, 10), target + vec2(30, -10)});
}

// The yo-yo names no gesture and takes the default of SkillCase.
INSTANTIATE_TEST_SUITE_P(StrangeWeapons, EverySkill,
                         testing::Values(SkillCase{SkillID::Meteorite, SwipeDownToTheTarget},
                                         SkillCase{SkillID::Fire, DragAcrossTheTarget},
                                         SkillCase{SkillID::LaserSword, SlashAcrossTheTarget},
                                         SkillCase{SkillID::Yo_Yo}),
                         SkillCaseName);

using StrangeWeapons = TowersTest;

// Goes past the swipe handling, so a test picks the two swipe points itself. The reference is to a
// pooled component: once the meteorite is put back, a later launch may hand out the same one.
MeteoriteBlock& LaunchMeteorite(vec2 A, vec2 B) {
  auto& meteorite = SpawnSkillObject(PrefabsSkillName::MeteoriteBlock, A).require<MeteoriteBlock>();
  meteorite.SpawnMeteorite(A, B);
  return meteorite;
}

TEST_F(StrangeWeapons, AMeteoriteBurstsAFewDozenUnitsAboveWhatLiesBelowAndShowersIt) {
  Choose(SkillID::Meteorite);
  EXPECT_TRUE(preferences().has("MeteoriteActiveFirstTime"));
  struct Case {
    const char* what;
    float x;
  };
  for (const Case& row :
       std::initializer_list<Case>{{"over a tower", kTarget.x}, {"over the street", 36}}) {
    SCOPED_TRACE(row.what);
    // Measured before the launch, since the burst may knock down the very blocks it is measured
    // against. The ray starts at height 40 and reaches down to -60, and its result is used without
    // a check, so something in one of the two layers must lie under x.
    float below = physics()
                      .raycast({row.x, 40}, {0, -1}, 100,
                               TagAndLayer::GetBuildingBlockLayer() | TagAndLayer::groundLayerMask)
                      ->point.y;
    // It has no sound of its own: it bursts as any bomb does.
    auto heard = [](audioEnum sound) {
      return Audio::instance->soundList.at(sound).TimesStarted();
    };
    // Either of the two explosion sounds may be the one played, so their starts are added up.
    auto explosions = [&] {
      return heard(audioEnum::MediumExplosion) + heard(audioEnum::HardExplosion);
    };
    // The start counts run on from one row to the next, so they are compared with their values
    // just before the launch.
    int flying = heard(audioEnum::MeteorFly), bursting = heard(audioEnum::MeteorExplode),
        exploded = explosions();
    MeteoriteBlock& meteorite = LaunchMeteorite({row.x, 0}, {row.x, -10});
    ASSERT_TRUE(player().waitUntil([&] { return meteorite.bombInfo.isExplode; }, 3));
    EXPECT_EQ(heard(audioEnum::MeteorFly), flying);
    EXPECT_EQ(heard(audioEnum::MeteorExplode), bursting);
    EXPECT_EQ(explosions(), exploded + 1);
    float height = meteorite.object().position().y - below;
    // It looks 27 to 40 ahead, and bursts when that finds a building or the ground.
    EXPECT_GE(height, 27 - 1.5f);
    // The slack of 1.5 on both ends allows for the distance flown within a frame, so heights from
    // 25.5 to 41.5 pass.
    EXPECT_LE(height, 40 + 1.5f);
    size_t fragments = FindActive("MeteoriteBlockChidren").size();
    EXPECT_GE(fragments, 7);
    EXPECT_LE(fragments, 10);
    // The fragments must be gone before the next row, which counts active ones again.
    player().wait(8);
    EXPECT_EQ(SkillObjects(), 0);
  }
}

// The swipe rises slightly, 5 up over 40 across, so nothing stands in its way. The limit is
// checked from both sides: still flying at 9.9 s, gone at 10.1 s.
TEST_F(StrangeWeapons, AMeteoriteThatMeetsNothingIsPutBackAfterTenSecondsForTheNextSwipe) {
  MeteoriteBlock& first = LaunchMeteorite({0, 20}, {40, 25});
  player().wait(9.9);
  EXPECT_TRUE(first.isActive());
  EXPECT_FALSE(first.bombInfo.isExplode);
  player().wait(0.2);
  EXPECT_FALSE(first.isActive());
  // Comparing addresses shows that the second launch takes the same object out of the pool again.
  EXPECT_EQ(&LaunchMeteorite({0, 20}, {40, 25}), &first);
}

// Zoomed in at an end of the map, the edge of a view of the start size, where it comes in, lies
// beyond the border: it crosses the border above the towers and flies on.
TEST_F(StrangeWeapons, AMeteoriteFromTheSideFliesOnAcrossTheBorder) {
  for (bool fromLeft : {true, false}) {
    SCOPED_TRACE(fromLeft ? "from the left" : "from the right");
    player().look(fromLeft ? -1000 : 1000, {}, 20);
    const CameraShake& camera = *CameraShake::instance;
    // Multiplying by `way` turns both sides into one case: a negative product means outside the
    // border and a positive one inside. From the right, 35 beyond the border gives 35 * -1 = -35,
    // which passes the check for less than -30.
    const float way = fromLeft ? 1 : -1,
                x = (camera.GetLeftPosButOriginalSize().x + camera.GetRightPosButOriginalSize().x) /
                    2;
    const float border = (fromLeft ? MainMap::leftBorderPos : MainMap::rightBorderPos)->x;
    MeteoriteBlock& meteorite = LaunchMeteorite({x - 10 * way, 10}, {x + 10 * way, 10});
    ASSERT_LT((meteorite.object().position().x - border) * way, -30) << "it comes in from outside";
    EXPECT_FALSE(player().waitUntil([&] { return meteorite.bombInfo.isExplode; }, 1))
        << "burst at " << meteorite.object().position().x << ", the border at " << border;
    // Going from more than 30 outside to more than 10 inside within the second proves that it
    // crossed the border and did not stop or burst there.
    EXPECT_GT((meteorite.object().position().x - border) * way, 10);
    // Together with the second above this exceeds the ten seconds a meteorite may fly, so none is
    // left for the other side.
    player().wait(10);
  }
}

/// Puts a finger down on the world point `from`, moves it a little to begin the drag, and then by
/// `step` every frame for 20 frames. The finger stays down.
void Drag(Player& player, vec2 from, vec2 step) {
  const Camera& camera = *CameraShake::mainCam;
  // Finger 5 is the one callers must lift afterwards with fingerUp.
  input().fingerDown(5, camera.worldToScreen(from));
  player.frame();
  vec2 at = from + vec2(1.2f, 0);
  input().fingerMove(5, camera.worldToScreen(at));
  player.frame();
  for (int i = 0; i < 20; ++i) {
    // A zero step sends no move at all, so the finger rests while the frames go on. Otherwise `at`
    // adds up: steps of 0.4 end 1.2 + 20 * 0.4 = 9.2 right of `from`.
    if (step != vec2(0)) input().fingerMove(5, camera.worldToScreen(at += step));
    player.frame();
  }
}

// Choosing another skill hides the flame and choosing fire again shows the same object, which is
// why `flame` can be kept for the whole table.
TEST_F(StrangeWeapons, TheFlameIsTheSkillsWhileItIsChosenAndBurnsOnlyWhereTheFingerMoves) {
  auto flames = [] { return FindActive("FireDrag"); };
  Choose(SkillID::Fire);
  ASSERT_EQ(flames().size(), 1);
  Object* flame = flames()[0];
  Choose(SkillID::Meteorite);
  EXPECT_TRUE(flames().empty());
  Choose(SkillID::Fire);
  EXPECT_EQ(flames(), std::vector{flame});

  struct Case {
    bool effects, fire;
    vec2 step;
    bool burns;
  };
  // The flame follows the effects switch alone.
  for (const Case& row : std::initializer_list<Case>{{true, true, {0.4f, 0}, true},
                                                     {false, true, {0.4f, 0}, true},
                                                     {true, false, {0.4f, 0}, true},
                                                     {true, true, {0, 0}, false}}) {
    SCOPED_TRACE(testing::Message()
                 << "effects " << row.effects << ", fire " << row.fire << ", step " << row.step.x);
    *SettingMain::effectIsOn = row.effects;
    *SettingMain::fireIsOn = row.fire;
    Choose(SkillID::Fire);
    Drag(player(), kTarget, row.step);
    // The look and the harm are separate: with effects off the particles stay still but the towers
    // still burn, and with a resting finger the particles play but nothing is harmed.
    EXPECT_EQ(flame->require<Particles>().isPlaying(), row.effects);
    EXPECT_EQ(Harmed() > 0, row.burns);
    input().fingerUp(5, vec2(0));
    player().frame();
    EXPECT_FALSE(flame->require<Particles>().isPlaying());
    Reset();
  }
}

// The skill is not chosen a second time: switching the object back on must by itself bring the
// flame back in working order.
TEST_F(StrangeWeapons, TheFlameComesBackWhenTheSkillSwitchIsOnAgain) {
  // As the block placing mode does while it is open.
  Choose(SkillID::Fire);
  Object& skills = SkillsToggle::instance->object();
  skills.setActive(false);
  player().frame();
  EXPECT_TRUE(FindActive("FireDrag").empty());
  skills.setActive(true);
  player().frame();
  ASSERT_EQ(FindActive("FireDrag").size(), 1);
  Drag(player(), kTarget, {0.4f, 0});
  EXPECT_GT(Harmed(), 0);
  input().fingerUp(5, vec2(0));
  player().frame();
}

// The line holds its starting point plus one point per fast move. Moves of 4.9 a frame add none,
// 30 moves of 6 give 1 + 30 = 31 points, and 130 moves stop at 1 + 100 = 101.
TEST_F(StrangeWeapons, TheSwordRecordsOnlyFastMovesAndAtMostAHundredOfThem) {
  const Camera& camera = *CameraShake::mainCam;
  auto& preview = scene().find("preCutting")->require<LineRenderer>();
  struct Case {
    float move;
    int moves;
    size_t points;
  };
  for (const Case& row : std::initializer_list<Case>{{4.9f, 30, 1}, {6, 30, 31}, {6, 130, 101}}) {
    SCOPED_TRACE(testing::Message() << row.moves << " moves of " << row.move);
    Choose(SkillID::LaserSword);
    // To and fro in the sky over the towers, where the blade meets nothing.
    vec2 at = kTarget + vec2(0, 40);
    input().fingerDown(5, camera.worldToScreen(at));
    player().frame();
    // A short move begins the drag, and keeps the finger off the point where it went down, which
    // would hand the finger to the camera.
    input().fingerMove(5, camera.worldToScreen(at += vec2(0, 3)));
    player().frame();
    for (int i = 0; i < row.moves; ++i) {
      // Even moves go right and odd ones left, so the finger covers the full length every frame
      // yet stays over the same spot.
      at.x += i % 2 ? -row.move : row.move;
      input().fingerMove(5, camera.worldToScreen(at));
      player().frame();
    }
    EXPECT_EQ(preview.points.size(), row.points);
    input().fingerUp(5, camera.worldToScreen(at));
    player().frame();
    EXPECT_TRUE(preview.points.empty());
    // A single point makes no cut, so the slow row must leave no slash behind.
    EXPECT_EQ(FindActive("LaserSwordSlash").size(), row.points > 1 ? 1 : 0);
    EXPECT_TRUE(player().waitUntil([] { return SkillObjects() == 0; }, 2));
    EXPECT_EQ(Harmed(), 0);
  }
}

TEST_F(StrangeWeapons, TheSwordThrowsSparksWhateverTheEffectsSetting) {
  for (bool effects : {true, false}) {
    SCOPED_TRACE(effects);
    *SettingMain::effectIsOn = effects;
    Choose(SkillID::LaserSword);
    // This stroke runs level through the target, because sparks need something to cut.
    player().swipe(0.1, {kTarget + vec2(-20, 0), kTarget + vec2(20, 0)});
    EXPECT_TRUE(player().waitUntil([] { return !FindActive("LaserSwordSpark").empty(); }, 0.5));
    Reset();
  }
}

TEST_F(StrangeWeapons, ChoosingAnotherSkillTakesBackEverySlashStillOut) {
  Choose(SkillID::LaserSword);
  // In the sky over the towers, where the blades meet nothing.
  for (int i = 0; i < 2; ++i)
    player().swipe(0.1, {kTarget + vec2(-20, 40), kTarget + vec2(20, 40)});
  ASSERT_EQ(FindActive("LaserSwordSlash").size(), 2);
  Choose(SkillID::Yo_Yo);
  player().wait(1);
  EXPECT_EQ(FindActive("LaserSwordSlash").size(), 0);
}

// Six yo-yos at 2.1 s fill the five places, while two at 1 s have not begun to whirr. After the
// Reset the counter must be exactly 0: if silent yo-yos gave back a place they never took, the
// first row would end at -1 and the second at -2.
TEST_F(StrangeWeapons, AtMostFiveYoYosWhirrAndOnlyThoseThatDidMakeRoomWhenTheyGo) {
  struct Case {
    int yoyos;
    double seconds;
    int sounding;
  };
  for (const Case& row : std::initializer_list<Case>{{6, 2.1, 5}, {2, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << row.yoyos << " yo-yos, " << row.seconds << " s");
    Choose(SkillID::Yo_Yo);
    // Taps land 4 apart, from 10 left of the target for the first to 10 right of it for the sixth.
    for (int i = 0; i < row.yoyos; ++i) player().tap(kTarget + vec2(4.f * float(i) - 10, 20));
    player().wait(row.seconds);
    EXPECT_EQ(*YoYo::yoyoActiving, row.sounding);
    Reset();
    player().frame();
    EXPECT_EQ(*YoYo::yoyoActiving, 0);
  }
}

/// What each clip was last played or set to, by the clip's name.
class HeardVolumes : public engine::Speaker {
 public:
  void load(const engine::SoundClip&) override {}
  // The clip's name is remembered by voice, because a later setVolume brings the voice alone.
  void play(uint64_t voice, const engine::SoundClip& clip, float volume, bool) override {
    clips_[voice] = clip.file.stem().string();
    volumes[clips_[voice]] = volume;
  }
  void setVolume(uint64_t voice, float volume) override {
    if (clips_.contains(voice)) volumes[clips_[voice]] = volume;
  }
  // Nothing is forgotten on stop, so a volume can still be read after its clip has ended.
  void stop(uint64_t) override {}
  void setPaused(bool) override {}

  std::map<std::string, float> volumes;

 private:
  std::map<uint64_t, std::string> clips_;
};

// The yo-yo and the rider play sounds of their own rather than the sound table's; they are still
// effects, and a player who turns the effects down must hear them turned down too.
TEST_F(StrangeWeapons, OwnSoundsPlayAtThePlayersEffectsVolume) {
  HeardVolumes heard;
  options.speaker = &heard;
  // The setting counts in percent, so 25 must be heard as 0.25. It and the speaker are in place
  // before Restart, so the game starts with both.
  preferences().setFloat(SavePlayerPrefs::effect_Volume, 25);
  Restart();
  Reset();

  Choose(SkillID::Yo_Yo);
  player().tap(kTarget + vec2(0, 20));
  auto& rider =
      SpawnSkillObject(PrefabsSkillName::KamikazeSkibidi, vec2(0)).require<KamikazeSkibidi>();
  rider.StartAttack(kTarget + vec2(-40, 20), kTarget);
  // Long enough for the yo-yo to whirr, which it does not do in its first second.
  player().wait(2.1);
  for (const char* clip : {"YoyoRoll", "AttackerFly"}) {
    SCOPED_TRACE(clip);
    ASSERT_TRUE(heard.volumes.contains(clip));
    EXPECT_NEAR(heard.volumes[clip], 0.25f, 0.01f);
  }
}

// The ball must head for the yo-yo's point at speed 10, whatever the direction. From (60, 0) that
// is (-10, 0), and from (-35, 40), about 53 away, it is roughly (6.6, -7.5).
TEST_F(StrangeWeapons, AYoYoBallBeyondItsStringIsDrawnBackTowardItsPoint) {
  Choose(SkillID::Yo_Yo);
  player().tap(kTarget + vec2(0, 20));
  Object& yoyo = *FindActive("YoYo").at(0);
  Object& ball = yoyo.child("yoyoBall");
  for (vec2 away : {vec2(60, 0), vec2(-35, 40)}) {
    ball.setPosition(yoyo.position() + away);
    // A step at least, whatever the frame.
    player().wait(0.03);
    EXPECT_THAT(ball.require<Body>().velocity(), IsNear(-glm::normalize(away) * 10.f, 0.5f));
  }
}

}  // namespace

}  // namespace Vornak::Quenlor
