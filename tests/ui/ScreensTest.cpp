/*
 * Plays the game as a person would, clicking widgets by name and tapping pixels, then reads back
 * visible objects, label texts and the static state behind them. Screens tests begin at the menu,
 * while SkillBar tests begin as a veteran in map 1. Scene changes run under a transition overlay,
 * so a test waits for it to lift before it clicks on. Options are set before the first player()
 * call or before a Restart, and what was stored earlier is expected to be there after the Restart.
 */
#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/MainGame.h"
#include "core/MainMap.h"
#include "core/PoolMgr.h"
#include "core/SavePlayerPrefs.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Graphic.h"
#include "skills/LockSkillData.h"
#include "skills/NewSkillButton.h"
#include "skills/SkillsToggle.h"
#include "skills/TagsSkill.h"
#include "support/GameTest.h"
#include "ui/SettingMain.h"
#include "ui/TransferSceneMain.h"
#include "ui/UIMain.h"
#include "ui/UIMenu.h"
#include "world/BlockBase.h"

namespace Vornak::Quenlor {
namespace {

// One match is enough; how many objects share the name makes no difference.
bool Visible(std::string_view name) { return !FindActive(name).empty(); }

// Reads the first match, which must carry the Label itself and not in a child. The "(hidden)"
// stand-by text keeps an empty result from being dereferenced, and lets a test expect that the
// label is not shown.
std::string TextOf(std::string_view name) {
  std::vector<Object*> found = FindActive(name);
  return found.empty() ? "(hidden)" : found.front()->require<Label>().text;
}

// Counts direct children of the holder that are active, so an inactive one left there adds
// nothing.
int SkillObjects() {
  int active = 0;
  for (Object* child : PoolMgr::instance->skillObjHolder->children()) active += child->isActive();
  return active;
}

/// The world point under a pixel of the screen.
vec2 WorldAt(vec2 pixel) { return CameraShake::mainCam->screenToWorld(pixel); }

// A block counts once if it is switched off or has lost any health. The search has to take in
// inactive objects, or blocks that were destroyed outright would drop out of the count.
int BlocksHarmed() {
  int harmed = 0;
  for (BlockBase* block : scene().find("MapLoadFromFile")->getInChildren<BlockBase>(Search::All))
    harmed += !block->isActive() || block->health < block->maxHealth;
  return harmed;
}

bool OverlayIsUp() { return TransferSceneMain::instance->object().isActive(); }

// Sets no options of its own, so a test that wants a veteran has to say so before it first calls
// player().
class Screens : public GameTest {
 protected:
  // The assertion leaves this helper but not the test that called it: after a failure the test
  // still runs on, with the overlay up.
  void AwaitOverlay() {
    ASSERT_TRUE(player().waitUntil([] { return !OverlayIsUp(); }, 4));
  }
};

TEST_F(Screens, ANewPlayerWrecksAStreetChangesTheSettingsAndGoesHome) {
  Player& game = player();
  EXPECT_TRUE(OverlayIsUp()) << "the menu opens under the transition";
  AwaitOverlay();
  EXPECT_TRUE(Visible("MenuPanel"));
  EXPECT_EQ(TextOf("EffectVolumeText"), "(hidden)");

  game.click("StartMap1");
  // The consent question may or may not come up, so it is answered only when its button is there,
  // and before the wait for the overlay.
  if (game.findVisible("AcceptConsentButton")) game.click("AcceptConsentButton");
  AwaitOverlay();
  EXPECT_FALSE(Visible("MenuPanel"));
  // Map numbers count from zero while the buttons count from one: StartMap1 gives 0, MapButton3
  // gives 2.
  EXPECT_EQ(*MainGame::currenMap, 0);

  // The skill's button lies inside this tab, so the tab has to be opened before the button can be
  // pressed.
  game.click("CaterogyExplosives");
  game.click("GBU57SkillButton");
  EXPECT_EQ(*SkillsToggle::skillID, SkillID::GBU_57);
  EXPECT_EQ(TextOf("skillNameTmp"), "GBU_57");
  game.wait(1);
  // The clock tower, in the middle of the first view.
  game.tap(WorldAt(screenSize() * vec2(0.64f, 0.5f)));
  // Leaves time for the bomb to come down and the wreckage to settle. The check is a lower bound
  // because the exact number of harmed blocks depends on how things fall.
  game.wait(5);
  EXPECT_GT(BlocksHarmed(), 10);

  game.click("ResetMapButton");
  game.sitThroughAdvert();
  AwaitOverlay();
  game.wait(1);
  EXPECT_EQ(BlocksHarmed(), 0);
  // A reset drops the chosen skill as well as mending the blocks.
  EXPECT_EQ(*SkillsToggle::skillID, SkillID::none);

  game.click("ChangerMapButton");
  game.click("MapButton3");
  game.sitThroughAdvert();
  AwaitOverlay();
  EXPECT_EQ(*MainGame::currenMap, 2);

  game.click("SettingButton");
  game.click("VideoButton");
  game.click("FireToggle");
  EXPECT_FALSE(*SettingMain::fireIsOn) << "the switch holds at once, before it is saved";
  game.click("AudioButton");
  // The slider runs from 0 to 100, so a tap a quarter of the way along its track and halfway up
  // reads 25. The track is measured after the audio page is opened, since findVisible needs it on
  // show.
  Rect track = game.findVisible("EffectVolumeSlider")->require<Frame>().screenRect();
  game.tapPixel(track.at({0.25f, 0.5f}));
  EXPECT_EQ(TextOf("EffectVolumeText"), "25");
  game.click("SaveSettingButton");
  // No close button is pressed here: saving closes the panel by itself, and this is the time it is
  // given.
  game.wait(1.1);
  EXPECT_FALSE(Visible("SettingPanel"));

  game.click("HomeButton");
  AwaitOverlay();
  EXPECT_TRUE(Visible("MenuPanel"));
  EXPECT_EQ(FindActive("BlockBase").size(), 0);

  // From here the values come from storage. Fire and the effect volume were changed and must have
  // been kept; the effect switch and the button volume were not, and must still have their
  // defaults, on and 60. The tapped volume gets the wider tolerance because a tap lands on a
  // pixel, not on exactly 25.
  Restart();
  EXPECT_FALSE(*SettingMain::fireIsOn);
  EXPECT_TRUE(*SettingMain::effectIsOn);
  EXPECT_NEAR(SettingMain::instance->EffectVolumeValue, 25, 0.5);
  EXPECT_NEAR(SettingMain::instance->ButtonVolumeValue, 60, 0.01);
}

// The work done behind the overlay throws. The overlay must still lift, and the fault must be
// reported once instead of being swallowed.
TEST_F(Screens, TheOverlayLiftsAgainWhenWhatItCoversFails) {
  player().load(1);
  TransferSceneMain::instance->TransferScene([] { throw std::logic_error("a fault behind it"); });
  // Without this check the wait below would pass at once if the transition had never begun.
  ASSERT_TRUE(OverlayIsUp());
  EXPECT_TRUE(player().waitUntil([] { return !OverlayIsUp(); }, 5));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("a fault behind it"));
}

// The list's horizontal scale is the window's aspect ratio over 4:3. At 2400 by 1080 that is
// 2.2222 / 1.3333 = 1.6667, and at 1024 by 768 it is 1.
TEST_F(Screens, TheMapListWidensWithTheWindowAndKeepsItsShapeWhenTheWindowChanges) {
  AwaitOverlay();
  Object& list = *scene().find("mapList");
  auto& length = scene().find("mapLength")->require<Frame>();
  // Measured at the starting 16:9, where the scale is 1.3333. The loop therefore expects 1.25
  // times this height at 2400 by 1080 and three quarters of it at 1024 by 768. Its last size is
  // 16:9 again, which shows that resizing leaves no drift behind.
  float height = length.size().y;
  EXPECT_NEAR(list.localScale().x, (16.f / 9) / (4.f / 3), 1e-4);
  for (auto [size, scale] :
       {std::pair{glm::ivec2(2400, 1080), 1.6667f}, {{1024, 768}, 1.f}, {{1920, 1080}, 1.3333f}}) {
    player().engine().resize(size);
    // The layout follows a resize over the next frames, so it is measured after a short wait.
    player().wait(0.3);
    EXPECT_NEAR(list.localScale().x, scale, 1e-3) << size.x;
    EXPECT_NEAR(length.size().y, height * scale / 1.3333f, 0.5) << size.x;
  }
}

TEST_F(Screens, TheMenusArtStaysClearOfItsPanelsAndButtonsFromFourThirdsToTwentyOneNinths) {
  options.veteran = true;
  AwaitOverlay();
  auto rectOf = [](Object& object) { return object.require<Frame>().screenRect(); };
  // Two upright rectangles are apart if a gap separates them along either axis. Edges that just
  // touch count as clear.
  auto clear = [](const Rect& a, const Rect& b) {
    return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
  };
  Object& menu = UIMenu::instance->object();
  Object& banner = scene().find("BannerAdvert")->child("card");
  for (glm::ivec2 size :
       {glm::ivec2(1024, 768), {1280, 720}, {1920, 1080}, {2400, 1080}, {2560, 1080}}) {
    SCOPED_TRACE(size.x);
    player().engine().resize(size);
    player().wait(0.3);
    // Gathered afresh for each size, since the frames move with the window. Art is checked against
    // the screen, the panels and the other art; the panels are not checked against one another.
    std::vector<std::pair<std::string, Rect>> art, rest;
    for (const char* name : {"logo", "breakingTower", "boardTitan"})
      art.emplace_back(name, rectOf(menu.child(name)));
    for (const char* name :
         {"mapLength", "mapList", "boardTitle", "characterUnlockBoard", "RatePanelButton"})
      rest.emplace_back(name, rectOf(menu.child(name)));
    rest.emplace_back("SettingButton", rectOf(*player().findVisible("SettingButton")));
    // The banner is not always up, and a hidden one covers nothing.
    if (banner.isActive()) rest.emplace_back("banner", rectOf(banner));
    Rect screen{vec2(0), vec2(size)};
    for (size_t i = 0; i < art.size(); ++i) {
      const auto& [name, place] = art[i];
      // For an upright rectangle, two opposite corners inside the screen mean that the whole of it
      // is inside.
      EXPECT_TRUE(screen.contains(place.min) && screen.contains(place.max)) << name;
      for (const auto& [other, there] : rest)
        EXPECT_TRUE(clear(place, there)) << name << " on " << other;
      // Starting after i compares each pair once and never a piece with itself.
      for (size_t j = i + 1; j < art.size(); ++j)
        EXPECT_TRUE(clear(place, art[j].second)) << name << " on " << art[j].first;
    }
  }
}

TEST_F(Screens, SwitchesChangedAndClosedWithoutSavingGoBackWhenThePanelOpensAgain) {
  AwaitOverlay();
  player().click("SettingButton");
  player().click("VideoButton");
  player().click("EffectToggle");
  EXPECT_FALSE(*SettingMain::effectIsOn);
  player().click("CloseSettingButton");
  // Closing restores nothing: the unsaved value stays in force until the panel is opened again,
  // which brings back the stored one.
  EXPECT_FALSE(*SettingMain::effectIsOn);
  player().click("SettingButton");
  EXPECT_TRUE(*SettingMain::effectIsOn);
}

// Sounds made before the save take the new volumes with it; a sound's volume is its row's times
// the setting, and never above full.
TEST_F(Screens, SavedVolumesReachTheSoundsAlreadyMade) {
  // Reads the first source of a sound, and throws if the list has no such sound.
  auto volume = [](audioEnum sound) {
    return Audio::instance->soundList.at(sound).Sources()[0].volume();
  };
  Player& game = player();
  AwaitOverlay();
  game.click("SettingButton");
  // No page is chosen first, as the panel opens on the audio page.
  Rect track = game.findVisible("EffectVolumeSlider")->require<Frame>().screenRect();
  game.tapPixel(track.at({0.25f, 0.5f}));
  // The steel hit's row works out at 0.5: with the effect volume at its starting 60 it plays at
  // 0.5 * 0.6 = 0.3, and at 25 it plays at 0.125. The click's row is 3, so at 25 it reaches 0.75.
  // The tolerances grow with the row because the tapped value is not exactly 25.
  EXPECT_FLOAT_EQ(volume(audioEnum::SteelHit1), 0.3f) << "not before the save";
  game.click("SaveSettingButton");
  EXPECT_NEAR(volume(audioEnum::SteelHit1), 0.125f, 0.003f);
  EXPECT_NEAR(volume(audioEnum::Click), 0.75f, 0.02f);
  EXPECT_EQ(volume(audioEnum::ClickButton), 1) << "the button volume, 60, is as it was";
}

TEST_F(Screens, StoredValuesOfTheWrongKindOrSizeDoNoHarm) {
  // Called for its effect alone: the game runs once before the odd values are written, and the
  // Restart then reads them.
  player();
  preferences().setFloat(SavePlayerPrefs::effect_Volume, 1e30f);
  preferences().setString(SavePlayerPrefs::button_Volume, "loud");
  preferences().setInt(SavePlayerPrefs::fire_IsOn, 2);
  // The two ends of the signed 64-bit range, where careless arithmetic on the time left would
  // overflow.
  preferences().setString("TVWomen_UnlockAtTotalSeconds", "9223372036854775807");
  preferences().setString("Wukong_UnlockAtTotalSeconds", "-9223372036854775808");
  preferences().setString("ClockMan_UnlockAtTotalSeconds", "yesterday");
  Restart();
  // A volume that is too large is cut to 100, while text in place of a number reads as 0 and not
  // as the default 60. A switch stored as 2 reads as off, although fire is on by default.
  EXPECT_EQ(SettingMain::instance->EffectVolumeValue, 100);
  EXPECT_EQ(SettingMain::instance->ButtonVolumeValue, 0);
  EXPECT_FALSE(*SettingMain::fireIsOn);
  // However far ahead the stored time lies, the time left is capped at the full seven days, 604800
  // seconds. A time far in the past, or one that is no number, counts as run out.
  EXPECT_EQ(LockSkillData::RemainTimeUnlock(SkillID::TVWomen), 7 * 24 * 3600);
  EXPECT_LT(LockSkillData::RemainTimeUnlock(SkillID::Wukong), 0);
  EXPECT_LT(LockSkillData::RemainTimeUnlock(SkillID::ClockMan), 0);
  AwaitOverlay();
  player().startMap(1);
}

TEST_F(Screens, ALockedMapOpensAfterOneWholeRewardedAdvertAndNotAfterOneClosedEarly) {
  AwaitOverlay();
  // Visible is asked first because findVisible gives null when there is no such button, and the
  // lock is looked up through its result.
  ASSERT_TRUE(Visible("StartMap6") && player().findVisible("StartMap6")->child("lock").isActive());
  player().click("StartMap6");
  player().wait(1);
  // Leaving after one second earns no reward, so the menu stays and the map, number 5 counted from
  // zero, is still locked.
  player().click("CloseAdvertButton");
  player().wait(0.5);
  EXPECT_TRUE(Visible("MenuPanel"));
  EXPECT_TRUE(MainMap::IsLockMap(5));

  player().click("StartMap6");
  // The reward unlocks the map and starts it too; no second press of the button is made.
  ASSERT_TRUE(player().sitThroughAdvert());
  AwaitOverlay();
  EXPECT_EQ(*MainGame::currenMap, 5);
  EXPECT_FALSE(MainMap::IsLockMap(5));
}

TEST_F(Screens, ATitanOpensOnTheBoardAfterItsAdvertsAndStaysOpenForSevenDays) {
  options.veteran = true;
  AwaitOverlay();
  Object& card = *player().findVisible("UnlockTitanAlien");
  // This titan takes two adverts, and the card counts them as they are watched.
  for (std::string count : {"1/2", "2/2"}) {
    player().click(card);
    ASSERT_TRUE(player().sitThroughAdvert());
    EXPECT_EQ(card.child<Label>("adsCount").text, count);
  }
  EXPECT_TRUE(card.child("unlockComplete").isActive());
  EXPECT_FALSE(card.require<Button>().interactable);
  int64_t unlocked = SavePlayerPrefs::GetTimeUnlockTitan("TitanAlien");
  // The stored time comes from the clock set by options.startTime. The minute of tolerance covers
  // what the adverts and waits used up.
  EXPECT_NEAR(double(unlocked), double(options.startTime), 60);

  Restart();
  AwaitOverlay();
  // Looked up again after the Restart, because the card found before belongs to the earlier run.
  Object& again = *player().findVisible("UnlockTitanAlien");
  EXPECT_TRUE(again.child("unlockComplete").isActive());
  EXPECT_FALSE(again.child("adsCount").isActive());

  // The extra minute matches the tolerance above: the unlock may have been stored up to 60 seconds
  // after the start time, and seven days must have passed from that moment.
  options.startTime += 7 * 24 * 3600 + 60;
  Restart();
  AwaitOverlay();
  Object& later = *player().findVisible("UnlockTitanAlien");
  EXPECT_FALSE(later.child("unlockComplete").isActive());
  EXPECT_EQ(later.child<Label>("adsCount").text, "0/2");
}

// The first start of the run has already happened when a test body begins, so the GBU_57 is chosen
// and its tab is open.
class SkillBar : public GameTest {
 protected:
  SkillBar() {
    options.veteran = true;
    player().startMap(1);
  }
  // Searches inactive objects too, since the buttons of closed tabs are switched off. A missing
  // skill throws, which fails the test, as a reference cannot be null.
  static NewSkillButton& ButtonOf(SkillID skill) {
    for (NewSkillButton* button :
         TagsSkill::instance->object().getInChildren<NewSkillButton>(Search::All))
      if (button->skillID == skill) return *button;
    throw std::runtime_error("no button");
  }
};

TEST_F(SkillBar, TheTabColumnIsAsTallAsItsTabsAndTheirSpacings) {
  // The spacing counts once per tab and not once less: five tabs give 5 * 128 = 640, not 624.
  Object& content = *scene().find("tagButtonsContent");
  float tabs = float(content.children().size());
  // Cells 112 high, 16 apart, and no padding.
  EXPECT_FLOAT_EQ(content.require<Frame>().size().y, tabs * (112 + 16));
}

TEST_F(SkillBar, AVeteranFindsTheBunkerBusterChosenOnlyAtTheFirstStartOfARun) {
  EXPECT_EQ(*SkillsToggle::skillID, SkillID::GBU_57);
  EXPECT_TRUE(Visible("tag_bomb_skill_bt"));
  player().startMap(2);
  EXPECT_EQ(*SkillsToggle::skillID, SkillID::none);
  EXPECT_FALSE(Visible("tag_bomb_skill_bt"));
}

TEST_F(SkillBar, ATabOpensItsPanelAndASecondPressClosesItAndTheSkill) {
  player().click("CaterogyExplosives");
  EXPECT_FALSE(Visible("tag_bomb_skill_bt")) << "the bunker buster's tab was open";
  player().click("CaterogyExplosives");
  EXPECT_TRUE(Visible("tag_bomb_skill_bt"));
  EXPECT_FALSE(*TagsSkill::isCloseAllTag);
  player().click("GBU57SkillButton");
  EXPECT_TRUE(ButtonOf(SkillID::GBU_57).object().child("select").isActive());
  player().click("GBU57SkillButton");
  EXPECT_EQ(*SkillsToggle::skillID, SkillID::none) << "a second press deselects";
  // Chosen once more so that closing the tab has a skill to clear.
  player().click("GBU57SkillButton");
  player().click("CaterogyExplosives");
  EXPECT_FALSE(Visible("tag_bomb_skill_bt"));
  EXPECT_EQ(*SkillsToggle::skillID, SkillID::none);
  EXPECT_TRUE(*TagsSkill::isCloseAllTag);
}

TEST_F(SkillBar, APlayTimeLockCountsDownInRealSecondsAndOneAdvertOpensItAtOnce) {
  NewSkillButton& atom = ButtonOf(SkillID::AtomBomb);
  NewSkillButton& cluster = ButtonOf(SkillID::ClusterBomb);
  // Reads the "mm:ss" text by position, so both parts need two digits: "04:57" gives 4 * 60 + 57 =
  // 297.
  auto shown = [&atom] {
    std::string text = atom.object().child<Label>("countDownText").text;
    return std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(3, 2));
  };
  // The lock lasts 300 seconds of play, and some have passed since the map started. The tolerance
  // of one covers rounding to whole seconds.
  EXPECT_NEAR(shown(), 300 - gameTime(), 1);
  int before = shown();
  player().wait(1);
  EXPECT_EQ(shown(), before - 1);
  EXPECT_FALSE(atom.canUse);

  player().click(atom.object());
  player().wait(1);
  player().click("CloseAdvertButton");
  player().wait(0.2);
  EXPECT_FALSE(atom.canUse) << "an advert closed early opens nothing";
  // The fixture's skill stays chosen, as a press on a locked button does not select it.
  EXPECT_EQ(*SkillsToggle::skillID, SkillID::GBU_57);

  player().click(atom.object());
  ASSERT_TRUE(player().sitThroughAdvert());
  EXPECT_TRUE(atom.canUse);
  // The advert's reward opens the skill and chooses it in one go. The cluster bomb, locked by play
  // time as well, stays shut.
  EXPECT_EQ(*SkillsToggle::skillID, SkillID::AtomBomb);
  EXPECT_FALSE(atom.object().child("lockSkill").isActive());
  EXPECT_FALSE(cluster.canUse);
}

TEST_F(SkillBar, TwoFingersOnTheMapReleaseNothingAndAStrayPressLeavesNoOneStuck) {
  player().chooseSkill(SkillID::GBU_57);
  vec2 pixel = screenSize() / 2.f;
  // Both fingers go down before the next frame, so the game never sees a single finger that could
  // count as a tap.
  input().fingerDown(1, pixel);
  input().fingerDown(2, pixel + vec2(80, 0));
  player().frame();
  input().fingerUp(1, pixel);
  input().fingerUp(2, pixel + vec2(80, 0));
  player().wait(0.5);
  EXPECT_EQ(SkillObjects(), 0);

  // Reset and Home in one frame: the later transition wins, and the game is in the menu.
  UIMain::instance->OnButtonResetMap();
  UIMain::instance->OnButtonHome();
  // The result is left unchecked on purpose of this test: what matters is where the game ends up.
  // Starting a map afterwards shows that it still answers.
  player().sitThroughAdvert();
  ASSERT_TRUE(player().waitUntil([] { return !OverlayIsUp(); }, 4));
  EXPECT_TRUE(Visible("MenuPanel"));
  player().startMap(2);
  EXPECT_EQ(*MainGame::currenMap, 1);
}

}  // namespace
}  // namespace Vornak::Quenlor

namespace Vornak::Quenlor {
namespace {

TEST_F(SkillBar, ATitanOpenedByItsLastAdvertShowsItsFullCountBesideItsTimeLeft) {
  // A null card means that the adverts are watched on the bar's own button. The expected texts
  // stand in the order they are gathered below, the count before the time left.
  struct Case {
    const char* where;
    SkillID titan;
    const char* card;
    std::vector<const char*> shown;
  };
  // Each row takes a titan of its own, since one already opened asks for no more adverts.
  for (const Case& row : std::initializer_list<Case>{
           // The board stores the unlock time after it has told the bar, which shows no time then.
           {"on the board", SkillID::ClockMan, "UnlockClockMan", {"3/3"}},
           {"on the bar", SkillID::TitanTVMan, nullptr, {"3/3", "07:00"}},
       }) {
    SCOPED_TRACE(row.where);
    // Taken before the trip to the menu and used after the return, so it relies on the bar keeping
    // its buttons across both.
    NewSkillButton& button = ButtonOf(row.titan);
    if (row.card) {
      player().click("HomeButton");
      ASSERT_TRUE(player().waitUntil([] { return !OverlayIsUp(); }, 4));
      for (int advert = 0; advert < 3; ++advert) {
        player().click(row.card);
        ASSERT_TRUE(player().sitThroughAdvert());
      }
      player().startMap(1);
    }
    player().click("CategoryTitans");
    // Skipped when the board has already opened the titan.
    for (int advert = 0; advert < 3 && !row.card; ++advert) {
      player().click(button.object());
      ASSERT_TRUE(player().sitThroughAdvert());
    }
    ASSERT_TRUE(button.canUse);
    std::vector<std::string> shown;
    std::vector<Rect> places;
    for (const char* name : {"adsRequest", "remainTimeUnlock"})
      if (Object& text = button.object().child(name); text.isActive()) {
        shown.push_back(text.require<Label>().text);
        places.push_back(text.require<Frame>().screenRect());
      }
    EXPECT_THAT(shown, testing::ElementsAreArray(row.shown));
    if (places.size() == 2) {
      EXPECT_FALSE(places[0].overlaps(places[1]));
    }
    // A second press closes the tab. Left open, it would be closed by the next row's first press,
    // and the button would be out of reach.
    player().click("CategoryTitans");
  }
}

TEST_F(SkillBar, ATitansAdvertsCountOnTheBoardAndOnTheBarAlike) {
  // The titans' own buttons come with them; one made here is wired as the bar wires its own.
  Object& row = *scene().find("tag_bomb_skill_bt")->find("row");
  Object& titan = Make(R"({"extends": "Shared/UI/SkillButton",
      "with": {"skill": "TitanTVMan", "icon": "Texture/Portraits,TitanTVMan"}})");
  titan.setParent(row);
  // The lambda keeps its own copy of this handle, so the press does not depend on a local
  // reference.
  Handle<Button> press = titan.require<Button>();
  press->onClick.add(titan, [press] { TagsSkill::instance->OnButtonSelectSkill(*press); });
  auto& lock = titan.require<NewSkillButton>();
  player().wait(0.1);
  EXPECT_EQ(titan.child<Label>("adsRequest").text, "0/3");

  player().click(titan);
  ASSERT_TRUE(player().sitThroughAdvert());
  EXPECT_EQ(titan.child<Label>("adsRequest").text, "1/3");
  EXPECT_EQ(*SkillsToggle::skillID, SkillID::GBU_57) << "an advert counts, and chooses nothing";

  player().click("HomeButton");
  ASSERT_TRUE(player().waitUntil([] { return !OverlayIsUp(); }, 4));
  Object& card = *player().findVisible("UnlockTitanTVMan");
  // The advert watched on the bar shows up here, so two more complete the three.
  EXPECT_EQ(card.child<Label>("adsCount").text, "1/3");
  for (int more = 0; more < 2; ++more) {
    player().click(card);
    ASSERT_TRUE(player().sitThroughAdvert());
  }
  EXPECT_TRUE(lock.canUse) << "the board's adverts open the bar's button";
  EXPECT_FALSE(lock.object().child("lockSkill").isActive());
  player().click(card);
  EXPECT_FALSE(player().sitThroughAdvert()) << "a titan that is open asks for no more";
}

}  // namespace
}  // namespace Vornak::Quenlor
