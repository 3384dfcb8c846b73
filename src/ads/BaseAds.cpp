#include "ads/BaseAds.h"

#include <algorithm>
#include <utility>

#include "ads/AdsMgr.h"
#include "ads/RemoteConfigMgr.h"
#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/time/Clock.h"

namespace TorvFramework {
namespace {

/// The banner's height, a share of the screen's.
constexpr float kBannerShareOfHeight = 0.06f;
/// A failed load is tried again after 2, 4, 8, ... seconds, and never more than 2 to this power.
constexpr int kMaxRetryExponent = 6;

}  // namespace

void BaseAds::ShowInterstitial(AdditionAdsType, Callback onClose) {
  callbackInterstitialClose = std::move(onClose);
}

void BaseAds::ShowRewardvideo(AdditionAdsType, Callback onReward) {
  callbackRewardvideoDone = std::move(onReward);
}

float BaseAds::GetHeightBanner(AdditionAdsType, bool) const {
  return kBannerShareOfHeight * engine::screenSize().y;
}

std::optional<std::string> BaseAds::GetIdAds(AdsType type, AdditionAdsType variant,
                                             AdsTierLevel tier) const {
  auto id = adsMgr.FindUnit({adsNetwork, type, variant, tier, AdsPlatform::Android});
  if (!id) {
    engine::logError("dataConfigAds has no unit for {} {} {} {}", engine::nameOf(adsNetwork),
                     engine::nameOf(type), engine::nameOf(variant), engine::nameOf(tier));
  }
  return id;
}

bool BaseAds::HasInterDelayPassed() const {
  return RemoteConfigMgr::GetValueRemoteConfig<double>(RemoteConfigKey::InterDelay) <=
         engine::gameTime() - adsMgr.lastTimeShowInter;
}

void BaseAds::RetryLater(int& attempt, Callback load) const {
  const int delay = 1 << std::min(++attempt, kMaxRetryExponent);
  adsMgr.DelayAction(static_cast<float>(delay), std::move(load));
}

}  // namespace TorvFramework
