/*
 * Adapts the house adverts to the mediation interface, where adverts go by unit id and events go
 * to the listeners of a type. `Initialize` has to finish first: until then, creating a view or
 * loading does nothing.
 */
#include "ads/house/HouseMediation.h"

namespace TorvFramework {

void HouseMediation::Initialize(std::function<void()> onInitialized) {
  house->Post([this, onInitialized = std::move(onInitialized)] {
    // Set before the callback, which may create views and load straight away.
    initialized = true;
    onInitialized();
  });
}

void HouseMediation::Subscribe(AdsType type, Listener listener) {
  listeners.emplace(type, std::move(listener));
}

void HouseMediation::CreateView(AdsType type, const std::string& unitId, AdPosition position) {
  // A second request for the same unit keeps the view, and the position, of the first.
  if (!initialized || views.contains(unitId)) return;
  HouseBanner& view = house->CreateBanner(position, Relay(type, unitId));
  view.Load();
  views.emplace(unitId, view);
}

void HouseMediation::SetViewVisible(const std::string& unitId, bool visible) {
  if (const auto view = views.find(unitId); view != views.end()) view->second->SetVisible(visible);
}

float HouseMediation::AdaptiveBannerHeight() const { return HouseBanner::kHeight; }

void HouseMediation::Load(AdsType type, const std::string& unitId) {
  if (!initialized) return;
  // A unit that is already ready stays as it is, but `Loaded` is reported again.
  ready.emplace(unitId, type);
  Relay(type, unitId)(AdEvent::Loaded);
}

void HouseMediation::Show(const std::string& unitId) {
  const auto unit = ready.find(unitId);
  if (unit == ready.end()) return;
  // A unit is used up only if it got on screen. After `OpenFailed` it is still ready.
  if (house->ShowFullScreen(unit->second, Relay(unit->second, unitId))) ready.erase(unit);
}

HouseAdverts::Listener HouseMediation::Relay(AdsType type, const std::string& unitId) {
  return [this, type, unitId](AdEvent kind) {
    MediationEvent event{kind, unitId};
    if (kind == AdEvent::OpenFailed) event.errorCode = HouseAdverts::kAlreadyShowing;
    if (kind == AdEvent::Paid) {
      event.impression = {.unitId = unitId,
                          .format = std::string(engine::nameOf(type)),
                          .networkName = "House",
                          .placement = "General"};
    }
    house->Post([this, type, event] {
      // Listeners are looked up on delivery, so one that subscribed after the advert was created
      // hears the event too. Those of one type are called in the order in which they subscribed.
      for (auto [listener, end] = listeners.equal_range(type); listener != end; ++listener) {
        listener->second(event);
      }
    });
  };
}

}  // namespace TorvFramework
