#include "ads/AdsMgr.h"
#include "ads/RemoteConfigMgr.h"
#include "core/MainMap.h"
#include "core/PoolMgr.h"
#include "engine/render/Graphics.h"
#include "engine/render/Lines.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Widgets.h"
#include "skills/SkillsToggle.h"
#include "skills/TagsSkill.h"
#include "skills/managers/StrangeManagers.h"
#include "support/GameTest.h"
#include "support/TestCity.h"
#include "ui/TransferSceneMain.h"
#include "ui/Tutorial.h"
#include "world/BlockBase.h"

namespace Vornak::Quenlor {
namespace {

constexpr SkillID kTaughtSkills[] = {SkillID::CruiseMissile, SkillID::C4, SkillID::TeleportGate,
                                     SkillID::A10Warthog, SkillID::Meteorite};
constexpr int64_t kFinger = 7;

bool Shown() { return Tutorial::instance && Tutorial::instance->object().isActive(); }
int Started() { return preferences().getInt("tutorialComplete"); }
Object& Hand() { return *scene().find("handT"); }
Object& HandImage() { return *scene().find("handImage"); }
/// The tip of the finger, in pixels.
vec2 Tip() { return Hand().position(); }
bool Pressing() {
  return Hand().isActive() && std::min(Hand().localScale().y, HandImage().localScale().y) < 0.9f;
}

int SkillObjects() {
  return int(
      std::ranges::count_if(PoolMgr::instance->skillObjHolder->children(), &Object::isActive));
}

/// Pixels, one a frame, from a finger's press to its lift.
using Stroke = std::vector<vec2>;

/// A finger down at the stroke's first point, along it and up at its last.
void Touch(Player& player, const Stroke& stroke) {
  input().fingerDown(kFinger, stroke.front());
  player.frame();
  for (vec2 point : std::span(stroke).subspan(1)) {
    input().fingerMove(kFinger, point);
    player.frame();
  }
  input().fingerUp(kFinger, stroke.back());
  player.frame();
}

/// Each press of the hand in that time, with the way it went until it let go. A player moves at
/// once where the hand rests first, and taps once where the hand taps twice.
std::vector<Stroke> Watch(Player& player, double seconds) {
  std::vector<Stroke> presses;
  bool down = false;
  for (int frames = int(seconds * 60); frames > 0; --frames) {
    player.frame();
    bool pressing = Pressing();
    if (pressing && !down && (presses.empty() || glm::distance(presses.back().back(), Tip()) > 30))
      presses.push_back({Tip()});
    else if (pressing && down && glm::distance(presses.back().back(), Tip()) > 0.5f)
      presses.back().push_back(Tip());
    down = pressing;
  }
  return presses;
}

// What a newcomer does who does only what the hand shows.

/// Step by step: a tap where the hand taps, until the lesson has closed.
void TapWhereItTaps(Player& player) {
  for (int step = 0; step < 4 && Shown(); ++step) {
    while (player.sitThroughAdvert()) {
    }
    std::vector<Stroke> presses = Watch(player, 1.4);
    ASSERT_FALSE(presses.empty()) << "the hand shows no tap";
    Touch(player, {presses.front().front()});
    player.wait(0.1);
  }
}

/// The whole demonstration watched once, then done.
void DoAsItShows(Player& player, double cycle) {
  std::vector<Stroke> presses = Watch(player, cycle);
  ASSERT_FALSE(presses.empty()) << "the hand shows nothing to do";
  for (const Stroke& press : presses) Touch(player, press);
}

/// Along the way that the hand goes, from where it rests to where it jumps back.
void DrawWhereItDraws(Player& player) {
  Stroke way;
  for (int frames = 0; frames < 6 * 60; ++frames) {
    player.frame();
    if (!way.empty() && glm::distance(way.back(), Tip()) > 100) break;
    if (way.empty() || glm::distance(way.back(), Tip()) > 0.5f) way.push_back(Tip());
  }
  ASSERT_GT(way.size(), 20) << "the hand draws no path";
  Touch(player, way);
}

struct Lesson {
  const char* name;
  /// None for the bomb's, which the first map gives.
  SkillID skill;
  /// What it shows, besides the hand.
  std::function<bool()> shows;
  std::function<void(Player&)> follow;
  /// What the gesture has done, right after it.
  std::function<bool()> done;
};

bool MissilePathShown() {
  Object& path = scene().find("CruiseMissileManager")->child("Path");
  return path.isActive() && path.child<LineRenderer>("line").points.size() > 2;
}

std::ostream& operator<<(std::ostream& out, const Lesson& lesson) { return out << lesson.name; }

const Lesson kLessons[] = {
    {"Bomb", SkillID::none,
     [] { return scene().find("darkPanel")->child("CaterogyExplosives").isActive(); },
     TapWhereItTaps, [] { return SkillObjects() > 0; }},
    {"Missile", SkillID::CruiseMissile, MissilePathShown, DrawWhereItDraws,
     [] { return !FindActive("CruiseMissile").empty(); }},
    {"C4", SkillID::C4, [] { return !FindActive("C4Bomb").empty(); }, TapWhereItTaps,
     [] { return !FindActive("C4").empty(); }},
    {"Teleport", SkillID::TeleportGate, [] { return true; },
     [](Player& player) { DoAsItShows(player, 7.1); },
     [] { return SkillObjects() > 0 && !TeleportManager::instance->currenTeleportGate; }},
    {"A10", SkillID::A10Warthog, [] { return true; },
     [](Player& player) { DoAsItShows(player, 2.7); },
     [] { return !FindActive("A10Plane").empty(); }},
    {"Meteor", SkillID::Meteorite, [] { return true; },
     [](Player& player) { DoAsItShows(player, 2.7); },
     [] { return !FindActive("MeteoriteBlock").empty(); }},
};

struct Conditions {
  glm::ivec2 size;
  /// An advert is due when the lesson begins, so that one comes up with it: as the bomb's lesson
  /// picks the bomb, or as another's skill is chosen. A skill that is locked brings one anyway.
  bool advert;
};

std::ostream& operator<<(std::ostream& out, const Conditions& conditions) {
  return out << conditions.size.x << "x" << conditions.size.y
             << (conditions.advert ? "+advert" : "");
}

class Lessons : public GameTest {
 protected:
  /// By touches.
  void StartFirstMap() {
    player();
    Object& overlay = TransferSceneMain::instance->object();
    ASSERT_TRUE(player().waitUntil([&] { return !overlay.isActive(); }, 5));
    player().click("StartMap1");
    ASSERT_TRUE(player().waitUntil([&] { return !overlay.isActive(); }, 5));
  }
};

class EveryLesson : public Lessons,
                    public testing::WithParamInterface<std::tuple<Lesson, Conditions>> {};

TEST_P(EveryLesson, IsShownOnceAndAFirstTimePlayerGetsThroughItByDoingWhatTheHandShows) {
  const auto& [lesson, conditions] = GetParam();
  options.size = conditions.size;
  StartFirstMap();
  ASSERT_TRUE(player().findVisible("AcceptConsentButton"));
  ASSERT_TRUE(Shown()) << "the bomb's lesson waits behind the consent form";
  player().click("AcceptConsentButton");
  ASSERT_TRUE(Shown());
  if (lesson.skill != SkillID::none) TapWhereItTaps(player());
  auto lastAdvert = [] {
    return std::max(AdsMgr::instance->lastTimeShowInter, AdsMgr::instance->lastTimeShowReward);
  };
  float advertBefore = lastAdvert();
  using TorvFramework::RemoteConfigMgr, TorvFramework::RemoteConfigKey;
  if (conditions.advert)
    player().wait(RemoteConfigMgr::GetValueRemoteConfig<double>(RemoteConfigKey::InterDelay));
  if (lesson.skill != SkillID::none) player().chooseSkill(lesson.skill);
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(Hand().isActive() && lesson.shows());
  int started = Started();

  lesson.follow(player());
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(lesson.done());
  if (conditions.advert) {
    EXPECT_GT(lastAdvert(), advertBefore);
  }
  if (lesson.skill == SkillID::C4) {
    EXPECT_TRUE(player().waitUntil([] { return FindActive("C4").empty(); }, 3)) << "all fired";
  }
  if (lesson.skill != SkillID::none) {
    player().chooseSkill(SkillID::GBU_57);
    player().chooseSkill(lesson.skill);
    EXPECT_FALSE(Shown()) << "once a run";
  }

  Restart();
  StartFirstMap();
  EXPECT_EQ(*SkillsToggle::skillID, SkillID::GBU_57) << "chosen, as for a player who knows it";
  if (lesson.skill != SkillID::none) player().chooseSkill(lesson.skill);
  player().wait(0.5);
  EXPECT_FALSE(Shown()) << "once an installation";
  EXPECT_EQ(Started(), started);
}

INSTANTIATE_TEST_SUITE_P(Lessons, EveryLesson,
                         testing::Combine(testing::ValuesIn(kLessons),
                                          testing::Values(Conditions{{1920, 1080}, false},
                                                          Conditions{{1280, 720}, true},
                                                          Conditions{{720, 1280}, false})),
                         [](const auto& info) {
                           const Lesson& lesson = std::get<0>(info.param);
                           const Conditions& conditions = std::get<1>(info.param);
                           return fmt::format("{}At{}x{}{}", lesson.name, conditions.size.x,
                                              conditions.size.y,
                                              conditions.advert ? "WithAnAdvert" : "");
                         });

/// Bricks where a map would never put them, each alone and on nothing, at stored points.
std::string Bricks(std::initializer_list<vec2> places) {
  Json blocks = Json::array();
  for (vec2 at : places) blocks.push_back(BlockRecord("brick", "BrickWall", at));
  return Json{{"jsonBlocks", blocks}}.dump();
}

/// A game past the menu, on the map given, with no lesson begun. The view of a map of
/// `TestCity` is as far left as it goes, with its middle at x = 64.
class LessonRules : public Lessons {
 protected:
  void Load(int map = 1) {
    player().load(map);
    player().look(0);
  }
  static void Activate(SkillID skill) { SkillsToggle::instance->ActiveSkill(skill); }
  /// The next frame's first finger comes down there.
  void Press(vec2 pixel) {
    input().fingerDown(kFinger, pixel);
    player().frame();
  }
};

TEST_F(LessonRules, TheOverlayIsMadeAtStartWhileALessonHasNeverBeenStarted) {
  for (auto [stored, made] : {std::pair{0, true}, {5, true}, {6, false}, {9, false}}) {
    player();
    preferences().setInt("tutorialComplete", stored);
    Restart();
    EXPECT_EQ(bool(Tutorial::instance), made) << stored;
  }
}

TEST_F(LessonRules, AFirstUseWithoutTheOverlayIsMarkedAndItsLessonIsNeverGivenLater) {
  player();
  preferences().setInt("tutorialComplete", 6);  // all six lessons
  Restart();
  Load();
  for (SkillID skill : kTaughtSkills) Activate(skill);
  preferences().setInt("tutorialComplete", 0);
  Restart();
  ASSERT_TRUE(Tutorial::instance);
  Load();
  for (SkillID skill : kTaughtSkills) {
    Activate(skill);
    player().wait(0.1);
    EXPECT_FALSE(Shown()) << nameOf(skill);
  }
  EXPECT_EQ(Started(), 0);
}

TEST_F(LessonRules, APressEndsADemonstrationInItsFrameAndTheHandStopsThere) {
  for (SkillID skill : {SkillID::TeleportGate, SkillID::A10Warthog, SkillID::Meteorite}) {
    SCOPED_TRACE(nameOf(skill));
    Restart();
    Load();
    Activate(skill);
    player().wait(3.2);  // the hand is on its way
    ASSERT_TRUE(Shown());
    vec2 at = Tip();
    Press(screenSize() * vec2(0.5f, 0.6f));
    EXPECT_FALSE(Shown());
    input().fingerUp(kFinger, screenSize() * vec2(0.5f, 0.6f));
    player().wait(0.5);
    EXPECT_EQ(Tip(), at);
  }
}

TEST_F(LessonRules, AHandLeftHalfwayThroughATapIsWholeAgainInTheNextLesson) {
  StartFirstMap();
  player().click("AcceptConsentButton");
  player().click("CaterogyExplosives");
  player().click("GBU57SkillButton");
  // The whole hand taps here, as it did over the buttons.
  ASSERT_TRUE(player().waitUntil([] { return Hand().localScale().y < 0.9f; }, 2));
  Press(Tip());
  input().fingerUp(kFinger, Tip());
  player().frame();
  ASSERT_FALSE(Shown());
  Activate(SkillID::CruiseMissile);
  player().frame();
  EXPECT_EQ(Hand().localScale(), vec3(1));
}

TEST_F(LessonRules, TheBombsLessonKeepsItsCopiesOnTheirButtonsAndTheRestOfTheScreenFromTouches) {
  StartFirstMap();
  player().click("AcceptConsentButton");
  Object& real = *scene().find("tagButtonsContent")->children().front();
  Object& copy = *scene().find("darkPanel")->find("CaterogyExplosives");
  for (glm::ivec2 size : {glm::ivec2(1280, 720), {720, 1280}, {2400, 1080}}) {
    player().engine().resize(size);
    player().frame();
    Rect button = real.require<Frame>().screenRect();
    EXPECT_THAT(copy.require<Frame>().screenRect().centre(), IsNear(button.centre(), 0.5f));
    EXPECT_TRUE(button.contains(Tip())) << size.x;
  }
  Object& military = *scene().find("CategoryMilitary");
  player().tapPixel(military.require<Frame>().screenRect().centre());
  EXPECT_EQ(TagsSkill::instance->currenTagSelect, -1) << "no tab opens under the dark panel";
  player().click("CaterogyExplosives");
  EXPECT_EQ(TagsSkill::instance->currenTagSelect, 0);
}

struct C4Case {
  const char* name;
  std::string map;
  int charges;
};

std::ostream& operator<<(std::ostream& out, const C4Case& row) { return out << row.name; }

class C4Lesson : public LessonRules, public testing::WithParamInterface<C4Case> {};

TEST_P(C4Lesson, PlantsWhereItShowsAndFiresByItsButtonOrClosesAtOnceWithNoBlockInReach) {
  const C4Case& row = GetParam();
  WriteAsset("Data/MapJson/map9.json", row.map);
  Load(9);
  Activate(SkillID::C4);
  EXPECT_EQ(Started(), 1);
  EXPECT_EQ(Shown(), row.charges > 0);
  EXPECT_EQ(int(FindActive("C4Bomb").size()), row.charges);
  EXPECT_EQ(!FindActive("handTBackUp").empty(), row.charges == 2) << "a hand on each";
  if (row.charges == 0) return;

  // Anywhere.
  Press(screenSize() * vec2(0.9f, 0.9f));
  input().fingerUp(kFinger, screenSize() * vec2(0.9f, 0.9f));
  player().frame();
  EXPECT_EQ(int(FindActive("C4").size()), row.charges) << "where the hands were";
  player().click("TriggerC4Button");
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(player().waitUntil([] { return FindActive("C4").empty(); }, 3));
}

INSTANTIATE_TEST_SUITE_P(Maps, C4Lesson,
                         testing::Values(C4Case{"AStreetTooLowToReach", TestCity(2, 1, 4), 0},
                                         C4Case{"OneBrickInReach", Bricks({{0, -24}, {64, -15}}),
                                                1},
                                         C4Case{"ATower", TestCity(2, 5, 4), 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LessonRules, ASkillChosenByCodeOverALessonReplacesIt) {
  Load();
  Activate(SkillID::CruiseMissile);
  Activate(SkillID::A10Warthog);
  EXPECT_EQ(Started(), 2);
  auto& line = scene().find("CruiseMissileManager")->child("Path").child<LineRenderer>("line");
  EXPECT_TRUE(line.points.empty());
  player().wait(0.5);
  vec2 centre = screenSize() / 2.f;
  EXPECT_THAT(Tip(), IsNear(centre + vec2(150, 300), 1)) << "where the A-10's swipe begins";
}

TEST_F(LessonRules, ALessonBegunInTheFirstFramesLeavesTheBombsLessonWholeAndTheMapUncovered) {
  // Before the bomb's lesson has made the copies of its buttons, another lesson takes over.
  player();
  Activate(SkillID::CruiseMissile);
  ASSERT_TRUE(Shown());
  Activate(SkillID::none);
  StartFirstMap();
  EXPECT_TRUE(Shown());
  player().click("AcceptConsentButton");
  EXPECT_TRUE(player().findVisible("CaterogyExplosives"));
  TapWhereItTaps(player());
  EXPECT_GT(SkillObjects(), 0) << "the bomb falls";
  EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace Vornak::Quenlor
