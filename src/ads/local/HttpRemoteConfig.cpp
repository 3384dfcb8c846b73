/*
 * Serves configuration values from a set of defaults that a fetched JSON object can override. The
 * order is `SetDefaults`, `Fetch`, then `Activate`: a fetched answer is only set aside, and the
 * getters see it once it is activated. The getters convert between kinds and do not throw for an
 * unknown name.
 */
#include "ads/local/HttpRemoteConfig.h"

#include <algorithm>
#include <utility>

#include "ads/ServiceSettings.h"
#include "ads/services/Later.h"
#include "engine/base/Log.h"
#include "engine/net/HttpRequest.h"

namespace TorvFramework {
namespace {

using nlohmann::json;

/// Beyond this a double no longer holds every integer, so an integer value is clamped to it.
constexpr double kLargestExactInteger = 0x1p53;

// JSON tells whole numbers from fractions by type, so a default of 30 would refuse 22.5 if only
// the types were compared.
bool AreOfOneKind(const json& a, const json& b) {
  return a.type() == b.type() || (a.is_number() && b.is_number());
}

}  // namespace

HttpRemoteConfig::HttpRemoteConfig(engine::Component& owner, std::string address)
    : host(owner), url(std::move(address)) {}

void HttpRemoteConfig::SetDefaults(const std::vector<NamedValue>& defaults) {
  for (const NamedValue& entry : defaults) {
    std::visit([&](const auto& value) { values.emplace(entry.first, value); }, entry.second);
  }
}

void HttpRemoteConfig::Fetch(std::chrono::seconds, std::function<void()> onEnded) {
  status = url.empty() ? FetchStatus::Failure : FetchStatus::Pending;
  // Both branches run as routines of the host, so `onEnded` has one way of being called, with or
  // without an address.
  host->start(url.empty() ? Later(std::move(onEnded)) : ieFetch(std::move(onEnded)));
}

engine::Routine HttpRemoteConfig::ieFetch(std::function<void()> onEnded) {
  engine::HttpRequest request(url, {.timeout = ServiceSettings::kServerTimeout});
  co_await request.finished();
  const engine::HttpResponse& response = *request.poll();

  // With exceptions off, a text that cannot be parsed gives a discarded value, which fails the
  // `is_object` test below.
  json answer = json::parse(response.body, nullptr, /*allow_exceptions=*/false);
  if (response.status == engine::kHttpOk && answer.is_object()) {
    fetched = std::move(answer);
    status = FetchStatus::Success;
  } else {
    engine::logInfo("No remote configuration: {}",
                    response.error.empty() ? "the answer is not a JSON object" : response.error);
    // `fetched` is left alone, so what an earlier successful fetch brought can still be activated.
    status = FetchStatus::Failure;
  }
  onEnded();
}

void HttpRemoteConfig::Activate() {
  for (const auto& [name, value] : fetched.items()) {
    const auto known = values.find(name);
    if (known != values.end() && AreOfOneKind(*known, value)) *known = value;
  }
}

double HttpRemoteConfig::GetDouble(const std::string& name) const {
  const json value = values.value(name, json());
  // A truth value is not a number to the library. `GetBool` goes through here and needs true to
  // become 1.
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  return value.is_number() ? value.get<double>() : 0;
}

// Converting a double beyond the range of the integer type is undefined, hence the clamp: 1e300
// becomes 9007199254740992. A fraction is cut off, so 22.9 gives 22.
std::int64_t HttpRemoteConfig::GetInteger(const std::string& name) const {
  return static_cast<std::int64_t>(
      std::clamp(GetDouble(name), -kLargestExactInteger, kLargestExactInteger));
}

// An unknown name gives an empty text. A value of another kind is written as JSON, so the number
// 30 reads as "30".
std::string HttpRemoteConfig::GetText(const std::string& name) const {
  const json value = values.value(name, json(""));
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace TorvFramework
