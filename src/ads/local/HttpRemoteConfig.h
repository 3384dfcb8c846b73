#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "ads/services/RemoteConfigService.h"
#include "engine/scene/Object.h"

namespace TorvFramework {

/// Remote configuration from one JSON object at a web address. It keeps no cache, and takes only
/// the values that have a default and are of that default's kind.
class HttpRemoteConfig : public RemoteConfigService {
 public:
  /// Fetches are routines of `owner`. With an empty address they fail without a request.
  HttpRemoteConfig(engine::Component& owner, std::string address);

  void SetDefaults(const std::vector<NamedValue>& defaults) override;
  void Fetch(std::chrono::seconds maxCacheAge, std::function<void()> onEnded) override;
  FetchStatus LastFetchStatus() const override { return status; }
  void Activate() override;

  std::int64_t GetInteger(const std::string& name) const override;
  double GetDouble(const std::string& name) const override;
  std::string GetText(const std::string& name) const override;
  bool GetBool(const std::string& name) const override { return GetDouble(name) != 0; }

 private:
  engine::Routine ieFetch(std::function<void()> onEnded);

  engine::Handle<engine::Component> host;
  std::string url;
  FetchStatus status = FetchStatus::Pending;
  nlohmann::json fetched = nlohmann::json::object();
  nlohmann::json values = nlohmann::json::object();
};

}  // namespace TorvFramework
