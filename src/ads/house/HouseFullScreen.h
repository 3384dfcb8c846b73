#pragma once

#include <functional>

#include "ads/AdsTypes.h"
#include "ads/house/Poster.h"
#include "ads/services/AdEvent.h"

namespace TorvFramework {

/// A house advert that fills the screen. The game is suspended behind it, as if the player had left
/// it, until the close button is pressed. A rewarded one counts down to its reward.
class HouseFullScreen : public engine::Component {
 public:
  void Open(AdsType kind, const Poster& poster, std::function<void(AdEvent)> onEvent);
  AdsType Type() const { return type; }

  void read(engine::Fields& fields) override { fields.read("rewardAfter", rewardAfter); }
  void onEnable() override;
  void onDisable() override;

 private:
  engine::Routine CountDownAuto();
  void Close();

  float rewardAfter = 0;  ///< Real seconds; 0 for an advert without a reward.

  AdsType type{};
  std::function<void(AdEvent)> listener;
};

}  // namespace TorvFramework
