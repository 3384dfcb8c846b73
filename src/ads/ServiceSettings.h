#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "ads/AdsConfig.h"

namespace TorvFramework {

/// The addresses, keys and ids of a deployment; see docs/settings.md. Each is empty unless set, and
/// no request is made to an empty address.
struct ServiceSettings {
  /// How long a server at one of these addresses may take over a whole answer.
  static constexpr std::chrono::seconds kServerTimeout{15};

  /// A missing file is no problem. Whatever is wrong in one is logged as an error, and the
  /// settings that it concerns keep their defaults.
  static ServiceSettings Read(const std::filesystem::path& file);

  /// Whole URLs, or empty when the service has no address.
  std::string CountryLookupUrl() const;
  std::string StorePage() const;

  std::string remoteConfigUrl;
  std::string countryLookupAddress;
  std::string storeAddress;
  std::string applicationId = "com.vornak.quenlor";
  std::string consentTestDeviceId;
  AdsConfig accounts;
};

}  // namespace TorvFramework
