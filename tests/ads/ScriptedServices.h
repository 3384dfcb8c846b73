#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdServices.h"
#include "ads/AdsMgr.h"
#include "ads/local/HttpRemoteConfig.h"
#include "support/GameTest.h"

namespace TorvFramework {

using Lines = std::vector<std::string>;

/// Writes down what it is asked to do, and raises only the events that a test tells it to.
class ScriptedMediation : public MediationNetwork {
 public:
  void SetParameter(const std::string& key, const std::string& value) override {
    calls.push_back(key + "=" + value);
  }
  void SetUnitParameter(const std::string& unit, const std::string& key,
                        const std::string& value) override {
    calls.push_back(unit + " " + key + "=" + value);
  }
  void Initialize(std::function<void()> onInitialized) override {
    calls.emplace_back("initialize");
    // Kept rather than called, so a test decides when initialization ends and can look at what
    // happens before.
    finishInitializing = std::move(onInitialized);
  }
  void Subscribe(AdsType type, Listener listener) override { listeners.emplace(type, listener); }
  void CreateView(AdsType, const std::string& unit, AdPosition position) override {
    calls.push_back((position == AdPosition::TopRight ? "create top right " : "create ") + unit);
  }
  void SetViewBackground(const std::string& unit, engine::Color color) override {
    calls.push_back(fmt::format("{} alpha={}", unit, color.a));
  }
  void SetViewVisible(const std::string& unit, bool visible) override {
    calls.push_back((visible ? "show " : "hide ") + unit);
  }
  float AdaptiveBannerHeight() const override { return 50; }
  void Load(AdsType, const std::string& unit) override { calls.push_back("load " + unit); }
  bool IsReady(const std::string& unit) const override { return ready.contains(unit); }
  void Show(const std::string& unit) override { calls.push_back("show " + unit); }

  void Raise(AdsType type, const MediationEvent& event) const {
    // Calls the listeners on the spot, so everything they do directly is on record when Raise
    // returns. A type without listeners is passed over silently.
    for (auto [it, end] = listeners.equal_range(type); it != end; ++it) it->second(event);
  }
  // Leaves an empty list behind, which makes each comparison start from nothing.
  Lines TakeCalls() { return std::exchange(calls, {}); }

  std::set<std::string> ready;
  std::function<void()> finishInitializing;

 private:
  Lines calls;
  std::multimap<AdsType, Listener> listeners;
};

/// Analytics events and attribution records in one list, in the order that they came.
struct ScriptedReports : AnalyticsService, AttributionService {
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& all) override {
    // The reference stays good because nothing else is added to the list while the parameters are
    // joined on.
    std::string& line = lines.emplace_back(name);
    for (const AnalyticsParameter& parameter : all) {
      std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); },
                 parameter.value);
    }
  }
  void TrackAdRevenue(const AdRevenue& r) override {
    // A dash marks a value that was not given, so the later fields keep their places in the line.
    lines.push_back(fmt::format("{} {} {} {} {} {}", r.source, r.revenue, r.currency,
                                r.network.value_or("-"), r.unit.value_or("-"),
                                r.placement.value_or("-")));
  }
  Lines Take() { return std::exchange(lines, {}); }

  Lines lines;
};

/// The advert components alone, over scripted services and a table of short unit ids.
class ScriptedAdsTest : public Vornak::Quenlor::GameTest {
 protected:
  static constexpr auto kGeneral = AdditionAdsType::General;

  // An empty scene keeps the advert components out until Create adds them with the scripted
  // services.
  ScriptedAdsTest() { WriteAsset("Scene.json", "{}"); }

  void Create() {
    // Must be written before the restart, so that the new run finds this table.
    WriteAsset("dataConfigAds.csv", table);
    Restart();
    const auto& source = engine::resources().requireTemplate("Scene/AdServices");
    // The callback fills in the services on the new object itself, so the shared template is left
    // unchanged.
    engine::scene().instantiate(source, nullptr, [this](engine::Object& object) {
      auto& services = object.require<AdServices>();
      services.mediation = mediation;
      services.direct = direct;
      services.consent = consent;
      services.analytics = reports;
      // The same object as for analytics, which is what keeps the order between the two kinds of
      // report.
      services.attribution = reports;
      // Holds a reference to the map, not a copy, so a value that a test changes later counts from
      // the next read without another Create.
      services.remoteConfig = std::make_shared<RemoteValues>(services, remote);
      services.isNetworkReachable = [this] { return online; };
    });
  }

  /// Past start-up and the first app-open request, with nothing on record.
  void Start() {
    Create();
    player().frame();
    // Valid only after a frame, in which the components have started and handed over their
    // callback.
    mediation->finishInitializing();
    player().wait(4);
    // Both lists are emptied after the wait, so calls made by the first app-open request are
    // dropped too.
    mediation->TakeCalls();
    reports->Take();
  }

  static AdsMgr& Ads() { return *AdsMgr::instance; }

  // Tiers are written from 0 while the unit ids count from 1, so tier 3 is i4 or r4, the top of
  // its waterfall.
  std::string table =
      "adsNetwork,adsType,adsTier,idAndroid\n"
      "Mediated,Banner,,banner\nMediated,MRecBanner,,mrec\nMediated,OpenAd,,open\n"
      "Mediated,Interstitial,0,i1\nMediated,Interstitial,1,i2\n"
      "Mediated,Interstitial,2,i3\nMediated,Interstitial,3,i4\n"
      "Mediated,RewardVideo,0,r1\nMediated,RewardVideo,1,r2\n"
      "Mediated,RewardVideo,2,r3\nMediated,RewardVideo,3,r4\n"
      "Direct,Banner,,dBanner\nDirect,CollapBanner,,dCollap\nDirect,Interstitial,,dInter\n"
      "Direct,RewardVideo,,dReward\nDirect,OpenAd,,dOpen\n";
  bool online = true;
  /// Holds over the defaults.
  std::map<std::string, double> remote;
  std::shared_ptr<ScriptedMediation> mediation = std::make_shared<ScriptedMediation>();
  std::shared_ptr<ScriptedReports> reports = std::make_shared<ScriptedReports>();
  // This and the consent service stay null unless a test sets them before Create.
  std::shared_ptr<DirectNetwork> direct;
  std::shared_ptr<ConsentService> consent;

 private:
  struct RemoteValues : HttpRemoteConfig {
    RemoteValues(engine::Component& owner, const std::map<std::string, double>& chosen)
        : HttpRemoteConfig(owner, ""), overrides(chosen) {}
    double GetDouble(const std::string& name) const override {
      // Flags are looked up here as numbers too, true being kept as 1. A name without an entry
      // falls through to the built-in default.
      return overrides.contains(name) ? overrides.at(name) : HttpRemoteConfig::GetDouble(name);
    }
    const std::map<std::string, double>& overrides;
  };
};

}  // namespace TorvFramework
