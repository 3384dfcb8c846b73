#pragma once

#include <functional>

#include "ads/AdsMgr.h"

namespace Vornak::Quenlor::Adverts {

// The screens ask for every advert from the mediation network, for the general placement.

inline void ShowInterstitial() {
  AdsMgr::instance->ShowAds(AdsNetwork::Mediated, AdsType::Interstitial, AdditionAdsType::General);
}

/// `onReward` runs in a later frame, and only if the advert was watched to the end.
inline void ShowRewarded(std::function<void()> onReward) {
  AdsMgr::instance->ShowAds(AdsNetwork::Mediated, AdsType::RewardVideo, AdditionAdsType::General,
                            std::move(onReward));
}

inline void ShowBanner() {
  AdsMgr::instance->ShowAds(AdsNetwork::Mediated, AdsType::Banner, AdditionAdsType::General);
}

inline void HideBanner() {
  AdsMgr::instance->HideBanner(AdsNetwork::Mediated, AdditionAdsType::General);
}

}  // namespace Vornak::Quenlor::Adverts
