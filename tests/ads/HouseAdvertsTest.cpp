/*
 * Plays the game's own house adverts through the simulated player: rewarded, full-screen, open,
 * banner and native ones. Requests go through AdsMgr or straight to the direct adapter, and their
 * callbacks add to two counters in the fixture. HouseAdverts::Showing tells which full-screen kind
 * is up, and game time is watched to see that the game is held behind it.
 */
#include "ads/AdsMgr.h"
#include "ads/house/HouseAdverts.h"
#include "ads/services/DirectNetwork.h"
#include "engine/Application.h"
#include "engine/render/Graphics.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Widgets.h"
#include "support/GameTest.h"

namespace Vornak::Quenlor {
namespace {

using TorvFramework::HouseAdverts;
constexpr auto kGeneral = AdditionAdsType::General;

class HouseAdvertsTest : public GameTest {
 protected:
  HouseAdvertsTest() { player().wait(0.5); }

  void Show(AdsType type, AdsNetwork network = AdsNetwork::Mediated) {
    AdsMgr::instance->ShowAds(
        network, type, kGeneral, [this] { ++rewards; }, [this] { ++closes; });
  }

  // A frame runs after each change, so that the game sees the suspension before the return undoes
  // it.
  void LeaveAndReturn() {
    application().suspend();
    player().frame();
    application().resume();
    player().frame();
  }

  static bool IsBannerShown() {
    return std::ranges::any_of(FindActive("HouseBanner"),
                               [](Object* banner) { return banner->child("card").isActive(); });
  }

  int rewards = 0, closes = 0;
};

TEST_F(HouseAdvertsTest, ARewardedAdvertPaysOnceAfterThreeSecondsAndNothingBefore) {
  // The direct network is asked for its advert beforehand and given a frame; the mediated one is
  // shown without a request from the test.
  AdsMgr::instance->RequestAds(AdsNetwork::Direct, AdsType::RewardVideo, kGeneral);
  player().frame();
  for (AdsNetwork network : {AdsNetwork::Mediated, AdsNetwork::Direct}) {
    // Three seconds is the boundary: 2.8 s pays nothing and 3.0 s pays once. The 0.1 s row comes
    // after a paid one, so watched time carried over from the last advert would show up as a false
    // reward.
    for (auto [watched, paid] : {std::pair{2.8, 0}, {3.0, 1}, {0.1, 0}, {30.0, 1}}) {
      SCOPED_TRACE(fmt::format("{} for {} s", nameOf(network), watched));
      rewards = 0;
      Show(AdsType::RewardVideo, network);
      player().wait(watched);
      ASSERT_EQ(HouseAdverts::Showing(), AdsType::RewardVideo);
      player().click("CloseAdvertButton");
      player().wait(0.1);
      EXPECT_EQ(rewards, paid);
      EXPECT_EQ(HouseAdverts::Showing(), std::nullopt);
    }
  }
}

TEST_F(HouseAdvertsTest, AFullScreenAdvertHoldsTheGameAndItsCloseBringsNoOpenAdvert) {
  player().wait(20);
  Show(AdsType::Interstitial);
  // Taken once the advert is up; two more seconds and a trip out of the game must leave it exactly
  // the same.
  float time = gameTime();
  player().wait(2);
  LeaveAndReturn();
  EXPECT_EQ(gameTime(), time);
  EXPECT_EQ(widgets().touchableAt({5, 5})->name, "FullScreenAdvert");
  EXPECT_EQ(closes, 0);

  ASSERT_TRUE(player().sitThroughAdvert());
  EXPECT_EQ(closes, 1);
  EXPECT_GT(gameTime(), time);
  EXPECT_EQ(HouseAdverts::Showing(), std::nullopt);

  // The same trip with no advert up does bring the open advert, which shows that the interstitial
  // was what held it back before.
  LeaveAndReturn();
  EXPECT_EQ(HouseAdverts::Showing(), AdsType::OpenAd);
  player().sitThroughAdvert();
  EXPECT_FALSE(player().sitThroughAdvert());
}

TEST_F(HouseAdvertsTest, ASecondAdvertNeverOpensOverTheFirstAndStaysReady) {
  player().wait(20);
  Show(AdsType::Interstitial);
  // The refused request is neither queued nor paid when the first advert closes, yet the same kind
  // can be shown straight afterwards.
  Show(AdsType::RewardVideo);
  EXPECT_EQ(HouseAdverts::Showing(), AdsType::Interstitial);
  player().sitThroughAdvert();
  EXPECT_FALSE(application().isSuspended());
  EXPECT_EQ(rewards, 0);

  Show(AdsType::RewardVideo);
  player().sitThroughAdvert();
  EXPECT_EQ(rewards, 1);
}

TEST_F(HouseAdvertsTest, TheBannerKeepsToItsCornerChangesAndStaysHiddenOnceHidden) {
  // A point 20 pixels in from the far corner lies on the card, whose 480 by 90 rectangle ends in
  // that corner.
  Object* card = widgets().touchableAt(screenSize() - 20.f);
  ASSERT_TRUE(card);
  EXPECT_THAT(card->require<Frame>().screenRect().min, IsNear(screenSize() - vec2(480, 90), 0.5));
  std::string title = card->child<Label>("title").text;
  player().wait(31);
  EXPECT_NE(card->child<Label>("title").text, title);

  AdsMgr::instance->HideBanner(AdsNetwork::Mediated, kGeneral);
  // Longer than the 31 s that brought a new title above, so a change of advert would have had time
  // to bring the card back.
  player().wait(61);
  EXPECT_FALSE(card->isActive());
  Show(AdsType::Banner);
  EXPECT_TRUE(card->isActive());
}

TEST_F(HouseAdvertsTest, ADirectBannerIsReplacedByTheNextAndANativeAdvertHasWords) {
  AdsMgr::instance->HideBanner(AdsNetwork::Mediated, kGeneral);
  TorvFramework::BaseAds& direct = AdsMgr::instance->Adapter(AdsNetwork::Direct);
  std::string headline;
  direct.RequestBanner(kGeneral);
  // The second request comes while the first banner stands. One HideBanner below must then leave
  // no card active, so the two may not pile up.
  direct.RequestBanner(kGeneral);
  direct.RequestNativeAd([&](auto advert) { headline = advert->Headline(); });
  player().wait(0.1);
  EXPECT_TRUE(direct.IsBannerLoaded(kGeneral));
  EXPECT_EQ(direct.GetWidthBanner(kGeneral, false), 480);
  EXPECT_TRUE(IsBannerShown());
  EXPECT_NE(headline, "");

  direct.HideBanner(kGeneral);
  EXPECT_FALSE(IsBannerShown());
}

}  // namespace
}  // namespace Vornak::Quenlor
