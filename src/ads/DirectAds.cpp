#include "ads/DirectAds.h"

#include <utility>

#include "ads/AdsMgr.h"
#include "ads/AnalyticsLogMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/time/Clock.h"

namespace TorvFramework {
namespace {

// The entry of a variant, or an empty one.
template <class Entry>
Entry At(const std::map<AdditionAdsType, Entry>& entries, AdditionAdsType variant) {
  const auto found = entries.find(variant);
  return found == entries.end() ? Entry{} : found->second;
}

bool CanShow(const std::shared_ptr<FullScreenAd>& ad) { return ad && ad->CanShow(); }

void SetVisible(const std::shared_ptr<BannerView>& view, bool visible) {
  if (view) view->SetVisible(visible);
}

std::chrono::sys_seconds Now() {
  return std::chrono::sys_seconds(std::chrono::seconds(engine::gameClock().unixTime()));
}

std::string NewGuid() {
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& c : guid) {
    if (c == 'x') c = "0123456789abcdef"[engine::decorationRng().index(16)];
    if (c == 'y') c = "89ab"[engine::decorationRng().index(4)];
  }
  return guid;
}

}  // namespace

struct DirectAds::FullScreenKind {
  AdsType type;
  void (DirectAds::*request)(AdditionAdsType);
  const char* name;
  const char* emptyLoad;
};

DirectAds::DirectAds(AdsMgr& owner, DirectNetwork& network)
    : BaseAds(owner, AdsNetwork::Direct), sdk(network) {}

void DirectAds::Init() {
  sdk.SetPauseWhileShowing(true);
  sdk.Initialize([] {});
}

void DirectAds::Report(AdsType type, const AdValue& value) const {
  AnalyticsLogMgr::TrackRevenueAttribution(value);
  if (const auto unitId = GetIdAds(type, AdditionAdsType::General)) {
    AnalyticsLogMgr::TrackRevenueAnalytics(value, type, *unitId);
  }
}

// Banners

void DirectAds::RequestBanner(AdditionAdsType variant) {
  ReplaceBanner(AdsType::Banner, variant, bannerView[variant], {});
}

void DirectAds::RequestCollapsibleBanner(AdditionAdsType variant) {
  ReplaceBanner(AdsType::CollapBanner, variant, bannerCollapsibleView[variant],
                {.extras = {{"collapsible", "bottom"}, {"collapsible_request_id", NewGuid()}}});
}

void DirectAds::ReplaceBanner(AdsType type, AdditionAdsType variant, Banner& banner,
                              const AdRequest& request) {
  banner = {};
  const auto unitId = GetIdAds(type, variant);
  if (!unitId) return;
  banner.view = sdk.CreateAdaptiveBanner(*unitId, AdPosition::Bottom);
  banner.view->SetListener(
      [this, type, &banner](const DirectEvent& event) { OnBannerEvent(type, banner, event); });
  banner.view->Load(request);
}

void DirectAds::OnBannerEvent(AdsType type, Banner& banner, const DirectEvent& event) {
  const bool collapsible = type == AdsType::CollapBanner;
  switch (event.kind) {
    case AdEvent::Loaded:
      if (collapsible && !banner.loaded) engine::logInfo("Collapsible banner loaded");
      banner.loaded = true;
      return;
    case AdEvent::Paid:
      return Report(type, event.value);
    case AdEvent::Clicked:
      adsMgr.causeLeaveGame = CauseLeaveGame::ShowAds;
      if (collapsible) engine::logInfo("click collap");
      return;
    case AdEvent::Closed:
      if (collapsible) engine::logInfo("click close collap");
      return;
    default:
      return;
  }
}

void DirectAds::ShowBanner(AdditionAdsType variant) {
  SetVisible(At(bannerView, variant).view, true);
}

void DirectAds::HideBanner(AdditionAdsType variant) {
  SetVisible(At(bannerView, variant).view, false);
}

void DirectAds::ShowCollapBanner(AdditionAdsType variant) {
  SetVisible(At(bannerCollapsibleView, variant).view, true);
}

void DirectAds::HideCollapBanner(AdditionAdsType variant) {
  SetVisible(At(bannerCollapsibleView, variant).view, false);
}

bool DirectAds::IsBannerLoaded(AdditionAdsType variant) const {
  return At(bannerView, variant).loaded;
}

bool DirectAds::IsBannerCollapLoaded(AdditionAdsType variant) const {
  return At(bannerCollapsibleView, variant).loaded;
}

float DirectAds::GetHeightBanner(AdditionAdsType variant, bool collapsible) const {
  const auto view = At(collapsible ? bannerCollapsibleView : bannerView, variant).view;
  return view ? view->HeightInPixels() : -1;
}

float DirectAds::GetWidthBanner(AdditionAdsType variant, bool collapsible) const {
  const auto view = At(collapsible ? bannerCollapsibleView : bannerView, variant).view;
  return view ? view->WidthInPixels() : -1;
}

// Full-screen adverts

void DirectAds::RequestInterstitial(AdditionAdsType variant) {
  static constexpr FullScreenKind kKind{
      AdsType::Interstitial, &DirectAds::RequestInterstitial, "Interstitial ad",
      "Interstitial load event fired with null ad and null error."};
  interstitial.erase(variant);
  LoadFullScreen(kKind, variant, [this, variant](std::shared_ptr<FullScreenAd> ad) {
    if (!ad) {
      return RetryLater(interstitialRetryAttempt,
                        [this, variant] { RequestInterstitial(variant); });
    }
    interstitialRetryAttempt = 0;
    interstitial[variant] = std::move(ad);
  });
}

void DirectAds::RequestRewardvideo(AdditionAdsType variant) {
  static constexpr FullScreenKind kKind{AdsType::RewardVideo, &DirectAds::RequestRewardvideo,
                                        "Rewarded ad",
                                        "Rewarded load event fired with null ad and null error."};
  rewardedAd.erase(variant);
  LoadFullScreen(kKind, variant, [this, variant](std::shared_ptr<FullScreenAd> ad) {
    if (ad) rewardedAd[variant] = std::move(ad);
  });
}

void DirectAds::RequestOpenAd(AdditionAdsType) {
  static constexpr FullScreenKind kKind{
      AdsType::OpenAd, &DirectAds::RequestOpenAd, "App open ad",
      "App open ad load event fired with  null ad and null error."};
  _appOpenAd.reset();
  engine::logInfo("Loading app open ad.");
  LoadFullScreen(kKind, AdditionAdsType::General, [this](std::shared_ptr<FullScreenAd> ad) {
    if (!ad) return;
    _appOpenAd = std::move(ad);
    _expireTime = Now() + TIMEOUT;
  });
}

void DirectAds::LoadFullScreen(const FullScreenKind& kind, AdditionAdsType variant,
                               std::function<void(std::shared_ptr<FullScreenAd>)> onLoaded) {
  const auto unitId = GetIdAds(kind.type, variant);
  if (!unitId) return;
  auto completion = [this, &kind, variant, onLoaded = std::move(onLoaded)](
                        std::shared_ptr<FullScreenAd> ad, const std::string& error) {
    if (!error.empty()) {
      engine::logError("{} failed to load an ad with error : {}", kind.name, error);
      ad.reset();
    } else if (!ad) {
      engine::logError("Unexpected error: {}", kind.emptyLoad);
    } else {
      engine::logInfo("{} loaded with response : {}", kind.name, ad->ResponseInfo());
      ad->SetListener(
          [this, &kind, variant](const auto& event) { OnFullScreenEvent(kind, variant, event); });
    }
    onLoaded(std::move(ad));
  };
  sdk.LoadFullScreen(kind.type, *unitId, {}, std::move(completion));
}

void DirectAds::OnFullScreenEvent(const FullScreenKind& kind, AdditionAdsType variant,
                                  const DirectEvent& event) {
  switch (event.kind) {
    case AdEvent::Paid:
      return Report(kind.type, event.value);
    case AdEvent::Impression:
      return engine::logInfo("{} recorded an impression.", kind.name);
    case AdEvent::Clicked:
      return engine::logInfo("{} was clicked.", kind.name);
    case AdEvent::Opened:
      return engine::logInfo("{} full screen content opened.", kind.name);
    case AdEvent::Closed:
      engine::logInfo("{} full screen content closed.", kind.name);
      return (this->*kind.request)(variant);
    case AdEvent::OpenFailed:
      return engine::logError("{} failed to open full screen content with error : {}", kind.name,
                              event.error);
    default:
      return;
  }
}

void DirectAds::ShowInterstitial(AdditionAdsType variant, Callback onClose) {
  if (!HasInterDelayPassed()) return;
  BaseAds::ShowInterstitial(variant, std::move(onClose));
  if (!IsInterstitialLoaded(variant)) {
    callbackInterstitialClose = nullptr;
    return;
  }
  adsMgr.lastTimeShowInter = engine::gameTime();
  At(interstitial, variant)->Show({});
  adsMgr.causeLeaveGame = CauseLeaveGame::ShowAds;
}

void DirectAds::ShowRewardvideo(AdditionAdsType variant, Callback onReward) {
  BaseAds::ShowRewardvideo(variant, std::move(onReward));
  if (!IsRewardVideoLoaded(variant)) {
    callbackRewardvideoDone = nullptr;
    return engine::logInfo("Rewarded ad is not ready yet");
  }
  At(rewardedAd, variant)->Show(callbackRewardvideoDone);
  adsMgr.causeLeaveGame = CauseLeaveGame::ShowAds;
  adsMgr.lastTimeShowReward = engine::gameTime();
}

void DirectAds::ShowOpenAd(AdditionAdsType) {
  if (!CanShow(_appOpenAd) || Now() >= _expireTime) return;
  adsMgr.causeLeaveGame = CauseLeaveGame::ShowAds;
  _appOpenAd->Show({});
}

bool DirectAds::IsInterstitialLoaded(AdditionAdsType variant) const {
  return CanShow(At(interstitial, variant));
}

bool DirectAds::IsRewardVideoLoaded(AdditionAdsType variant) const {
  return CanShow(At(rewardedAd, variant));
}

bool DirectAds::IsOpenAppLoaded(AdditionAdsType) const { return CanShow(_appOpenAd); }

// Native adverts

void DirectAds::RequestNativeAd(const NativeCallback& onLoaded) {
  engine::logInfo("request native ad");
  const auto unitId = GetIdAds(AdsType::NativeAds, AdditionAdsType::General);
  if (!unitId) return;
  sdk.LoadNative(*unitId, {}, [this, onLoaded](std::shared_ptr<NativeAd> ad, const std::string&) {
    if (!ad) return engine::logInfo("native load failed");
    _nativeAd = std::move(ad);
    engine::logInfo("native load done");
    _nativeAd->SetListener([this](const DirectEvent& event) { OnNativeEvent(event); });
    if (onLoaded) onLoaded(_nativeAd);
  });
}

void DirectAds::OnNativeEvent(const DirectEvent& event) {
  if (event.kind == AdEvent::Paid) {
    engine::logInfo("native ad impression");
    Report(AdsType::NativeAds, event.value);
  } else if (event.kind == AdEvent::Clicked) {
    adsMgr.causeLeaveGame = CauseLeaveGame::ShowAds;
    engine::logInfo("native ad click");
  }
}

}  // namespace TorvFramework
