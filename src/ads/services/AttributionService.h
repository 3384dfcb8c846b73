/*
 * Defines the report of an advert's earnings and the interface that takes it; network, unit and
 * placement may be absent, and the amount is in the currency named beside it.
 */
#pragma once

#include <optional>
#include <string>

namespace TorvFramework {

struct AdRevenue {
  std::string source;
  double revenue = 0;
  std::string currency;
  std::optional<std::string> network = {};
  std::optional<std::string> unit = {};
  std::optional<std::string> placement = {};
};

/// Receives what each advert impression earned.
class AttributionService {
 public:
  virtual ~AttributionService() = default;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace TorvFramework
