/*
 * Separates reporting an event from storing it; a parameter's value is text or a double, so whole
 * numbers have to be given as doubles.
 */
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace TorvFramework {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, double> value;
};

/// Receives the game's named events.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void LogEvent(const std::string& name,
                        const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace TorvFramework
