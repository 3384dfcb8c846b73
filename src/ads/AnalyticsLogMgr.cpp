#include "ads/AnalyticsLogMgr.h"

#include <exception>

#include "ads/AdServices.h"
#include "ads/CheckIpLocation.h"
#include "engine/base/Log.h"

namespace TorvFramework {
namespace {

constexpr char kMediationPlatform[] = "House mediation";
constexpr char kMediationSource[] = "house_mediation_sdk";
constexpr char kDirectPlatform[] = "House direct SDK";
constexpr char kDirectNetwork[] = "House direct";
constexpr char kDirectSource[] = "house_direct_sdk";
constexpr char kConfirmation[] = "Mediated revenue reported";
constexpr char kMediationCurrency[] = "USD";

double InWholeUnits(const AdValue& value) {
  return static_cast<float>(value.micros) / 1'000'000.0f;
}

void LogImpression(const std::string& platform, const std::string& source, const std::string& unit,
                   const std::string& format, double value, const std::string& currency) {
  AdServices::Get().analytics->LogEvent("ad_impression", {{"ad_platform", platform},
                                                          {"ad_source", source},
                                                          {"ad_unit_name", unit},
                                                          {"ad_format", format},
                                                          {"value", value},
                                                          {"currency", currency}});
}

}  // namespace

void AnalyticsLogMgr::LogEvent(const std::string& name) {
  AdServices::Get().analytics->LogEvent(name, {});
}

void AnalyticsLogMgr::TrackRevenueAnalytics(const MediationImpression& impression) {
  if (CheckIpLocation::IsChinaCountry()) return;
  LogImpression(kMediationPlatform, impression.networkName, impression.unitId, impression.format,
                impression.revenue, kMediationCurrency);
  engine::logInfo(kConfirmation);
}

void AnalyticsLogMgr::TrackRevenueAnalytics(const AdValue& value, AdsType type,
                                            const std::string& unitId) {
  if (CheckIpLocation::IsChinaCountry()) return;
  try {
    LogImpression(kDirectPlatform, kDirectNetwork, unitId, std::string(engine::nameOf(type)),
                  InWholeUnits(value), value.currencyCode);
  } catch (const std::exception&) {
    // A lost report is not worth interrupting the advert for.
  }
}

void AnalyticsLogMgr::TrackRevenueAttribution(const MediationImpression& impression) {
  if (CheckIpLocation::IsChinaCountry()) return;
  AdServices::Get().attribution->TrackAdRevenue({.source = kMediationSource,
                                                 .revenue = impression.revenue,
                                                 .currency = kMediationCurrency,
                                                 .network = impression.networkName,
                                                 .unit = impression.unitId,
                                                 .placement = impression.placement});
  engine::logInfo(kConfirmation);
}

void AnalyticsLogMgr::TrackRevenueAttribution(const AdValue& value) {
  if (CheckIpLocation::IsChinaCountry()) return;
  AdServices::Get().attribution->TrackAdRevenue(
      {.source = kDirectSource, .revenue = InWholeUnits(value), .currency = value.currencyCode});
}

}  // namespace TorvFramework
