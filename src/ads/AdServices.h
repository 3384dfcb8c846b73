#pragma once

#include <functional>
#include <memory>

#include "ads/ServiceSettings.h"
#include "ads/services/AnalyticsService.h"
#include "ads/services/AttributionService.h"
#include "ads/services/ConsentService.h"
#include "ads/services/DirectNetwork.h"
#include "ads/services/MediationNetwork.h"
#include "ads/services/RemoteConfigService.h"
#include "engine/scene/OneInScene.h"

namespace TorvFramework {

/// What stands behind each outside service, and the settings of the deployment. A service that has
/// not been set by the time of creation gets the built-in one. The components that use the services
/// at their own creation sit below this one in the scene. A second copy stays, without effect.
class AdServices : public engine::OneInScene<AdServices, engine::SecondCopy::standsAside> {
 public:
  /// A density-independent unit is a pixel at this many dots an inch.
  static constexpr float kBaselineDpi = 160;

  static AdServices& Get() { return *instance; }

  ServiceSettings settings;
  std::shared_ptr<MediationNetwork> mediation;
  std::shared_ptr<DirectNetwork> direct;
  std::shared_ptr<AnalyticsService> analytics;
  std::shared_ptr<AttributionService> attribution;
  std::shared_ptr<RemoteConfigService> remoteConfig;
  std::shared_ptr<ConsentService> consent;

  /// The house adverts need no connection, so with them the network always counts as reachable.
  std::function<bool()> isNetworkReachable = [] { return true; };
  float screenDpi = kBaselineDpi;

  void onCreate() override;

 private:
  using OneInScene::instance;
};

}  // namespace TorvFramework
