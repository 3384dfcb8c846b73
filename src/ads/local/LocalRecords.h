#pragma once

#include <filesystem>
#include <string_view>

#include "ads/local/JsonLinesLog.h"
#include "ads/services/AnalyticsService.h"
#include "ads/services/AttributionService.h"

namespace TorvFramework {

/// Analytics and attribution as two bounded files in the data folder, kept unless the player has
/// declined.
class LocalRecords : public AnalyticsService, public AttributionService {
 public:
  /// The preference that holds the player's answer: 1 to keep the records, 0 not to.
  static constexpr std::string_view kConsentKey = "consent";

  explicit LocalRecords(const std::filesystem::path& dataFolder);

  void LogEvent(const std::string& name,
                const std::vector<AnalyticsParameter>& parameters) override;
  void TrackAdRevenue(const AdRevenue& revenue) override;

  bool HasAnswer() const;
  /// Declining erases what has been recorded.
  void SetAnswer(bool accepted);

 private:
  void Record(const JsonLinesLog& log, const nlohmann::ordered_json& fields);

  JsonLinesLog events;
  JsonLinesLog revenues;
  bool reportedFailure = false;
};

}  // namespace TorvFramework
