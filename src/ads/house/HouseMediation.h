#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ads/house/HouseAdverts.h"
#include "ads/services/MediationNetwork.h"

namespace TorvFramework {

/// The house adverts behind the mediation interface. Every unit id is served, every load succeeds,
/// and an impression earns nothing.
class HouseMediation : public MediationNetwork {
 public:
  explicit HouseMediation(engine::Handle<HouseAdverts> adverts) : house(adverts) {}

  /// With one source of adverts, of one size and opaque, there is nothing for these to adjust.
  void SetParameter(const std::string&, const std::string&) override {}
  void SetUnitParameter(const std::string&, const std::string&, const std::string&) override {}
  void SetViewBackground(const std::string&, engine::Color) override {}

  void Initialize(std::function<void()> onInitialized) override;
  void Subscribe(AdsType type, Listener listener) override;

  void CreateView(AdsType type, const std::string& unitId, AdPosition position) override;
  void SetViewVisible(const std::string& unitId, bool visible) override;
  float AdaptiveBannerHeight() const override;

  void Load(AdsType type, const std::string& unitId) override;
  bool IsReady(const std::string& unitId) const override { return ready.contains(unitId); }
  void Show(const std::string& unitId) override;

 private:
  HouseAdverts::Listener Relay(AdsType type, const std::string& unitId);

  engine::Handle<HouseAdverts> house;
  bool initialized = false;
  std::multimap<AdsType, Listener> listeners;
  std::map<std::string, engine::Handle<HouseBanner>> views;
  std::map<std::string, AdsType> ready;
};

}  // namespace TorvFramework
