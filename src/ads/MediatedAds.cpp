/*
 * Turns the game's requests into calls on the mediation network and uses the network's events to
 * keep adverts in stock. Init starts the network, and its callback subscribes to events before it
 * loads anything. Interstitials and rewarded adverts then share one path: SubscribeTiers matches
 * an event to a tier, KeepLoaded decides what to load next, and ChooseUnit picks what to show.
 * Banners and medium rectangles share CreateView, while app-open adverts have a shorter path with
 * a single unit. The waterfall switches are read at each use, so the path can change during a
 * session.
 */
#include "ads/MediatedAds.h"

#include <array>
#include <utility>

#include "ads/AdsMgr.h"
#include "ads/AnalyticsLogMgr.h"
#include "ads/RemoteConfigMgr.h"
#include "engine/base/Log.h"
#include "engine/time/Clock.h"

namespace TorvFramework {
namespace {

using enum AdsTierLevel;

// One step of the waterfall, with its spelling in analytics event names and in the log, which
// differ for Basic.
struct Tier {
  AdsTierLevel level;
  const char* inEvents;
  const char* inLog;
};

// From the cheapest up, in the order of the enumeration.
constexpr std::array<Tier, 4> kTiers{
    {{Basic, "Basic", "basic"}, {Tier2, "2", "2"}, {Tier3, "3", "3"}, {Tier4, "4", "4"}}};

// Uses the tier as an index into kTiers, so Tier3 (2) gives entry 1, Tier2. Basic must not be
// passed: 0 - 1 wraps round to a huge index and `at` throws.
AdsTierLevel Below(AdsTierLevel tier) {
  return kTiers.at(static_cast<std::size_t>(tier) - 1).level;
}

// Hands one payment to both analytics and attribution. Callers first check that the event belongs
// to their own unit, so that a payment is not reported by several listeners.
void Report(const char* name, const MediationImpression& impression) {
  engine::logInfo("{} revenue paid", name);
  AnalyticsLogMgr::TrackRevenueAnalytics(impression);
  AnalyticsLogMgr::TrackRevenueAttribution(impression);
}

// Takes a copy, since the callback may ask for another advert and so replace itself.
void Call(const BaseAds::Callback& callback) {
  if (callback) callback();
}

}  // namespace

struct MediatedAds::TieredKind {
  // Not cached, so a remote value that arrives late takes effect at the next load, show or event.
  bool UsesWaterfall() const { return RemoteConfigMgr::GetValueRemoteConfig<bool>(waterfallKey); }
  // Where loading begins again after a unit of `tier` has been used up.
  AdsTierLevel FirstTier(AdsTierLevel tier = Basic) const { return UsesWaterfall() ? Tier4 : tier; }

  AdsType type;
  RemoteConfigKey waterfallKey;
  // A pointer to member, because the kinds are shared constants while the counters belong to the
  // adapter. KeepLoaded can thus count failures separately for each kind.
  int MediatedAds::*retryAttempt;
  const char* name;
  // Goes into the analytics event name as well as the log: an interstitial of Tier2 is reported as
  // "Show Inter Tier 2". Changing it renames the event.
  const char* shortName;
  const char* shortNameWhenShown;
};

const MediatedAds::TieredKind MediatedAds::kInterstitial{
    .type = AdsType::Interstitial,
    .waterfallKey = RemoteConfigKey::UseWaterfallInter,
    .retryAttempt = &MediatedAds::interstitialRetryAttempt,
    .name = "Interstitial",
    .shortName = "Inter",
    .shortNameWhenShown = "Inter",
};

const MediatedAds::TieredKind MediatedAds::kRewarded{
    .type = AdsType::RewardVideo,
    .waterfallKey = RemoteConfigKey::UseWaterfallReward,
    .retryAttempt = &MediatedAds::rewardedRetryAttempt,
    .name = "Rewarded ad",
    .shortName = "Reward",
    .shortNameWhenShown = "Rewared",
};

MediatedAds::MediatedAds(AdsMgr& owner, MediationNetwork& network)
    : BaseAds(owner, AdsNetwork::Mediated), sdk(network) {}

// Where a waterfall is on, all four of its tiers need a unit ID; if one is missing, the network is
// not initialised. The banner flag is set before that check, so IsBannerLoaded tells that Init has
// run and not that a banner has arrived.
void MediatedAds::Init() {
  isBannerRequested = true;
  for (const TieredKind* kind : {&kInterstitial, &kRewarded}) {
    if (kind->UsesWaterfall() && !DisableBackToBack(*kind)) return;
  }
  sdk.Initialize([this] { OnInitialized(); });
}

// Collects the kind's four unit IDs into one comma-separated value, as in "a,b,c,d". Returns false
// at the first missing ID, before any parameter has been set.
bool MediatedAds::DisableBackToBack(const TieredKind& kind) {
  std::string unitIds;
  for (const Tier& tier : kTiers) {
    const auto unitId = GetIdAds(kind.type, AdditionAdsType::General, tier.level);
    if (!unitId) return false;
    unitIds += (unitIds.empty() ? "" : ",") + *unitId;
  }
  sdk.SetParameter("disable_b2b_ad_unit_ids", unitIds);
  return true;
}

// For each type the listener is registered before the first load, so that an early result is not
// missed. Keep each Initialize call ahead of its load.
void MediatedAds::OnInitialized() {
  constexpr auto variant = AdditionAdsType::General;
  engine::logInfo("Mediation SDK initialised");
  InitializeRewardedAds(variant);
  Load(kRewarded, variant, kRewarded.FirstTier());
  InitializeOpenAds(variant);
  LoadOpenAd(variant);
  InitializeBannerAds(variant);
  InitializeInterstitialAds(variant);
  Load(kInterstitial, variant, kInterstitial.FirstTier());
}

// Banners and medium rectangles

void MediatedAds::InitializeBannerAds(AdditionAdsType variant) {
  const auto unitId = GetIdAds(AdsType::Banner, variant);
  if (!unitId) return;
  // The banner shows itself whenever its unit reports a load, so nobody has to call ShowBanner for
  // it to appear at first.
  CreateView(AdsType::Banner, *unitId, AdPosition::TopRight, "Banner ad",
             [this, variant] { ShowBanner(variant); });
  sdk.SetUnitParameter(*unitId, "adaptive_banner", "false");
  sdk.SetViewBackground(*unitId, {0, 0, 0, 0});
}

void MediatedAds::InitializeMRecAds(AdditionAdsType variant) {
  const auto unitId = GetIdAds(AdsType::MRecBanner, variant);
  if (!unitId) return;
  CreateView(AdsType::MRecBanner, *unitId, AdPosition::Centre, "MRec ad", [this, variant] {
    // `exchange` returns the old flag, so only the first load hides the rectangle. Later loads
    // find the flag true and leave the visibility as the screen has set it.
    if (!std::exchange(isMRecLoaded, true)) HideMRecBanner(variant);
  });
}

void MediatedAds::CreateView(AdsType type, const std::string& unitId, AdPosition position,
                             const char* name, Callback onLoaded) {
  // Subscribes before the view is created, so that its first load event finds a listener. The
  // listener hears the events of the whole advert type and drops those of other units. It keeps
  // its own copy of the unit ID, since it outlives this call.
  sdk.Subscribe(type, [this, unitId, name, onLoaded = std::move(onLoaded)](const auto& event) {
    if (event.unitId != unitId) return;
    switch (event.kind) {
      case AdEvent::Loaded:
        engine::logInfo("{} loaded", name);
        return onLoaded();
      case AdEvent::LoadFailed:
        return engine::logInfo("{} failed to load with error code: {}", name, event.errorCode);
      case AdEvent::Clicked:
        adsMgr.causeLeaveGame = CauseLeaveGame::ShowAds;
        return engine::logInfo("{} clicked", name);
      case AdEvent::Paid:
        return Report(name, event.impression);
      default:
        return;
    }
  });
  sdk.CreateView(type, unitId, position);
}

// Does nothing when no unit is configured for the type and variant.
void MediatedAds::SetViewVisible(AdsType type, AdditionAdsType variant, bool visible) {
  if (const auto unitId = GetIdAds(type, variant)) sdk.SetViewVisible(*unitId, visible);
}

void MediatedAds::ShowBanner(AdditionAdsType variant) {
  SetViewVisible(AdsType::Banner, variant, true);
}

void MediatedAds::HideBanner(AdditionAdsType variant) {
  SetViewVisible(AdsType::Banner, variant, false);
}

void MediatedAds::ShowMRecBanner(AdditionAdsType variant) {
  SetViewVisible(AdsType::MRecBanner, variant, true);
}

void MediatedAds::HideMRecBanner(AdditionAdsType variant) {
  SetViewVisible(AdsType::MRecBanner, variant, false);
}

// Gives -1 until Init has run. Otherwise scales the network's height by the screen density: a
// height of 50 on a screen of twice the baseline density becomes 100.
float MediatedAds::GetHeightBanner(AdditionAdsType variant, bool) const {
  if (!IsBannerLoaded(variant)) return -1;
  return sdk.AdaptiveBannerHeight() * AdServices::Get().screenDpi / AdServices::kBaselineDpi;
}

// Interstitials and rewarded adverts

void MediatedAds::InitializeInterstitialAds(AdditionAdsType variant) {
  SubscribeTiers(kInterstitial, variant, [this](const MediationEvent& event) {
    if (event.kind == AdEvent::Closed) Call(callbackInterstitialClose);
  });
}

void MediatedAds::InitializeRewardedAds(AdditionAdsType variant) {
  SubscribeTiers(kRewarded, variant, [this](const MediationEvent& event) {
    switch (event.kind) {
      case AdEvent::OpenFailed:
        return engine::logInfo("Rewarded ad failed to display with error code: {}",
                               event.errorCode);
      case AdEvent::Closed:
        return engine::logInfo("Rewarded ad dismissed");
      case AdEvent::RewardEarned:
        Call(callbackRewardvideoDone);
        return engine::logInfo("Rewarded ad received reward");
      default:
        return;
    }
  });
}

// Listens to all four tiers even while the waterfall is off: the remote switch usually arrives
// after initialisation, and an advert that nobody listens to pays no reward and is never reloaded.
void MediatedAds::SubscribeTiers(const TieredKind& kind, AdditionAdsType variant,
                                 MediationNetwork::Listener onOwnEvent) {
  // The kind's own handler runs before KeepLoaded, so the game's close or reward callback is
  // called before a replacement is requested. `kind` may be held by reference because both kinds
  // are static constants.
  sdk.Subscribe(kind.type,
                [this, &kind, variant, onOwnEvent = std::move(onOwnEvent)](const auto& event) {
                  const auto tier = FindTier(kind.type, variant, event.unitId);
                  if (!tier) return;
                  onOwnEvent(event);
                  KeepLoaded(kind, variant, *tier, event);
                });
}

// Works back from a unit ID to its tier by comparing it with the ID configured for each tier, from
// Basic up. An empty result means that the unit belongs to another variant or is not configured,
// and the caller ignores the event.
std::optional<AdsTierLevel> MediatedAds::FindTier(AdsType type, AdditionAdsType variant,
                                                  const std::string& unitId) const {
  for (const Tier& tier : kTiers) {
    if (adsMgr.FindUnit({adsNetwork, type, variant, tier.level, AdsPlatform::Android}) == unitId) {
      return tier.level;
    }
  }
  return std::nullopt;
}

// Chooses the next load from what happened to a unit. With the waterfall on, a failure at Tier4
// leads at once to Tier3, then Tier2, then Basic; only when Basic fails too does a delayed retry
// begin again at Tier4. With it off, a failed Tier3 is itself retried later, and a closed one is
// loaded again.
void MediatedAds::KeepLoaded(const TieredKind& kind, AdditionAdsType variant, AdsTierLevel tier,
                             const MediationEvent& event) {
  const bool waterfall = kind.UsesWaterfall();
  // This may run long after the event, so it holds values rather than references to locals. The
  // starting tier is fixed now, even if the switch changes before a delayed retry.
  const auto startOver = [this, &kind, variant, first = kind.FirstTier(tier)] {
    Load(kind, variant, first);
  };
  switch (event.kind) {
    case AdEvent::Loaded:
      engine::logInfo("{} loaded", kind.name);
      // Any tier that loads ends the run of failures, so the next failure is counted from zero.
      this->*kind.retryAttempt = 0;
      return;
    case AdEvent::LoadFailed:
      if (waterfall) {
        engine::logInfo("Load Fail {} {}", kind.shortName, engine::nameOf(tier));
        if (tier != Basic) return Load(kind, variant, Below(tier));
      }
      engine::logInfo("{} failed to load with error code: {}", kind.name, event.errorCode);
      return RetryLater(this->*kind.retryAttempt, startOver);
    case AdEvent::OpenFailed:
      if (!waterfall || tier == Basic) startOver();
      return;
    case AdEvent::Closed:
      return startOver();
    case AdEvent::Paid:
      return Report(kind.name, event.impression);
    default:
      return;
  }
}

void MediatedAds::Load(const TieredKind& kind, AdditionAdsType variant, AdsTierLevel tier) {
  const auto unitId = GetIdAds(kind.type, variant, tier);
  if (!unitId) return;
  // The waterfall moves down on a failure by itself, so the network's own retries are turned off
  // for the unit before it is loaded.
  if (kind.UsesWaterfall()) sdk.SetUnitParameter(*unitId, "disable_auto_retries", "true");
  sdk.Load(kind.type, *unitId);
}

void MediatedAds::RequestInterstitial(AdditionAdsType variant) {
  Load(kInterstitial, variant, Basic);
}

void MediatedAds::RequestRewardvideo(AdditionAdsType variant) { Load(kRewarded, variant, Basic); }

// Before the delay has passed, the call returns without handing on `onClose`, which is then not
// called for this attempt.
void MediatedAds::ShowInterstitial(AdditionAdsType variant, Callback onClose) {
  if (!HasInterDelayPassed()) return;
  BaseAds::ShowInterstitial(variant, std::move(onClose));
  if (const auto unitId = ChooseUnit(kInterstitial, variant)) {
    Show(*unitId, adsMgr.lastTimeShowInter);
  }
}

void MediatedAds::ShowRewardvideo(AdditionAdsType variant, Callback onReward) {
  BaseAds::ShowRewardvideo(variant, std::move(onReward));
  if (const auto unitId = ChooseUnit(kRewarded, variant)) Show(*unitId, adsMgr.lastTimeShowReward);
}

// The dearest unit that is ready. A waterfall's choice is reported to analytics.
std::optional<std::string> MediatedAds::ChooseUnit(const TieredKind& kind,
                                                   AdditionAdsType variant) const {
  if (!kind.UsesWaterfall()) {
    return IsReady(kind.type, variant) ? GetIdAds(kind.type, variant) : std::nullopt;
  }
  for (auto tier = kTiers.rbegin(); tier != kTiers.rend(); ++tier) {
    auto unitId = GetIdAds(kind.type, variant, tier->level);
    // A tier without a unit ID ends the search with no result, whereas one that is merely not
    // ready passes the turn to the next cheaper tier. If Tier4 is not ready and Tier3 is, Tier3 is
    // returned.
    if (!unitId) break;
    if (!sdk.IsReady(*unitId)) continue;
    AnalyticsLogMgr::LogEvent(fmt::format("Show {} Tier {}", kind.shortName, tier->inEvents));
    engine::logInfo("Show {} Tier {}", kind.shortNameWhenShown, tier->inLog);
    return unitId;
  }
  return std::nullopt;
}

// `lastTimeShown` refers to the manager's time for this type, which the delay checks read. Both
// marks are set before the network is called, so an event raised during Show already sees them.
void MediatedAds::Show(const std::string& unitId, float& lastTimeShown) {
  adsMgr.causeLeaveGame = CauseLeaveGame::ShowAds;
  lastTimeShown = engine::gameTime();
  sdk.Show(unitId);
}

bool MediatedAds::IsReady(AdsType type, AdditionAdsType variant) const {
  const auto unitId = GetIdAds(type, variant);
  return unitId && sdk.IsReady(*unitId);
}

bool MediatedAds::IsInterstitialLoaded(AdditionAdsType variant) const {
  return IsReady(AdsType::Interstitial, variant);
}

bool MediatedAds::IsRewardVideoLoaded(AdditionAdsType variant) const {
  return IsReady(AdsType::RewardVideo, variant);
}

bool MediatedAds::IsInterstitialCanShow(AdditionAdsType variant) const {
  return HasInterDelayPassed() && IsInterstitialLoaded(variant);
}

// The delay between rewarded adverts is checked only here. ShowRewardvideo does not test it, so
// callers that want the pause must ask first.
bool MediatedAds::IsRewardVideoCanShow(AdditionAdsType variant) const {
  return engine::gameTime() - adsMgr.lastTimeShowReward >= AdsConfig::RewardVideo_Delay &&
         IsRewardVideoLoaded(variant);
}

// App-open adverts

void MediatedAds::InitializeOpenAds(AdditionAdsType variant) {
  // A failed load is not retried here; the next ShowOpenAd that finds nothing ready asks for
  // another.
  sdk.Subscribe(AdsType::OpenAd, [this, variant](const MediationEvent& event) {
    if (event.kind == AdEvent::Closed) LoadOpenAd(variant);
    if (event.kind == AdEvent::Paid && event.unitId == GetIdAds(AdsType::OpenAd, variant)) {
      Report("Open ad", event.impression);
    }
  });
}

void MediatedAds::LoadOpenAd(AdditionAdsType variant) {
  if (const auto unitId = GetIdAds(AdsType::OpenAd, variant)) sdk.Load(AdsType::OpenAd, *unitId);
}

void MediatedAds::ShowOpenAd(AdditionAdsType variant) {
  const auto unitId = GetIdAds(AdsType::OpenAd, variant);
  if (!unitId) return;
  const auto delay = RemoteConfigMgr::GetValueRemoteConfig<double>(RemoteConfigKey::OpenAdsDelay);
  // The delay is inclusive: with a delay of 20 and the last advert at 100, a call at 115 only
  // requests a load, while one at 120 may show.
  if (sdk.IsReady(*unitId) && delay <= engine::gameTime() - adsMgr.lastTimeShowOpenAd) {
    Show(*unitId, adsMgr.lastTimeShowOpenAd);
  } else {
    LoadOpenAd(variant);
  }
}

bool MediatedAds::IsOpenAppLoaded(AdditionAdsType variant) const {
  return IsReady(AdsType::OpenAd, variant);
}

}  // namespace TorvFramework
