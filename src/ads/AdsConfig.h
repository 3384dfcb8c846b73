#pragma once

#include <string>

/// The publisher's account values, for whoever puts a real network or attribution service behind
/// the interfaces in ads/services, and the advert delays in seconds.
struct AdsConfig {
  static constexpr float Interstitial_Delay = 60;
  static constexpr float RewardVideo_Delay = 0;
  static constexpr float OpenAd_Delay = 30;
  static constexpr float CdInterstitial_WhenStart = 30;

  std::string MediationSdkKey;
  std::string DirectAndroidAppID;
  std::string DirectIOSAppID;
  std::string AttributionToken;
};
