#pragma once

#include <string>

#include "ads/AdsTypes.h"
#include "ads/services/DirectNetwork.h"
#include "ads/services/MediationNetwork.h"

namespace TorvFramework {

/// Sends named events to analytics, and each paid impression to analytics and to attribution.
/// Revenue is not reported for a player in China; named events are.
class AnalyticsLogMgr {
 public:
  static void LogEvent(const std::string& name);

  static void TrackRevenueAnalytics(const MediationImpression& impression);
  static void TrackRevenueAnalytics(const AdValue& value, AdsType type, const std::string& unitId);
  static void TrackRevenueAttribution(const MediationImpression& impression);
  static void TrackRevenueAttribution(const AdValue& value);
};

}  // namespace TorvFramework
