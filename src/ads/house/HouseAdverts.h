#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ads/AdsTypes.h"
#include "ads/house/HouseBanner.h"
#include "ads/house/HouseFullScreen.h"
#include "ads/house/Poster.h"

namespace TorvFramework {

/// The game's own adverts, which both built-in networks serve. It hands the posters out in turn and
/// puts them on screen, one full-screen advert at a time.
class HouseAdverts : public engine::Component {
 public:
  /// Hears of an event at once; a network passes it on with `Post`.
  using Listener = std::function<void(AdEvent)>;

  static constexpr char kAlreadyShowing[] = "AlreadyShowing";

  /// The kind of the full-screen advert that is on screen, if one is.
  static std::optional<AdsType> Showing();

  /// `type` is `Interstitial`, `RewardVideo` or `OpenAd`. While another is showing it raises
  /// `OpenFailed` and answers false.
  bool ShowFullScreen(AdsType type, const Listener& listener);
  /// A centred one is a medium rectangle. Any other goes into the top right corner, the only place
  /// where it covers no control.
  HouseBanner& CreateBanner(AdPosition position, Listener listener);
  const Poster& NextPoster() { return posters[handedOut++ % posters.size()]; }

  /// Calls `action` in the next frame that the game runs.
  void Post(std::function<void()> action);

  void read(engine::Fields& fields) override;

 private:
  static inline engine::Handle<HouseFullScreen> fullScreen;

  std::vector<Poster> posters;
  std::size_t handedOut = 0;
};

}  // namespace TorvFramework
