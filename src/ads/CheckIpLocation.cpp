#include "ads/CheckIpLocation.h"

#include <nlohmann/json.hpp>

#include "ads/AdServices.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"

using TorvFramework::AdServices;

REGISTER_COMPONENT(CheckIpLocation);

namespace {

constexpr char kChinaKey[] = "ipcountrycn";
/// Seconds of game time before a failed look-up is tried again.
constexpr float kRetryDelay = 120;

}  // namespace

bool CheckIpLocation::IsChinaCountry() { return engine::preferences().getInt(kChinaKey) == 1; }

void CheckIpLocation::onCreate() {
  if (!claimPlace()) return;
  URL_CHECK_LOCATION = AdServices::Get().settings.CountryLookupUrl();
  if (!URL_CHECK_LOCATION.empty()) GetCurrrentIpLocation();
}

void CheckIpLocation::GetCurrrentIpLocation() { start(ieLookUpWhenOnline()); }

engine::Routine CheckIpLocation::ieLookUpWhenOnline() {
  while (!AdServices::Get().isNetworkReachable()) co_await engine::nextFrame();
  // A server that never finishes its answer is a failure like any other, and asked again.
  start(IeGet(URL_CHECK_LOCATION, std::bind_front(&CheckIpLocation::OnAnswer, this),
              {.timeout = TorvFramework::ServiceSettings::kServerTimeout}));
}

engine::Routine CheckIpLocation::IeGet(std::string url, Completion completion,
                                       engine::HttpOptions options) {
  engine::HttpRequest request(std::move(url), std::move(options));
  co_await request.finished();
  completion(*request.poll());
}

void CheckIpLocation::OnAnswer(const engine::HttpResponse& response) {
  if (const auto location = ReadLocation(response)) {
    engine::preferences().setInt(kChinaKey, location->country == "CN" ? 1 : 0);
    // The server chose this text, so it is cut short and its control characters are escaped.
    engine::logInfo("{:?}", location->country.substr(0, 16));
  } else {
    tween().wait(kRetryDelay).then([this] { GetCurrrentIpLocation(); });
  }
}

auto CheckIpLocation::ReadLocation(const engine::HttpResponse& response)
    -> std::optional<FormLocationData> {
  if (response.status != engine::kHttpOk) return std::nullopt;
  const auto json = nlohmann::json::parse(response.body, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  const auto country = json.find("country");
  if (country == json.end() || !country->is_string()) return FormLocationData{};
  return FormLocationData{country->get<std::string>()};
}
