/*
 * Runs the adapter for direct adverts against a scripted network that records what is loaded and
 * lets a test decide when and how a load ends. A test asks the Adapter for an advert, answers
 * through complete or Deliver, then plays the advert's own events through the listener it was
 * given. The scripted clock measures retries, the wait before an interstitial and an advert's
 * lifetime.
 */
#include "ads/DirectAds.h"
#include "ads/ScriptedServices.h"

namespace TorvFramework {
namespace {

using namespace testing;

template <class Interface>
struct Scripted : Interface {
  void SetListener(DirectAd::Listener given) override { listener = std::move(given); }
  DirectAd::Listener listener;
};

struct ScriptedBanner : Scripted<BannerView> {
  void Load(const AdRequest& given) override { request = given; }
  void SetVisible(bool given) override { visible = given; }
  float WidthInPixels() const override { return 320; }
  float HeightInPixels() const override { return 50; }
  AdRequest request;
  bool visible = false;
};

struct ScriptedFullScreen : Scripted<FullScreenAd> {
  bool CanShow() const override { return !shown; }
  void Show(std::function<void()>) override { shown = true; }
  std::string ResponseInfo() const override { return ""; }
  bool shown = false;
};

struct ScriptedDirect : DirectNetwork {
  void SetPauseWhileShowing(bool) override {}
  void Initialize(std::function<void()>) override {}
  std::shared_ptr<BannerView> CreateAdaptiveBanner(const std::string&, AdPosition) override {
    auto made = std::make_shared<ScriptedBanner>();
    // Held weakly, so the test can see when the adapter lets the banner go.
    banner = made;
    return made;
  }
  void LoadFullScreen(AdsType, const std::string& unit, const AdRequest&,
                      Completion<FullScreenAd> completion) override {
    loads.push_back(unit);
    complete = std::move(completion);
  }
  void LoadNative(const std::string&, const AdRequest&, Completion<NativeAd>) override {}

  Lines TakeLoads() { return std::exchange(loads, {}); }
  // The completion is kept, not used up, so a test can answer the same request more than once.
  std::shared_ptr<ScriptedFullScreen> Deliver() const {
    auto advert = std::make_shared<ScriptedFullScreen>();
    complete(advert, "");
    return advert;
  }

  Lines loads;
  Completion<FullScreenAd> complete;
  std::weak_ptr<ScriptedBanner> banner;
};

class DirectAdsTest : public ScriptedAdsTest {
 protected:
  DirectAdsTest() {
    // Must come before Start, so that the scripted network is in place by then. It already exists,
    // since member initializers run before the constructor body.
    direct = network;
    Start();
  }
  static BaseAds& Adapter() { return Ads().Adapter(AdsNetwork::Direct); }

  std::shared_ptr<ScriptedDirect> network = std::make_shared<ScriptedDirect>();
};

TEST_F(DirectAdsTest, OnlyInterstitialsAreRetried) {
  Adapter().RequestRewardvideo(kGeneral);
  network->complete(nullptr, "no fill");
  Adapter().RequestOpenAd(kGeneral);
  // Neither an advert nor an error, which is reported with a message of its own.
  network->complete(nullptr, "");
  EXPECT_THAT(
      TakeErrors(),
      ElementsAre("Rewarded ad failed to load an ad with error : no fill",
                  "Unexpected error: App open ad load event fired with  null ad and null error."));
  Adapter().RequestInterstitial(kGeneral);
  EXPECT_THAT(network->TakeLoads(), ElementsAre("dReward", "dOpen", "dInter"));

  // The wait doubles with each failure, 2, 4, 8, and the delivery after the third retry brings it
  // back to 2. Each is checked 0.1 seconds to either side. The reward and open adverts failed
  // earlier, and would appear among these loads if they were retried.
  for (const double delay : {2, 4, 8, 2}) {
    network->complete(nullptr, "no fill");
    player().wait(delay - 0.1);
    EXPECT_THAT(network->TakeLoads(), IsEmpty()) << delay;
    player().wait(0.2);
    EXPECT_THAT(network->TakeLoads(), ElementsAre("dInter")) << delay;
    if (delay == 8) network->Deliver();
  }
  EXPECT_THAT(TakeErrors(), SizeIs(4));
}

TEST_F(DirectAdsTest, AnInterstitialWaitsForTheGateReportsItsRevenueAndIsReplaced) {
  Adapter().RequestInterstitial(kGeneral);
  const auto advert = network->Deliver();
  Adapter().ShowInterstitial(kGeneral, {});
  EXPECT_FALSE(advert->shown);
  player().wait(16.1);
  Adapter().ShowInterstitial(kGeneral, {});
  EXPECT_TRUE(advert->shown);
  EXPECT_EQ(Ads().lastTimeShowInter, engine::gameTime());
  EXPECT_EQ(Ads().causeLeaveGame, CauseLeaveGame::ShowAds);

  // The amount is in millionths: 1'234'567 is 1.234567 EUR. The extra digits in the reports are
  // that value held as a float and printed as a double.
  advert->listener({AdEvent::Paid, "", {1'234'567, "EUR"}});
  advert->listener({AdEvent::Closed});
  EXPECT_THAT(reports->Take(),
              ElementsAre("house_direct_sdk 1.2345670461654663 EUR - - -",
                          "ad_impression ad_platform=House direct SDK ad_source=House direct "
                          "ad_unit_name=dInter ad_format=Interstitial value=1.2345670461654663 "
                          "currency=EUR"));
  // One load is the request and the other the replacement after Closed; the refused show asked for
  // none.
  EXPECT_THAT(network->TakeLoads(), ElementsAre("dInter", "dInter"));
}

TEST_F(DirectAdsTest, AnOpenAdvertIsGoodForFourHours) {
  // At exactly four hours the advert is already too old.
  for (const auto& [minutes, shown] : {std::pair{239, true}, {240, false}}) {
    Adapter().RequestOpenAd(kGeneral);
    const auto advert = network->Deliver();
    // Quarter seconds are exact in binary, so 240 * 60 * 4 frames make 14400 seconds with no
    // rounding to blur the limit.
    for (int frame = 0; frame < minutes * 60 * 4; ++frame) player().engine().frame(0.25);
    Adapter().ShowOpenAd(kGeneral);
    EXPECT_EQ(advert->shown, shown) << minutes;
  }
}

TEST_F(DirectAdsTest, ANewBannerDestroysTheOldAndCanBeShownBeforeItHasLoaded) {
  EXPECT_EQ(Adapter().GetHeightBanner(kGeneral, true), -1);
  Adapter().RequestCollapsibleBanner(kGeneral);
  // A weak pointer, and the locks below last one statement, so the test does not itself keep the
  // first banner alive.
  const auto first = network->banner;
  // Copied now, because the first banner and its request are gone by the time the two are
  // compared.
  const auto firstExtras = first.lock()->request.extras;
  first.lock()->listener({AdEvent::Loaded});
  EXPECT_TRUE(Adapter().IsBannerCollapLoaded(kGeneral));
  EXPECT_FALSE(Adapter().IsBannerLoaded(kGeneral));

  Adapter().RequestCollapsibleBanner(kGeneral);
  Adapter().ShowCollapBanner(kGeneral);
  EXPECT_TRUE(first.expired());
  // The Loaded event of the first banner does not carry over to the second, which is visible but
  // still loading.
  EXPECT_FALSE(Adapter().IsBannerCollapLoaded(kGeneral));
  const auto second = network->banner.lock();
  EXPECT_TRUE(second->visible);
  // The collapsible entry is the same in both, so it is the request id that must be new each time.
  EXPECT_NE(second->request.extras, firstExtras);
  EXPECT_THAT(second->request.extras,
              ElementsAre(Pair("collapsible", "bottom"),
                          Pair("collapsible_request_id",
                               MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"))));
}

}  // namespace
}  // namespace TorvFramework
