#pragma once

#include <concepts>
#include <map>
#include <string>

#include "ads/AdServices.h"
#include "engine/scene/OneInScene.h"

namespace TorvFramework {

enum class RemoteConfigKey {
  InterDelay,
  OpenAdsDelay,
  CollapsibleDelay,
  IsOffAds,
  TimeRefreshNativeAds,
  IsOffNativeAds,
  UseWaterfallInter,
  UseWaterfallReward,
};

/// The values that a server may change, with their defaults. They are fetched once a run and read
/// anew at each decision.
/// A second copy stays, without effect.
class RemoteConfigMgr
    : public engine::OneInScene<RemoteConfigMgr, engine::SecondCopy::standsAside> {
 public:
  void LoadDefaultConfig();
  void UpdateConfig() { FetchDataAsync(); }

  /// A type that is not a truth value, a number or a text reads as its default.
  template <class T>
  static T GetValueRemoteConfig(RemoteConfigKey key) {
    const RemoteConfigService& service = Service();
    const std::string& name = dictKeysRemoteConfig.at(key).first;
    if constexpr (std::same_as<T, bool>) {
      return service.GetBool(name);
    } else if constexpr (std::integral<T>) {
      return static_cast<T>(service.GetInteger(name));
    } else if constexpr (std::floating_point<T>) {
      return static_cast<T>(service.GetDouble(name));
    } else if constexpr (std::same_as<T, std::string>) {
      return service.GetText(name);
    } else {
      return T{};
    }
  }

  void onCreate() override;

 private:
  static RemoteConfigService& Service() { return *AdServices::Get().remoteConfig; }
  static void FetchDataAsync();
  static void FetchComplete();

  /// The remote name and the default of each key.
  static const std::map<RemoteConfigKey, RemoteConfigService::NamedValue> dictKeysRemoteConfig;
};

}  // namespace TorvFramework
