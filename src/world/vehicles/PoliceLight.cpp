/*
 * Blinks lights from a routine that runs until the car part above reports its death through
 * onDead.
 */
#include "world/vehicles/CarPart.h"

namespace Vornak::Quenlor {

/// Shows its children in turn, until the car part that it is a child of dies.
class PoliceLight : public Component {
 public:
  void onCreate() override {
    for (Object* light : object().children()) lightList.emplace_back(light);
    CarPart* carPartHoldLight = object().parent() ? object().parent()->get<CarPart>() : nullptr;
    if (lightList.empty() || !carPartHoldLight)
      throw ContentError("{}: needs a light below it and a car part above", object().describe());
    HideLights();
    start(Blink());
    carPartHoldLight->onDead.add(*this, [this] { StopLight(); });
  }

 private:
  Routine Blink() {
    // Starts at 1 so that i - 1 never goes below zero. With three lights, i = 3 shows light 0 and
    // hides light 2.
    for (size_t i = 1;; ++i) {
      co_await seconds(0.5f);
      lightList[i % lightList.size()]->setActive(true);
      lightList[(i - 1) % lightList.size()]->setActive(false);
    }
  }

  void StopLight() {
    // Stopped first, or the next turn of Blink would light one again.
    stopAllRoutines();
    HideLights();
  }

  void HideLights() {
    for (Handle<Object> light : lightList) light->setActive(false);
  }

  std::vector<Handle<Object>> lightList;
};

REGISTER_COMPONENT(PoliceLight);

}  // namespace Vornak::Quenlor
