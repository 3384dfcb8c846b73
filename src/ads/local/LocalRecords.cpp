/*
 * Turns analytics events and advert revenue into JSON records and appends them to one file for
 * each kind. Both kinds pass through Record, which reads the player's stored answer every time, so
 * a refusal takes effect from the next call. Refusing also erases both files.
 */
#include "ads/local/LocalRecords.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"

namespace TorvFramework {

using nlohmann::ordered_json;

LocalRecords::LocalRecords(const std::filesystem::path& dataFolder)
    : events(dataFolder / "analytics.jsonl"), revenues(dataFolder / "attribution.jsonl") {}

void LocalRecords::LogEvent(const std::string& name,
                            const std::vector<AnalyticsParameter>& parameters) {
  ordered_json fields{{"event", name}};
  for (const AnalyticsParameter& parameter : parameters) {
    // The "parameters" object comes into being with the first parameter, so an event without any
    // has no such key.
    std::visit([&](const auto& value) { fields["parameters"][parameter.name] = value; },
               parameter.value);
  }
  Record(events, fields);
}

void LocalRecords::TrackAdRevenue(const AdRevenue& revenue) {
  ordered_json fields{
      {"source", revenue.source}, {"revenue", revenue.revenue}, {"currency", revenue.currency}};
  if (revenue.network) fields["network"] = *revenue.network;
  if (revenue.unit) fields["unit"] = *revenue.unit;
  if (revenue.placement) fields["placement"] = *revenue.placement;
  Record(revenues, fields);
}

bool LocalRecords::HasAnswer() const { return engine::preferences().has(kConsentKey); }

void LocalRecords::SetAnswer(bool accepted) {
  engine::preferences().setInt(kConsentKey, accepted ? 1 : 0);
  if (accepted) return;
  events.Erase();
  revenues.Erase();
}

void LocalRecords::Record(const JsonLinesLog& log, const ordered_json& fields) {
  // No answer yet counts as permission; only a stored 0 stops the record.
  if (HasAnswer() && engine::preferences().getInt(kConsentKey) == 0) return;
  ordered_json record{{"time", engine::gameClock().unixTime()}};
  record.update(fields);
  // The exchange runs only after a failed append, so the first failure is logged and later ones
  // stay silent.
  if (!log.Append(record) && !std::exchange(reportedFailure, true)) {
    engine::logInfo("The play log cannot be written to the data folder");
  }
}

}  // namespace TorvFramework
