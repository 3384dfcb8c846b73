#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace TorvFramework {

enum class FetchStatus { Success, Failure, Pending };

/// Named values that a server may change. Fetched values are not read until they are activated.
class RemoteConfigService {
 public:
  using Value = std::variant<bool, std::int64_t, double, std::string>;
  using NamedValue = std::pair<std::string, Value>;

  virtual ~RemoteConfigService() = default;

  virtual void SetDefaults(const std::vector<NamedValue>& defaults) = 0;
  /// `onEnded` runs on the main thread, whatever the outcome.
  virtual void Fetch(std::chrono::seconds maxCacheAge, std::function<void()> onEnded) = 0;
  virtual FetchStatus LastFetchStatus() const = 0;
  virtual void Activate() = 0;

  /// An unknown name reads as 0, empty or false.
  virtual std::int64_t GetInteger(const std::string& name) const = 0;
  virtual double GetDouble(const std::string& name) const = 0;
  virtual std::string GetText(const std::string& name) const = 0;
  virtual bool GetBool(const std::string& name) const = 0;
};

}  // namespace TorvFramework
