/*
 * Drives the advert manager with a scripted clock and scripted services, and checks what it asks
 * of the mediation network and what it reports. TakeCalls, Take and TakeErrors hand over what has
 * gathered since they were last called, so a check sees only the steps just before it; some calls
 * are there only to empty the list.
 */
#include "ads/AdServices.h"
#include "ads/AdsMgr.h"
#include "ads/CheckIpLocation.h"
#include "ads/GDPR.h"
#include "ads/RemoteConfigMgr.h"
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
  // With game time stopped, the wait for the advert must run on unscaled time: nothing by 2.9
  // seconds, a load by 3.1.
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
  // After about 19 seconds it is still too early to show the advert that is ready, so the return
  // only loads. A second later the click uses up one return, the next one shows, and the one after
  // that is too soon again.
  EXPECT_THAT(leaveAndReturn(), ElementsAre("load open"));
  player().wait(1);
  mediation->Raise(AdsType::Banner, {AdEvent::Clicked, "banner"});
  EXPECT_THAT(leaveAndReturn(), IsEmpty());
  EXPECT_THAT(leaveAndReturn(), ElementsAre("show open"));
  EXPECT_THAT(leaveAndReturn(), ElementsAre("load open"));
}

TEST_F(AdsMgrTest, AnUnusableTableIsOneErrorAndThenNoAdverts) {
  // Rows count the header as row 1, so Poster is in row 3. The two Banner rows clash over idIOS
  // only, as the second leaves idAndroid blank.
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
    // Well past the three seconds or so after which a usable table brings a load, so the silence
    // below is not just an early look.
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
  // Gives a delayed start time to show itself; a copy that did start would also have reported
  // OpenGame.
  player().wait(4);
  EXPECT_FALSE(second);
  EXPECT_EQ(AdsMgr::instance, first);
  EXPECT_THAT(reports->Take(), IsEmpty());
}

TEST_F(AdsMgrTest, ASecondCopyOfAServiceBesideItKeepsToTheRuleOfItsClass) {
  struct Case {
    std::string_view component;
    engine::Component* (*instance)();
    bool takesOver, stays;
  };
  const Case cases[] = {
      {"AdServices", []() -> engine::Component* { return &AdServices::Get(); }, false, true},
      {"RemoteConfigMgr", []() -> engine::Component* { return RemoteConfigMgr::instance.get(); },
       false, true},
      {"CheckIpLocation", []() -> engine::Component* { return CheckIpLocation::instance.get(); },
       false, false},
      {"GDPR", []() -> engine::Component* { return GDPR::instance.get(); }, true, true},
  };
  Start();
  for (const Case& c : cases) {
    const engine::Component* first = c.instance();
    ASSERT_TRUE(first) << c.component;
    const engine::Handle second =
        Make(fmt::format(R"({{"components": {{"{}": {{}}}}}})", c.component));
    // Kept as a bare address because the copy may be gone after the frame; it is only compared,
    // never followed.
    const engine::Component* copy = second->components().front().get();
    player().frame();
    EXPECT_EQ(bool(second), c.stays) << c.component;
    EXPECT_EQ(c.instance(), c.takesOver ? copy : first) << c.component;
  }
  EXPECT_THAT(reports->Take(), IsEmpty());
}

}  // namespace
}  // namespace TorvFramework
