/*
 * Fills the service slots still empty at creation with built-in ones, so a service assigned
 * beforehand is kept. Settings are read first, because the consent and remote configuration
 * defaults are built from them.
 */
#include "ads/AdServices.h"

#include "ads/house/HouseDirect.h"
#include "ads/house/HouseMediation.h"
#include "ads/local/HttpRemoteConfig.h"
#include "ads/local/LocalConsent.h"
#include "ads/local/LocalRecords.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"

namespace TorvFramework {

REGISTER_COMPONENT(AdServices);

void AdServices::onCreate() {
  if (!claimPlace()) return;
  const std::filesystem::path& dataFolder = engine::preferences().dataFolder();
  settings = ServiceSettings::Read(dataFolder / "settings.json");

  auto& house = object().require<HouseAdverts>();
  // One record store is shared: it can serve as both analytics and attribution, and the built-in
  // consent service receives it too.
  const auto records = std::make_shared<LocalRecords>(dataFolder);
  if (!mediation) mediation = std::make_shared<HouseMediation>(house);
  if (!direct) direct = std::make_shared<HouseDirect>(house);
  if (!analytics) analytics = records;
  if (!attribution) attribution = records;
  if (!consent) consent = std::make_shared<LocalConsent>(*this, records, settings);
  if (!remoteConfig) {
    remoteConfig = std::make_shared<HttpRemoteConfig>(*this, settings.remoteConfigUrl);
  }
}

}  // namespace TorvFramework
