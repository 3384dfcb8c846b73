/*
 * Reads the advert unit table into a map, builds one adapter per network, and routes show, hide,
 * request and status calls to the adapter of the network named. Creation loads the table, makes
 * the adapters and then starts two routines: one initialises the networks once there is a
 * connection, the other shows an app-open advert after a delay. Coming back to the application can
 * show another.
 */
#include "ads/AdsMgr.h"

#include <utility>

#include "ads/AdServices.h"
#include "ads/AnalyticsLogMgr.h"
#include "ads/CSVSerializer.h"
#include "ads/DirectAds.h"
#include "ads/MediatedAds.h"
#include "ads/RemoteConfigMgr.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/time/Clock.h"

using namespace TorvFramework;

REGISTER_COMPONENT(AdsMgr);

namespace {

constexpr char kUnitTable[] = "dataConfigAds";
/// Real seconds from start-up to the app-open advert.
constexpr float kFirstOpenAdDelay = 3;
constexpr float kShortestStay = 0.5f;  // A return sooner than this is a part of starting up.

// Each row yields up to two units, one per platform; a row with an Android id and a blank iOS id
// adds only the Android one. A table without a single id is an error, like a malformed one.
std::map<AdsMgr::UnitKey, std::string> ReadUnits(std::string_view text) {
  using Error = CSVSerializer::Error;
  std::map<AdsMgr::UnitKey, std::string> units;
  for (const auto& row : CSVSerializer::Deserialize<AdsMgr::DataConfigAds>(text)) {
    const auto add = [&](AdsPlatform platform, const std::string& id) {
      const AdsMgr::UnitKey key{row.adsNetwork, row.adsType, row.additionType, row.adsTier,
                                platform};
      // A repeated key throws even when both ids are equal. The failed emplace leaves the first id
      // in place, so the message can quote both.
      if (id.empty() || units.emplace(key, id).second) return;
      throw Error(fmt::format("\"{}\" and \"{}\" are the same unit", units.at(key), id));
    };
    add(AdsPlatform::Android, row.idAndroid);
    add(AdsPlatform::IOS, row.idIOS);
  }
  if (units.empty()) throw Error("it names no unit");
  return units;
}

}  // namespace

void AdsMgr::onCreate() {
  if (!admitted()) return;
  timeEnterGame = engine::gameTime();
  AnalyticsLogMgr::LogEvent("OpenGame");
  // Both routines below go through the adapters, so these are made first, whether or not the table
  // could be read.
  CreateAdapters(LoadDataAds());
  start(ieCheckInitAds());
  start(ieShowFirstOpenAd(kFirstOpenAdDelay));
  takePlace();
}

bool AdsMgr::LoadDataAds() {
  try {
    const auto text = engine::resources().findText(kUnitTable);
    if (!text) throw CSVSerializer::Error("it is not among the assets");
    // Assigned only once the whole table has been read, so an error halfway leaves no partial set
    // of units.
    idConfigAds = ReadUnits(*text);
    return true;
  } catch (const CSVSerializer::Error& error) {
    engine::logError("{}: {}; there will be no adverts", kUnitTable, error.what());
    return false;
  }
}

void AdsMgr::CreateAdapters(bool haveUnits) {
  if (!haveUnits) {
    // Both networks still get an adapter, a plain BaseAds, so later calls need no check for a
    // failed table.
    for (const AdsNetwork network : {AdsNetwork::Mediated, AdsNetwork::Direct}) {
      dictAdsNetwork[network] = std::make_shared<BaseAds>(*this, network);
    }
    return;
  }
  // The services are dereferenced here, so AdServices must have been created before this
  // component.
  const AdServices& services = AdServices::Get();
  dictAdsNetwork[AdsNetwork::Mediated] = std::make_shared<MediatedAds>(*this, *services.mediation);
  dictAdsNetwork[AdsNetwork::Direct] = std::make_shared<DirectAds>(*this, *services.direct);
}

engine::Routine AdsMgr::ieCheckInitAds() {
  co_await engine::nextFrame();
  // While offline, the connection is checked again every second frame, and neither the
  // configuration nor the networks are started.
  while (!AdServices::Get().isNetworkReachable()) {
    co_await engine::nextFrame();
    co_await engine::nextFrame();
  }
  if (auto* remoteConfig = object().get<RemoteConfigMgr>()) {
    remoteConfig->LoadDefaultConfig();
    remoteConfig->UpdateConfig();
  }
  InitAds(AdsNetwork::Mediated);
  InitAds(AdsNetwork::Direct);
}

engine::Routine AdsMgr::ieShowFirstOpenAd(float realDelay) {
  co_await engine::realSeconds(realDelay);
  ShowAds(AdsNetwork::Mediated, AdsType::OpenAd, AdditionAdsType::General);
}

void AdsMgr::onApplicationPause(bool paused) {
  if (paused) return;
  // With no recorded cause for leaving, a return 0.6 s of game time after creation shows an
  // advert, and one at 0.4 s does not. A recorded cause suppresses the advert for one return only,
  // since it is cleared below either way.
  if (causeLeaveGame == CauseLeaveGame::None &&
      engine::gameTime() - timeEnterGame > kShortestStay) {
    ShowAds(AdsNetwork::Mediated, AdsType::OpenAd, AdditionAdsType::General);
  }
  causeLeaveGame = CauseLeaveGame::None;
}

// Only a rewarded video receives `onReward`, and only an interstitial `onClose`; for other types
// the callbacks are dropped uncalled.
void AdsMgr::ShowAds(AdsNetwork network, AdsType type, AdditionAdsType variant, Callback onReward,
                     Callback onClose) {
  BaseAds& adapter = Adapter(network);
  switch (type) {
    case AdsType::Banner:
      return adapter.ShowBanner(variant);
    case AdsType::Interstitial:
      return adapter.ShowInterstitial(variant, std::move(onClose));
    case AdsType::RewardVideo:
      return adapter.ShowRewardvideo(variant, std::move(onReward));
    case AdsType::OpenAd:
      return adapter.ShowOpenAd(variant);
    case AdsType::MRecBanner:
      return adapter.ShowMRecBanner(variant);
    default:
      return;
  }
}

void AdsMgr::HideBanner(AdsNetwork network, AdditionAdsType variant) {
  Adapter(network).HideBanner(variant);
}

void AdsMgr::HideMREc(AdsNetwork network, AdditionAdsType variant) {
  Adapter(network).HideMRecBanner(variant);
}

void AdsMgr::RequestAds(AdsNetwork network, AdsType type, AdditionAdsType variant) {
  BaseAds& adapter = Adapter(network);
  switch (type) {
    case AdsType::Banner:
      return adapter.RequestBanner(variant);
    case AdsType::Interstitial:
      return adapter.RequestInterstitial(variant);
    case AdsType::RewardVideo:
      return adapter.RequestRewardvideo(variant);
    default:
      return;
  }
}

bool AdsMgr::CheckAdsLoaded(AdsNetwork network, AdsType type, AdditionAdsType variant) const {
  const BaseAds& adapter = Adapter(network);
  switch (type) {
    case AdsType::Banner:
      return adapter.IsBannerLoaded(variant);
    case AdsType::Interstitial:
      return adapter.IsInterstitialLoaded(variant);
    case AdsType::RewardVideo:
      return adapter.IsRewardVideoLoaded(variant);
    case AdsType::OpenAd:
      return adapter.IsOpenAppLoaded(variant);
    case AdsType::MRecBanner:
      return adapter.IsMRecBannerLoaded(variant);
    default:
      return false;
  }
}

void AdsMgr::InitAds(AdsNetwork network) { Adapter(network).Init(); }

// The whole key must match, tier and platform included; there is no fallback to a neighbouring
// unit.
std::optional<std::string> AdsMgr::FindUnit(const UnitKey& key) const {
  const auto unit = idConfigAds.find(key);
  if (unit == idConfigAds.end()) return std::nullopt;
  return unit->second;
}

engine::TaskHandle AdsMgr::DelayAction(float delay, Callback action) {
  return start(ieDelayAction(delay, std::move(action)));
}

// The action is taken by value, so the suspended routine owns it after the caller has returned.
engine::Routine AdsMgr::ieDelayAction(float delay, Callback action) {
  co_await engine::seconds(delay);
  action();
}
