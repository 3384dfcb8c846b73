#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "ads/BaseAds.h"
#include "ads/services/DirectNetwork.h"

namespace TorvFramework {

/// The adapter of the second network, which is used without mediation and has no tiers. It loads
/// nothing until it is asked to; from then on a full-screen advert is replaced each time it closes.
class DirectAds : public BaseAds {
 public:
  /// How long a loaded app-open advert may be shown, by the wall clock.
  static constexpr std::chrono::hours TIMEOUT{4};

  DirectAds(AdsMgr& owner, DirectNetwork& network);

  void Init() override;

  void RequestBanner(AdditionAdsType variant) override;
  void RequestCollapsibleBanner(AdditionAdsType variant) override;
  void RequestInterstitial(AdditionAdsType variant) override;
  void RequestRewardvideo(AdditionAdsType variant) override;
  void RequestOpenAd(AdditionAdsType variant) override;
  void RequestNativeAd(const NativeCallback& onLoaded) override;

  void ShowBanner(AdditionAdsType variant) override;
  void HideBanner(AdditionAdsType variant) override;
  void ShowCollapBanner(AdditionAdsType variant) override;
  void HideCollapBanner(AdditionAdsType variant) override;
  void ShowInterstitial(AdditionAdsType variant, Callback onClose) override;
  void ShowRewardvideo(AdditionAdsType variant, Callback onReward) override;
  void ShowOpenAd(AdditionAdsType variant) override;

  bool IsBannerLoaded(AdditionAdsType variant) const override;
  bool IsBannerCollapLoaded(AdditionAdsType variant) const override;
  bool IsInterstitialLoaded(AdditionAdsType variant) const override;
  bool IsRewardVideoLoaded(AdditionAdsType variant) const override;
  bool IsOpenAppLoaded(AdditionAdsType variant) const override;
  float GetHeightBanner(AdditionAdsType variant, bool collapsible) const override;
  float GetWidthBanner(AdditionAdsType variant, bool collapsible) const override;

 private:
  struct Banner {
    std::shared_ptr<BannerView> view;
    bool loaded = false;
  };
  using Banners = std::map<AdditionAdsType, Banner>;
  using FullScreenAds = std::map<AdditionAdsType, std::shared_ptr<FullScreenAd>>;
  /// What tells interstitial, rewarded and app-open adverts apart in the steps that they share.
  struct FullScreenKind;

  void ReplaceBanner(AdsType type, AdditionAdsType variant, Banner& banner,
                     const AdRequest& request);
  void OnBannerEvent(AdsType type, Banner& banner, const DirectEvent& event);
  /// `onLoaded` receives null when the load has failed.
  void LoadFullScreen(const FullScreenKind& kind, AdditionAdsType variant,
                      std::function<void(std::shared_ptr<FullScreenAd>)> onLoaded);
  void OnFullScreenEvent(const FullScreenKind& kind, AdditionAdsType variant,
                         const DirectEvent& event);
  void OnNativeEvent(const DirectEvent& event);
  void Report(AdsType type, const AdValue& value) const;

  DirectNetwork& sdk;
  Banners bannerView;
  Banners bannerCollapsibleView;
  FullScreenAds interstitial;
  FullScreenAds rewardedAd;
  std::shared_ptr<FullScreenAd> _appOpenAd;
  std::chrono::sys_seconds _expireTime;
  std::shared_ptr<NativeAd> _nativeAd;
  int interstitialRetryAttempt = 0;
};

}  // namespace TorvFramework
