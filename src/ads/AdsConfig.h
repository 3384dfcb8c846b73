#pragma once

#include <string>

/// The publisher's account values, for whoever puts a real network or attribution service behind
/// the interfaces in ads/services, and the advert delays in seconds.
struct AdsConfig {
  /// Seconds between two interstitials. Nothing reads it: they wait for the remote configuration's
  /// delay instead.
  static constexpr float Interstitial_Delay = 60;
  /// Seconds after a rewarded advert before another may be shown.
  static constexpr float RewardVideo_Delay = 0;
  /// Seconds between two app-open adverts. Nothing reads it.
  static constexpr float OpenAd_Delay = 30;
  /// Seconds from the start before the first interstitial. Nothing reads it.
  static constexpr float CdInterstitial_WhenStart = 30;

  std::string MediationSdkKey;
  std::string DirectAndroidAppID;
  std::string DirectIOSAppID;
  std::string AttributionToken;
};
