#pragma once

#include <functional>
#include <string>

#include "ads/AdsTypes.h"
#include "ads/services/AdEvent.h"
#include "engine/base/Color.h"

namespace TorvFramework {

struct MediationImpression {
  std::string unitId;
  std::string format;
  std::string networkName;
  std::string placement;
  double revenue = 0;  ///< US dollars.
};

struct MediationEvent {
  AdEvent kind;
  std::string unitId;
  std::string errorCode = {};           ///< With LoadFailed and OpenFailed.
  MediationImpression impression = {};  ///< With Paid.
};

/// An advert network that keeps the adverts itself and knows them by their unit ids. Until its
/// initialisation has completed, a request to load or show does nothing.
class MediationNetwork {
 public:
  using Listener = std::function<void(const MediationEvent&)>;

  virtual ~MediationNetwork() = default;

  virtual void SetParameter(const std::string& key, const std::string& value) = 0;
  virtual void SetUnitParameter(const std::string& unitId, const std::string& key,
                                const std::string& value) = 0;
  virtual void Initialize(std::function<void()> onInitialized) = 0;
  /// The listener hears the events of every unit of that kind for the rest of the run.
  virtual void Subscribe(AdsType type, Listener listener) = 0;

  /// Banners and medium rectangles. A view starts hidden, and loads and refreshes by itself.
  virtual void CreateView(AdsType type, const std::string& unitId, AdPosition position) = 0;
  virtual void SetViewBackground(const std::string& unitId, engine::Color color) = 0;
  virtual void SetViewVisible(const std::string& unitId, bool visible) = 0;
  /// For the full width of the screen, in density-independent units (160 to the inch).
  virtual float AdaptiveBannerHeight() const = 0;

  /// Interstitial, rewarded and app-open adverts. One is ready from its load until it is shown.
  virtual void Load(AdsType type, const std::string& unitId) = 0;
  virtual bool IsReady(const std::string& unitId) const = 0;
  virtual void Show(const std::string& unitId) = 0;
};

}  // namespace TorvFramework
