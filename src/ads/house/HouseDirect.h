#pragma once

#include "ads/house/HouseAdverts.h"
#include "ads/services/DirectNetwork.h"

namespace TorvFramework {

/// The house adverts behind the direct network's interface. Every unit id is served, every load
/// succeeds, and an impression earns nothing.
class HouseDirect : public DirectNetwork {
 public:
  explicit HouseDirect(engine::Handle<HouseAdverts> adverts) : house(adverts) {}

  /// A full-screen house advert always suspends the game.
  void SetPauseWhileShowing(bool) override {}
  void Initialize(std::function<void()> onInitialized) override;

  std::shared_ptr<BannerView> CreateAdaptiveBanner(const std::string& unitId,
                                                   AdPosition position) override;
  void LoadFullScreen(AdsType type, const std::string& unitId, const AdRequest& request,
                      Completion<FullScreenAd> completion) override;
  void LoadNative(const std::string& unitId, const AdRequest& request,
                  Completion<NativeAd> completion) override;

 private:
  engine::Handle<HouseAdverts> house;
};

}  // namespace TorvFramework
