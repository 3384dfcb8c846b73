#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/AdsTypes.h"

class AdsMgr;

namespace TorvFramework {

class NativeAd;

/// The adapter between the advert facade and one network. By itself it serves no adverts.
class BaseAds {
 public:
  using Callback = std::function<void()>;
  using NativeCallback = std::function<void(std::shared_ptr<NativeAd>)>;

  BaseAds(AdsMgr& owner, AdsNetwork network) : adsMgr(owner), adsNetwork(network) {}
  BaseAds(const BaseAds&) = delete;
  BaseAds& operator=(const BaseAds&) = delete;
  virtual ~BaseAds() = default;

  virtual void Init() {}

  virtual void RequestBanner(AdditionAdsType) {}
  virtual void RequestMRecBanner(AdditionAdsType) {}
  virtual void RequestCollapsibleBanner(AdditionAdsType) {}
  virtual void RequestInterstitial(AdditionAdsType) {}
  virtual void RequestRewardvideo(AdditionAdsType) {}
  virtual void RequestOpenAd(AdditionAdsType) {}
  virtual void RequestNativeAd(const NativeCallback& /*onLoaded*/) {}

  virtual void ShowBanner(AdditionAdsType) {}
  virtual void HideBanner(AdditionAdsType) {}
  virtual void ShowCollapBanner(AdditionAdsType) {}
  virtual void HideCollapBanner(AdditionAdsType) {}
  virtual void ShowMRecBanner(AdditionAdsType) {}
  virtual void HideMRecBanner(AdditionAdsType) {}
  virtual void ShowInterstitial(AdditionAdsType, Callback onClose);
  virtual void ShowRewardvideo(AdditionAdsType, Callback onReward);
  virtual void ShowOpenAd(AdditionAdsType) {}

  virtual bool IsBannerLoaded(AdditionAdsType) const { return false; }
  virtual bool IsBannerCollapLoaded(AdditionAdsType) const { return false; }
  virtual bool IsMRecBannerLoaded(AdditionAdsType) const { return false; }
  virtual bool IsInterstitialLoaded(AdditionAdsType) const { return false; }
  virtual bool IsRewardVideoLoaded(AdditionAdsType) const { return false; }
  virtual bool IsOpenAppLoaded(AdditionAdsType) const { return false; }

  /// In pixels; -1 when there is no banner to measure.
  virtual float GetHeightBanner(AdditionAdsType, bool collapsible) const;
  virtual float GetWidthBanner(AdditionAdsType, bool /*collapsible*/) const { return -1; }

  virtual bool IsInterstitialCanShow(AdditionAdsType) const { return false; }
  virtual bool IsRewardVideoCanShow(AdditionAdsType) const { return false; }

  /// A unit that the table lacks is logged as an error.
  std::optional<std::string> GetIdAds(AdsType type, AdditionAdsType variant,
                                      AdsTierLevel tier = AdsTierLevel::Basic) const;

 protected:
  bool HasInterDelayPassed() const;
  /// Counts the attempt and calls `load` after 2, 4, 8, 16, 32, 64, 64... seconds of game time.
  void RetryLater(int& attempt, Callback load) const;

  AdsMgr& adsMgr;
  const AdsNetwork adsNetwork;
  Callback callbackRewardvideoDone;
  Callback callbackInterstitialClose;
};

}  // namespace TorvFramework
