#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "ads/AdsConfig.h"
#include "ads/AdsTypes.h"
#include "ads/BaseAds.h"
#include "engine/scene/OneInScene.h"

/// The one place where the game asks for adverts. It reads the table of advert units, starts the
/// two networks once the machine is online, hands each request to the adapter of the network that
/// it names, and asks for an app-open advert after start and whenever the player comes back.
/// A second copy destroys itself before touching anything.
class AdsMgr : public engine::OneInScene<AdsMgr, engine::SecondCopy::destroysItself> {
 public:
  using Callback = TorvFramework::BaseAds::Callback;
  using UnitKey = std::tuple<AdsNetwork, AdsType, AdditionAdsType, AdsTierLevel, AdsPlatform>;

  /// A row of "dataConfigAds".
  struct DataConfigAds {
    AdsNetwork adsNetwork{};
    AdsTierLevel adsTier{};
    AdditionAdsType additionType{};
    AdsType adsType{};
    std::string idAndroid;
    std::string idIOS;

    void VisitFields(auto visit) {
      visit("adsNetwork", adsNetwork);
      visit("adsTier", adsTier);
      visit("additionType", additionType);
      visit("adsType", adsType);
      visit("idAndroid", idAndroid);
      visit("idIOS", idIOS);
    }
  };

  /// Shows nothing if no advert is ready or it is too soon for one. The callbacks run in a later
  /// frame, if at all: `onReward` for a rewarded advert, `onClose` for an interstitial.
  void ShowAds(AdsNetwork network, AdsType type, AdditionAdsType variant, Callback onReward = {},
               Callback onClose = {});
  void HideBanner(AdsNetwork network, AdditionAdsType variant);
  void HideMREc(AdsNetwork network, AdditionAdsType variant);
  void RequestAds(AdsNetwork network, AdsType type, AdditionAdsType variant);
  bool CheckAdsLoaded(AdsNetwork network, AdsType type, AdditionAdsType variant) const;
  /// Banners refresh by themselves, so this has nothing to do.
  void ReloadBanner(AdsNetwork, AdditionAdsType) {}
  void InitAds(AdsNetwork network);

  float GetInterDelay() const { return AdsConfig::Interstitial_Delay; }
  float GetRewardVideoDelay() const { return AdsConfig::RewardVideo_Delay; }
  float GetOpenAdDelay() const { return AdsConfig::OpenAd_Delay; }

  /// For the kinds of advert that the requests above do not cover.
  TorvFramework::BaseAds& Adapter(AdsNetwork network) const { return *dictAdsNetwork.at(network); }

  // For the adapters.

  std::optional<std::string> FindUnit(const UnitKey& key) const;
  /// `delay` is seconds of game time.
  engine::TaskHandle DelayAction(float delay, Callback action);

  /// Anything but `None` spares the player the app-open advert of the next return.
  CauseLeaveGame causeLeaveGame = CauseLeaveGame::None;
  /// In game time.
  float lastTimeShowInter = 0, lastTimeShowReward = 0, lastTimeShowOpenAd = 0;

  void onCreate() override;
  void onApplicationPause(bool paused) override;

 private:
  /// False, with one error logged, if the table cannot be used.
  bool LoadDataAds();
  void CreateAdapters(bool haveUnits);
  engine::Routine ieCheckInitAds();
  engine::Routine ieShowFirstOpenAd(float realDelay);
  engine::Routine ieDelayAction(float delay, Callback action);

  std::map<UnitKey, std::string> idConfigAds;
  std::map<AdsNetwork, std::shared_ptr<TorvFramework::BaseAds>> dictAdsNetwork;
  float timeEnterGame = 0;
};
