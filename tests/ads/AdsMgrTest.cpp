#include "ads/AdsMgr.h"
#include "ads/ScriptedServices.h"
#include "engine/Application.h"

namespace TorvFramework {
namespace {

using namespace testing;
using AdsMgrTest = ScriptedAdsTest;

TEST_F(AdsMgrTest, StartsTheNetworksOnlyOnceOnlineButAsksForAnOpenAdvertRegardless) {
  online = false;
  Create();
  EXPECT_THAT(reports->Take(), ElementsAre("OpenGame"));
  engine::gameClock().timeScale = 0;
  player().wait(2.9);
  EXPECT_THAT(mediation->TakeCalls(), IsEmpty());
  player().wait(0.2);
  EXPECT_THAT(mediation->TakeCalls(), ElementsAre("load open"));

  online = true;
  player().wait(1);
  EXPECT_THAT(mediation->TakeCalls(), ElementsAre("initialize"));
}

TEST_F(AdsMgrTest, AReturnBringsAnOpenAdvertUnlessItIsTooSoonOrAnAdvertWasTheCause) {
  const auto leaveAndReturn = [this] {
    engine::application().suspend();
    player().frame();
    engine::application().resume();
    player().frame();
    return mediation->TakeCalls();
  };
  mediation->ready = {"open"};
  Create();
  player().frame();
  mediation->finishInitializing();
  mediation->TakeCalls();
  EXPECT_THAT(leaveAndReturn(), IsEmpty());

  player().wait(19);
  mediation->TakeCalls();
  EXPECT_THAT(leaveAndReturn(), ElementsAre("load open"));
  player().wait(1);
  mediation->Raise(AdsType::Banner, {AdEvent::Clicked, "banner"});
  EXPECT_THAT(leaveAndReturn(), IsEmpty());
  EXPECT_THAT(leaveAndReturn(), ElementsAre("show open"));
  EXPECT_THAT(leaveAndReturn(), ElementsAre("load open"));
}

TEST_F(AdsMgrTest, AnUnusableTableIsOneErrorAndThenNoAdverts) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "no header"},
      {"not a\ntable", "names no unit"},
      {"adsType,idAndroid\nBanner,a\nPoster,b", "row 3: \"Poster\""},
      {"adsType,idAndroid,idIOS\nBanner,a,x\nBanner,,y", "\"x\" and \"y\""},
      {"adsType,idAndroid\nBanner,a\nRewardVideo,\"b\nInterstitial,c", "line 3: the quoted cell"},
  };
  for (const auto& [text, complaint] : cases) {
    table = text;
    Create();
    player().wait(21);
    for (const auto& [type, name] : engine::membersOf<AdsType>()) {
      Ads().ShowAds(AdsNetwork::Mediated, type, kGeneral);
      EXPECT_FALSE(Ads().CheckAdsLoaded(AdsNetwork::Mediated, type, kGeneral)) << name;
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("dataConfigAds"), HasSubstr(complaint))));
    EXPECT_THAT(mediation->TakeCalls(), IsEmpty());
  }
}

TEST_F(AdsMgrTest, ASecondCopyRemovesItselfWithoutTouchingAnything) {
  Start();
  const engine::Handle first = Ads();
  const engine::Handle second = Make(R"({"components": {"AdsMgr": {}}})");
  player().wait(4);
  EXPECT_FALSE(second);
  EXPECT_EQ(AdsMgr::instance, first);
  EXPECT_THAT(reports->Take(), IsEmpty());
}

}  // namespace
}  // namespace TorvFramework
