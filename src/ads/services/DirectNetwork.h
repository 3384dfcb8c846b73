#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ads/AdsTypes.h"
#include "ads/services/AdEvent.h"

namespace TorvFramework {

struct AdValue {
  std::int64_t micros = 0;  ///< Millionths of the currency's unit.
  std::string currencyCode;
};

struct DirectEvent {
  AdEvent kind;
  std::string error = {};  ///< With LoadFailed and OpenFailed.
  AdValue value = {};      ///< With Paid.
};

struct AdRequest {
  std::map<std::string, std::string> extras;
};

/// An advert of the direct network. It raises nothing once destroyed, and its listener may
/// destroy it.
class DirectAd {
 public:
  using Listener = std::function<void(const DirectEvent&)>;

  virtual ~DirectAd() = default;
  /// Replaces the listener set before.
  virtual void SetListener(Listener listener) = 0;
};

/// On screen from its load until it is hidden or destroyed.
class BannerView : public DirectAd {
 public:
  virtual void Load(const AdRequest& request) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual float WidthInPixels() const = 0;
  virtual float HeightInPixels() const = 0;
};

/// An interstitial, rewarded or app-open advert. It can be shown once.
class FullScreenAd : public DirectAd {
 public:
  virtual bool CanShow() const = 0;
  virtual void Show(std::function<void()> onReward) = 0;
  virtual std::string ResponseInfo() const = 0;
};

/// An advert that the game lays out itself, and so must tell when it is seen and touched.
class NativeAd : public DirectAd {
 public:
  virtual std::string Headline() const = 0;
  virtual std::string Body() const = 0;
  virtual void RecordImpression() = 0;
  virtual void RecordClick() = 0;
};

/// An advert network that hands each advert over to its caller.
class DirectNetwork {
 public:
  /// Receives the advert, or null and an error text.
  template <class Ad>
  using Completion = std::function<void(std::shared_ptr<Ad> ad, const std::string& error)>;

  virtual ~DirectNetwork() = default;

  /// For the platforms that would otherwise keep the game running behind an advert.
  virtual void SetPauseWhileShowing(bool pause) = 0;
  virtual void Initialize(std::function<void()> onInitialized) = 0;

  /// The network chooses the size that suits the full width of the screen. Never null.
  virtual std::shared_ptr<BannerView> CreateAdaptiveBanner(const std::string& unitId,
                                                           AdPosition position) = 0;
  virtual void LoadFullScreen(AdsType type, const std::string& unitId, const AdRequest& request,
                              Completion<FullScreenAd> completion) = 0;
  virtual void LoadNative(const std::string& unitId, const AdRequest& request,
                          Completion<NativeAd> completion) = 0;
};

}  // namespace TorvFramework
