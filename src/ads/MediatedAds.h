#pragma once

#include <optional>
#include <string>

#include "ads/BaseAds.h"
#include "ads/services/MediationNetwork.h"

namespace TorvFramework {

/// The adapter of the mediation network, which serves every advert that the game asks for. It keeps
/// a banner, an interstitial, a rewarded and an app-open advert loaded. Where remote configuration
/// switches a waterfall on, it tries four units of falling price, from Tier4 down to Basic.
class MediatedAds : public BaseAds {
 public:
  MediatedAds(AdsMgr& owner, MediationNetwork& network);

  void Init() override;
  /// Start-up creates no medium rectangle; a screen that wants one calls this first.
  void InitializeMRecAds(AdditionAdsType variant);

  void RequestInterstitial(AdditionAdsType variant) override;
  void RequestRewardvideo(AdditionAdsType variant) override;

  void ShowBanner(AdditionAdsType variant) override;
  void HideBanner(AdditionAdsType variant) override;
  void ShowMRecBanner(AdditionAdsType variant) override;
  void HideMRecBanner(AdditionAdsType variant) override;
  void ShowInterstitial(AdditionAdsType variant, Callback onClose) override;
  void ShowRewardvideo(AdditionAdsType variant, Callback onReward) override;
  void ShowOpenAd(AdditionAdsType variant) override;

  bool IsBannerLoaded(AdditionAdsType) const override { return isBannerRequested; }
  bool IsMRecBannerLoaded(AdditionAdsType) const override { return isMRecLoaded; }
  bool IsInterstitialLoaded(AdditionAdsType variant) const override;
  bool IsRewardVideoLoaded(AdditionAdsType variant) const override;
  bool IsOpenAppLoaded(AdditionAdsType variant) const override;
  float GetHeightBanner(AdditionAdsType variant, bool collapsible) const override;
  bool IsInterstitialCanShow(AdditionAdsType variant) const override;
  bool IsRewardVideoCanShow(AdditionAdsType variant) const override;

 private:
  /// What tells interstitials from rewarded adverts in the steps that they share.
  struct TieredKind;
  static const TieredKind kInterstitial;
  static const TieredKind kRewarded;

  bool DisableBackToBack(const TieredKind& kind);
  void OnInitialized();
  void InitializeInterstitialAds(AdditionAdsType variant);
  void InitializeRewardedAds(AdditionAdsType variant);
  void InitializeOpenAds(AdditionAdsType variant);
  void InitializeBannerAds(AdditionAdsType variant);

  void CreateView(AdsType type, const std::string& unitId, AdPosition position, const char* name,
                  Callback onLoaded);
  void SetViewVisible(AdsType type, AdditionAdsType variant, bool visible);

  void SubscribeTiers(const TieredKind& kind, AdditionAdsType variant,
                      MediationNetwork::Listener onOwnEvent);
  std::optional<AdsTierLevel> FindTier(AdsType type, AdditionAdsType variant,
                                       const std::string& unitId) const;
  void KeepLoaded(const TieredKind& kind, AdditionAdsType variant, AdsTierLevel tier,
                  const MediationEvent& event);
  void Load(const TieredKind& kind, AdditionAdsType variant, AdsTierLevel tier);
  void LoadOpenAd(AdditionAdsType variant);
  std::optional<std::string> ChooseUnit(const TieredKind& kind, AdditionAdsType variant) const;
  bool IsReady(AdsType type, AdditionAdsType variant) const;
  void Show(const std::string& unitId, float& lastTimeShown);

  MediationNetwork& sdk;
  bool isBannerRequested = false;
  bool isMRecLoaded = false;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
};

}  // namespace TorvFramework
