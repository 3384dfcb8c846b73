/*
 * Plays the in-game screen as a player would, by clicks and waits on a loaded map, and checks what
 * it then shows: the skill caption, the hide toggle, the transition overlay, floating texts and
 * the map changer's adverts. The fixture loads a map and waits for the overlay to lift, so a test
 * body begins with no transition running. Most checks depend on game time, so the lengths of the
 * waits add up and matter as much as the calls between them.
 */
#include <map>

#include "ads/house/HouseAdverts.h"
#include "core/MainGame.h"
#include "core/MainMap.h"
#include "engine/widgets/Graphic.h"
#include "support/GameTest.h"
#include "ui/ScreenParts.h"
#include "ui/TransferSceneMain.h"
#include "ui/UIMain.h"

namespace Vornak::Quenlor {
namespace {

double Now() { return gameClock().game(); }

/// Whether each object of the in-game screen is switched on in its own right.
std::map<const Object*, bool> Switches() {
  std::map<const Object*, bool> switches;
  // Own switches are compared because hiding a parent then changes one entry, not those of all its
  // children as well.
  UIMain::instance->object().forEachInTree(
      Search::All, [&](Object& part) { switches[&part] = part.isActiveSelf(); });
  return switches;
}

// Names come in order of address, so compare them unordered. An object found only in `after` makes
// `at` throw; one found only in `before` goes unnoticed.
std::vector<std::string> Changed(const std::map<const Object*, bool>& before,
                                 const std::map<const Object*, bool>& after) {
  std::vector<std::string> names;
  for (auto [part, on] : after)
    if (before.at(part) != on) names.push_back(part->name);
  return names;
}

bool OverlayIsUp() { return TransferSceneMain::instance->object().isActive(); }

class InGameScreen : public RunningGameTest {
 protected:
  void SetUp() override {
    player().load(1);
    // A failed assertion here keeps the test body from running.
    ASSERT_TRUE(player().waitUntil([] { return !OverlayIsUp(); }, 4));
  }
};

TEST_F(InGameScreen, TheCaptionFadesInHoldsAndFadesOutAndANewNameStartsItAgainFromNothing) {
  Label& caption = scene().find("skillNameTmp")->require<Label>();
  EXPECT_FALSE(caption.object().isActiveSelf());

  UIMain::ShowSkillName("AtomBomb");
  EXPECT_EQ(caption.text, "AtomBomb");
  EXPECT_TRUE(caption.object().isActiveSelf());
  EXPECT_EQ(caption.color.a, 0);
  player().wait(0.6);
  EXPECT_NEAR(caption.color.a, 1, 1e-4) << "in after 0.5 s";
  player().wait(1.5);
  // 2.1 s after the call, so 0.1 s into the half-second fade-out.
  EXPECT_GT(caption.color.a, 0);
  EXPECT_LT(caption.color.a, 1) << "fading out from 2 s on";
  player().wait(0.5);
  EXPECT_FALSE(caption.object().isActiveSelf()) << "gone after 2.5 s";

  UIMain::ShowSkillName("AtomBomb");
  player().wait(1.8);
  UIMain::ShowSkillName("C4");
  EXPECT_EQ(caption.text, "C4");
  EXPECT_EQ(caption.color.a, 0);
  // The first name's fade-out would have taken the caption away 0.7 s later.
  player().wait(2.2);
  // The second name is 2.2 s into its own 2.5 s here, so it is still partly visible.
  EXPECT_TRUE(caption.object().isActiveSelf());
  EXPECT_GT(caption.color.a, 0);
  player().wait(0.5);
  EXPECT_FALSE(caption.object().isActiveSelf());
}

TEST_F(InGameScreen, TheHideToggleSwitchesItsSixPartsAndItsOwnSignAndNothingElse) {
  const auto shown = Switches();
  player().click("HideUIButton");
  const auto hidden = Switches();
  EXPECT_THAT(
      Changed(shown, hidden),
      testing::UnorderedElementsAre("ResetMapButton", "ChangerMapButton", "HomeButton",
                                    "tagButtons", "UIForSkills", "skillButtons", "On", "Off"));
  // `Changed` tells that a switch flipped, not which way; this shows that the first click hides.
  EXPECT_FALSE(scene().find("HomeButton")->isActiveSelf());

  player().click("HideUIButton");
  EXPECT_THAT(Changed(shown, Switches()), testing::IsEmpty());
}

TEST_F(InGameScreen, ATransitionRunsItsActionOnceUnderAFullCoverAndLiftsAboutTwoAndAHalfSecondsOn) {
  TransferSceneMain& overlay = *TransferSceneMain::instance;
  std::vector<Renderer*> graphics;
  for (std::string_view name : {"transferImage", "loadingImage", "loadingTmp"})
    graphics.push_back(&overlay.object().child<Renderer>(name));

  int runs = 0;
  // -1 stays if the action never runs, and then fails the range check below.
  double start = Now(), ranAfter = -1;
  float coverThen = 0;
  overlay.TransferScene([&] {
    ++runs;
    ranAfter = Now() - start;
    // Read inside the action, since the cover must be full at the very moment the action runs.
    coverThen = graphics.front()->color.a;
  });
  EXPECT_EQ(runs, 0) << "not within the call";
  ASSERT_TRUE(player().waitUntil([&] { return !overlay.object().isActive(); }, 4));
  double lifted = Now() - start;

  EXPECT_EQ(runs, 1);
  EXPECT_NEAR(ranAfter, 0.03, 0.02);
  EXPECT_NEAR(coverThen, 1, 1e-4);
  // The sum is 2.595 s, so 2.555 to 2.635 s passes.
  EXPECT_NEAR(lifted, 0.03 + 1.345 + 1.2 + 0.02, 0.04);
  for (Renderer* graphic : graphics) EXPECT_EQ(graphic->color.a, 0) << graphic->object().name;

  // A second call before the cover is down drops the first action and runs its own.
  int first = 0, second = 0;
  overlay.TransferScene([&] { ++first; });
  // One frame is shorter than the 0.03 s before an action runs, so the first is still pending.
  player().frame();
  overlay.TransferScene([&] { ++second; });
  ASSERT_TRUE(player().waitUntil([&] { return !overlay.object().isActive(); }, 4));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(InGameScreen, FloatingTextsRiseFadeAndGoAndTheirPoolGrowsWhenEveryTextIsShown) {
  ShowTextAtMouse& texts = *ShowTextAtMouse::instance;
  Object& holder = texts.object();
  const size_t pooled = holder.children().size();
  auto shown = [&] {
    return std::ranges::count_if(holder.children(), [](Object* text) { return text->isActive(); });
  };

  // Runs `pooled` + 1 times: with 10 texts pooled it shows +0 to +10, and the last needs a new
  // child.
  for (size_t i = 0; i <= pooled; ++i) texts.ShowText(fmt::format("+{}", i));
  EXPECT_EQ(holder.children().size(), pooled + 1);
  EXPECT_EQ(shown(), long(pooled + 1));
  EXPECT_EQ(holder.children().back()->require<Label>().text, fmt::format("+{}", pooled));

  float startY = holder.children().front()->position().y;
  player().wait(0.5);
  EXPECT_GT(holder.children().front()->position().y, startY + 25);
  player().wait(0.6);
  EXPECT_EQ(shown(), 0);
  // Although the texts faded out, their alpha is back at 1, ready for reuse.
  for (Object* text : holder.children()) EXPECT_EQ(text->require<Label>().color.a, 1);

  texts.ShowText("+1");
  player().wait(0.3);
  // 0.3 s in, the text is still on show, so this covers hiding one midway.
  texts.HideAllText();
  EXPECT_EQ(shown(), 0);
  for (Object* text : holder.children()) EXPECT_EQ(text->require<Label>().color.a, 1);
}

TEST_F(InGameScreen, ALockedMapOfTheChangerOpensAfterAWholeRewardedAdvertAndNoInterstitialFollows) {
  using TorvFramework::HouseAdverts;
  Player& game = player();
  // Past the first gate of interstitials, so that one could come.
  game.wait(21);
  game.click("ChangerMapButton");
  // Buttons count from 1 and maps from 0: MapButton6 is map 5.
  Object& card = *game.findVisible("MapButton6");
  ASSERT_TRUE(MainMap::IsLockMap(5));
  ASSERT_TRUE(card.child("lock").isActive());

  game.click(card);
  game.wait(1);
  // Closed after a second, the advert earns nothing: the map stays locked and no transition
  // starts.
  game.click("CloseAdvertButton");
  game.wait(0.5);
  EXPECT_FALSE(OverlayIsUp());
  EXPECT_EQ(*MainGame::currenMap, 0);
  EXPECT_TRUE(MainMap::IsLockMap(5));
  EXPECT_TRUE(card.child("lock").isActive());

  game.click(card);
  ASSERT_EQ(HouseAdverts::Showing(), AdsType::RewardVideo);
  ASSERT_TRUE(game.sitThroughAdvert());
  game.frame();
  EXPECT_FALSE(MainMap::IsLockMap(5));
  // The lock's own switch is read, as `isActive` would also be false under a hidden panel.
  EXPECT_FALSE(card.child("lock").isActiveSelf()) << "the lock icons are refreshed";
  EXPECT_TRUE(OverlayIsUp());
  // Stops at whichever comes first, so an interstitial would still be showing at the next check.
  EXPECT_TRUE(
      game.waitUntil([] { return HouseAdverts::Showing().has_value() || !OverlayIsUp(); }, 4));
  EXPECT_EQ(HouseAdverts::Showing(), std::nullopt);
  EXPECT_EQ(*MainGame::currenMap, 5);
  EXPECT_FALSE(scene().find("ChangerMapPanel")->isActiveSelf());

  // An open map: the interstitial and the transition come with the same press.
  game.wait(21);
  game.click("ChangerMapButton");
  game.click("MapButton3");
  EXPECT_EQ(HouseAdverts::Showing(), AdsType::Interstitial);
  EXPECT_TRUE(OverlayIsUp());
  ASSERT_TRUE(game.sitThroughAdvert());
  ASSERT_TRUE(game.waitUntil([] { return !OverlayIsUp(); }, 4));
  EXPECT_EQ(*MainGame::currenMap, 2);
}

}  // namespace
}  // namespace Vornak::Quenlor
