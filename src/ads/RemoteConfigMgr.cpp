/*
 * Supplies the game's remote settings with defaults and replaces them with fetched values once a
 * fetch succeeds. The table below is the one source of the names and defaults, and FetchComplete
 * is the step that puts fetched values into force.
 */
#include "ads/RemoteConfigMgr.h"

namespace TorvFramework {

REGISTER_COMPONENT(RemoteConfigMgr);

const std::map<RemoteConfigKey, RemoteConfigService::NamedValue>
    RemoteConfigMgr::dictKeysRemoteConfig{
        {RemoteConfigKey::InterDelay, {"inter_delay", 20}},
        {RemoteConfigKey::OpenAdsDelay, {"OpenAdsDelay", 20}},
        {RemoteConfigKey::CollapsibleDelay, {"CollapsibleDelay", 0}},
        {RemoteConfigKey::IsOffAds, {"IsOffAds", false}},
        {RemoteConfigKey::TimeRefreshNativeAds, {"TimeRefreshNativeAds", 30}},
        {RemoteConfigKey::IsOffNativeAds, {"IsOffNativeAds", false}},
        {RemoteConfigKey::UseWaterfallInter, {"UseWaterfallInter", false}},
        {RemoteConfigKey::UseWaterfallReward, {"UseWaterfallReward", false}},
    };

void RemoteConfigMgr::onCreate() { claimPlace(); }

// Passes on only the names and values, since the enumeration keys mean nothing to the service.
void RemoteConfigMgr::LoadDefaultConfig() {
  std::vector<RemoteConfigService::NamedValue> defaults;
  defaults.reserve(dictKeysRemoteConfig.size());
  for (const auto& [key, entry] : dictKeysRemoteConfig) defaults.push_back(entry);
  Service().SetDefaults(defaults);
}

void RemoteConfigMgr::FetchDataAsync() { Service().Fetch(std::chrono::seconds(0), FetchComplete); }

void RemoteConfigMgr::FetchComplete() {
  // After a failed fetch nothing is activated, so the values already in force stay.
  if (Service().LastFetchStatus() == FetchStatus::Success) Service().Activate();
}

}  // namespace TorvFramework
