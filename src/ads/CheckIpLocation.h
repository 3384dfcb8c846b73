#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/net/HttpRequest.h"
#include "engine/scene/OneInScene.h"

/// Asks a web service once a run for the player's country, and remembers whether it is China. It
/// tries again until it gets an answer. Without an address in the settings it asks nobody.
/// A second copy destroys itself.
class CheckIpLocation
    : public engine::OneInScene<CheckIpLocation, engine::SecondCopy::destroysItself> {
 public:
  /// As last looked up, in this run or an earlier one.
  static bool IsChinaCountry();

  void onCreate() override;

 private:
  struct FormLocationData {
    std::string country;  ///< Two letters, such as "CN".
  };
  using Completion = std::function<void(const engine::HttpResponse&)>;

  static std::optional<FormLocationData> ReadLocation(const engine::HttpResponse& response);

  void GetCurrrentIpLocation();
  engine::Routine ieLookUpWhenOnline();
  engine::Routine IeGet(std::string url, Completion completion, engine::HttpOptions options = {});
  void OnAnswer(const engine::HttpResponse& response);

  std::string URL_CHECK_LOCATION;
};
