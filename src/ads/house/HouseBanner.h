#pragma once

#include <functional>

#include "ads/services/AdEvent.h"
#include "engine/scene/Object.h"

namespace TorvFramework {

class HouseAdverts;

/// A small house advert over the running game. It starts hidden and empty. While it is on screen it
/// loads the next poster every so often, and when it is tapped.
class HouseBanner : public engine::Component {
 public:
  /// Of the corner banner, in reference pixels.
  static constexpr float kHeight = 90;

  void Connect(HouseAdverts& source, std::function<void(AdEvent)> onEvent);
  void Load();
  /// It stays out of sight until it has loaded.
  void SetVisible(bool visible);
  void Remove();
  engine::vec2 SizeInPixels() const;

  void read(engine::Fields& fields) override { fields.require("refreshEvery", refreshEvery); }
  void onCreate() override { card = object().child("card"); }
  void onFrame() override;

 private:
  float refreshEvery = 0;  ///< Real seconds on screen.

  engine::Handle<HouseAdverts> house;
  engine::Handle<engine::Object> card;
  std::function<void(AdEvent)> listener;
  float shownFor = 0;
  bool wanted = false, loaded = false, seen = false;
};

}  // namespace TorvFramework
