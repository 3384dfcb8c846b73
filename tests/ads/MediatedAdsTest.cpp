/*
 * Checks how AdsMgr and the mediated adapter drive a mediation network that only records calls. A
 * test sets remote values and ready units, raises events as the network would, and compares the
 * calls, reports and callbacks that follow. With a waterfall on, a kind has four units and loading
 * starts at tier 4 and falls towards tier 1; with it off, only tier 1 is used. The parameterised
 * tests run the same rules for interstitials and rewarded videos.
 */
#include "ads/MediatedAds.h"
#include "ads/ScriptedServices.h"
#include "engine/storage/Preferences.h"

namespace TorvFramework {
namespace {

using namespace testing;
using enum AdEvent;

class MediatedAdsTest : public ScriptedAdsTest {
 protected:
  // Returns the calls recorded since the last take, so a test should empty the list first if
  // earlier calls would confuse the result.
  Lines Show(AdsType type) {
    Ads().ShowAds(
        AdsNetwork::Mediated, type, kGeneral, [this] { ++rewards; }, [this] { ++closes; });
    return mediation->TakeCalls();
  }

  int rewards = 0, closes = 0;
};

TEST_F(MediatedAdsTest, StartsEachKindInOrderAndAWaterfallFromItsTop) {
  // Set before Create so that the first load is already affected: interstitials begin at i4, while
  // rewarded videos, whose waterfall is off, begin at r1.
  remote["UseWaterfallInter"] = true;
  Create();
  player().frame();
  mediation->finishInitializing();
  EXPECT_THAT(mediation->TakeCalls(),
              ElementsAre("disable_b2b_ad_unit_ids=i1,i2,i3,i4", "initialize", "load r1",
                          "load open", "create top right banner", "banner adaptive_banner=false",
                          "banner alpha=0", "i4 disable_auto_retries=true", "load i4"));
}

TEST_F(MediatedAdsTest, InterstitialsComeAtMostOnceInTwentySecondsAndOnlyWhenReady) {
  Start();
  mediation->ready = {"i1"};
  // Start has used about 4 s, so this makes 19.8 s, just short of the 20 s gap that holds from the
  // start of the game too. The next 0.3 s passes it.
  player().wait(15.8);
  EXPECT_THAT(Show(AdsType::Interstitial), IsEmpty());
  player().wait(0.3);
  EXPECT_THAT(Show(AdsType::Interstitial), ElementsAre("show i1"));
  EXPECT_EQ(Ads().causeLeaveGame, CauseLeaveGame::ShowAds);

  // A request that the gate refuses must not take the place of the one that is showing.
  Ads().ShowAds(AdsNetwork::Mediated, AdsType::Interstitial, kGeneral);
  // The refused request came without callbacks. Had it replaced the first one, this close would
  // not be counted.
  mediation->Raise(AdsType::Interstitial, {Closed, "i1"});
  EXPECT_EQ(closes, 1);
  EXPECT_THAT(mediation->TakeCalls(), ElementsAre("load i1"));

  player().wait(19.9);
  EXPECT_THAT(Show(AdsType::Interstitial), IsEmpty());
  player().wait(0.2);
  // With the waterfall off only i1 counts, so a ready i4 is passed over. That failed request
  // doesn't restart the gap either, as i1 shows at once.
  mediation->ready = {"i4"};
  EXPECT_THAT(Show(AdsType::Interstitial), IsEmpty());
  mediation->ready = {"i1"};
  EXPECT_THAT(Show(AdsType::Interstitial), ElementsAre("show i1"));
  EXPECT_THAT(reports->Take(), IsEmpty());
}

TEST_F(MediatedAdsTest, ARewardedRequestWithNothingReadyLeavesNoTrace) {
  Start();
  EXPECT_THAT(Show(AdsType::RewardVideo), IsEmpty());
  EXPECT_EQ(Ads().causeLeaveGame, CauseLeaveGame::None);
  EXPECT_EQ(Ads().lastTimeShowReward, 0);
}

TEST_F(MediatedAdsTest, AWaterfallSwitchedOnAfterStartStillPaysAndReloads) {
  Start();
  remote["UseWaterfallReward"] = true;
  mediation->ready = {"r4"};
  EXPECT_THAT(Show(AdsType::RewardVideo), ElementsAre("show r4"));
  // A reward for a unit that isn't on show pays nothing; only the r4 event does.
  mediation->Raise(AdsType::RewardVideo, {RewardEarned, "someone else's"});
  mediation->Raise(AdsType::RewardVideo, {RewardEarned, "r4"});
  mediation->Raise(AdsType::RewardVideo, {Closed, "r4"});
  EXPECT_EQ(rewards, 1);
  EXPECT_THAT(mediation->TakeCalls(), Contains("load r4"));
}

TEST_F(MediatedAdsTest, AMissingTierIsAnErrorThatStopsOnlyTheStepThatNeedsIt) {
  // Has to be set before Start, which writes it out. Tiers 2 and 3 of the rewarded video are left
  // out, so the step down from r4 finds no unit, while start-up needs only r1.
  table =
      "adsNetwork,adsType,adsTier,idAndroid\n1,Banner,,b\n1,OpenAd,,o\n1,RewardVideo,,r1\n"
      "1,Interstitial,,i1\n1,RewardVideo,Tier4,r4";
  Start();
  remote["UseWaterfallReward"] = true;
  mediation->Raise(AdsType::RewardVideo, {LoadFailed, "r4"});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("RewardVideo General Tier3")));
  EXPECT_THAT(mediation->TakeCalls(), IsEmpty());
}

TEST_F(MediatedAdsTest, ABannerShowsAtEveryLoadAndARectangleHidesAtItsFirst) {
  Start();
  // Hiding doesn't last past the next load: the Loaded event shows the banner again. The rectangle
  // is hidden at its first load, and its second one adds no call.
  Ads().HideBanner(AdsNetwork::Mediated, kGeneral);
  mediation->Raise(AdsType::Banner, {Loaded, "banner"});
  dynamic_cast<MediatedAds&>(Ads().Adapter(AdsNetwork::Mediated)).InitializeMRecAds(kGeneral);
  EXPECT_FALSE(Ads().CheckAdsLoaded(AdsNetwork::Mediated, AdsType::MRecBanner, kGeneral));
  mediation->Raise(AdsType::MRecBanner, {Loaded, "mrec"});
  mediation->Raise(AdsType::MRecBanner, {Loaded, "mrec"});
  EXPECT_TRUE(Ads().CheckAdsLoaded(AdsNetwork::Mediated, AdsType::MRecBanner, kGeneral));
  EXPECT_THAT(mediation->TakeCalls(),
              ElementsAre("hide banner", "show banner", "create mrec", "hide mrec"));
}

TEST_F(MediatedAdsTest, EveryKindReportsItsRevenueExceptInChina) {
  Start();
  const std::pair<AdsType, std::string> units[] = {{AdsType::Banner, "banner"},
                                                   {AdsType::Interstitial, "i1"},
                                                   {AdsType::RewardVideo, "r1"},
                                                   {AdsType::OpenAd, "open"}};
  for (const auto& [type, unit] : units) {
    // The last group holds unit, format, network, placement and revenue, in that order, as the
    // expected lines show.
    const MediationEvent paid{Paid, unit, "", {"u", "form", "net", "place", 0.25}};
    // Set back in each round, because the round before left the flag at 1. The event is raised
    // once under each value, and the two expected lines both come from the first.
    engine::preferences().setInt("ipcountrycn", 0);
    mediation->Raise(type, paid);
    engine::preferences().setInt("ipcountrycn", 1);
    mediation->Raise(type, paid);
    EXPECT_THAT(reports->Take(),
                ElementsAre("ad_impression ad_platform=House mediation ad_source=net "
                            "ad_unit_name=u ad_format=form value=0.25 currency=USD",
                            "house_mediation_sdk 0.25 USD net u place"))
        << unit;
  }
}

struct TieredKind {
  AdsType type;
  std::string remoteKey, unit, eventWord;
};

void PrintTo(const TieredKind& kind, std::ostream* out) { *out << engine::nameOf(kind.type); }

class Waterfall : public MediatedAdsTest, public WithParamInterface<TieredKind> {
 protected:
  // Starts with every waterfall off, so Switch acts on a game that is already running.
  Waterfall() { Start(); }

  void Switch(bool on) { remote[GetParam().remoteKey] = on; }
  static std::string Unit(int tier) { return GetParam().unit + std::to_string(tier); }

  /// The tier, 1 to 4, that has been asked to load since the last call; 0 for none.
  int TakeLoad() {
    Lines loads = mediation->TakeCalls();
    std::erase_if(loads, [](const std::string& call) { return !call.starts_with("load"); });
    // More than one load, or one for another kind, fails here; the number returned then means
    // little.
    EXPECT_THAT(loads, AnyOf(IsEmpty(), ElementsAre(StartsWith("load " + GetParam().unit))));
    // The tier is the last character, so "load i3" gives 3. This works only while unit ids end in
    // a single digit.
    return loads.empty() ? 0 : loads.back().back() - '0';
  }

  int LoadAfter(AdEvent event, int tier) {
    mediation->Raise(GetParam().type, {event, Unit(tier)});
    return TakeLoad();
  }

  // Brackets the delay by a tenth of a second on each side: for 8 s, nothing at 7.9 s and the load
  // at 8.1 s.
  void ExpectRetry(double delay, int tier) {
    player().wait(delay - 0.1);
    EXPECT_EQ(TakeLoad(), 0) << "before " << delay << " s";
    player().wait(0.2);
    EXPECT_EQ(TakeLoad(), tier) << "after " << delay << " s";
  }
};

INSTANTIATE_TEST_SUITE_P(
    MediatedAds, Waterfall,
    Values(TieredKind{AdsType::Interstitial, "UseWaterfallInter", "i", "Inter"},
           TieredKind{AdsType::RewardVideo, "UseWaterfallReward", "r", "Reward"}));

TEST_P(Waterfall, FailuresFallThroughTheTiersAndRetryEverLaterUntilOneLoads) {
  Switch(true);
  // The wait doubles after each complete pass through the tiers and stays at 64 s. Within a pass
  // the next tier loads at once, and the failure of tier 1 loads nothing, so LoadAfter gives 0.
  for (const double delay : {2, 4, 8, 16, 32, 64, 64}) {
    for (int tier = 4; tier >= 1; --tier) EXPECT_EQ(LoadAfter(LoadFailed, tier), tier - 1);
    ExpectRetry(delay, 4);
  }
  // One successful load at any point resets the wait, so the next failure is retried after 2 s
  // instead of 64. With the waterfall off the retry goes to tier 1.
  LoadAfter(Loaded, 3);
  Switch(false);
  EXPECT_EQ(LoadAfter(LoadFailed, 1), 0);
  ExpectRetry(2, 1);
}

TEST_P(Waterfall, AnAdvertThatIsUsedUpIsReplaced) {
  // A replacement starts from the top tier, so closing tier 2 loads 4. If tier 3 fails to open
  // nothing is loaded, while a failure of tier 1 starts again at 4.
  const struct {
    bool waterfall;
    AdEvent event;
    int tier, loads;
  } cases[] = {
      {false, Closed, 1, 1},    {false, OpenFailed, 1, 1}, {true, Closed, 2, 4},
      {true, OpenFailed, 1, 4}, {true, OpenFailed, 3, 0},  {true, Opened, 4, 0},
  };
  for (const auto& [waterfall, event, tier, loads] : cases) {
    Switch(waterfall);
    EXPECT_EQ(LoadAfter(event, tier), loads) << "event " << int(event) << " of tier " << tier;
  }
}

TEST_P(Waterfall, ShowsTheDearestTierThatIsReadyAndSaysWhich) {
  Switch(true);
  // Without this the 20 s gap would refuse the interstitials that are shown here one after
  // another.
  remote["inter_delay"] = 0;
  EXPECT_THAT(Show(GetParam().type), IsEmpty());
  for (const auto& [tier, name] : {std::pair{1, "Basic"}, {2, "2"}, {3, "3"}, {4, "4"}}) {
    // Lower tiers stay ready as higher ones join: with 1, 2 and 3 ready, 3 is shown.
    mediation->ready.insert(Unit(tier));
    EXPECT_THAT(Show(GetParam().type), ElementsAre("show " + Unit(tier)));
    EXPECT_THAT(reports->Take(), ElementsAre("Show " + GetParam().eventWord + " Tier " + name));
  }
}

}  // namespace
}  // namespace TorvFramework
