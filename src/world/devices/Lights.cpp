// Lamps, and the devices that are mostly lamps.
#include "world/CrackLooks.h"
#include "world/devices/Device.h"

namespace Vornak::Quenlor {

/// A ceiling lamp. It goes out when it cracks, but can be switched on again until it breaks.
template <class Kind>
class Lamp : public CrackedSpritePerClass<Kind>, public IClickableToTurnOnBlock {
 public:
  void ClickOn() override {
    if (this->health > 0) ToggleShown(*lightT);
  }

 protected:
  Handle<Object> lightT;

 private:
  void InitInAwake() override {
    BlockBase::InitInAwake();
    lightT = this->object().child("light");
  }

  void OnCrackedEvent() override {
    BlockBase::OnCrackedEvent();
    lightT->setActive(false);
  }

  void OnBrokenEvent() override { lightT->setActive(false); }
};

class LightNode : public Lamp<LightNode> {};
REGISTER_COMPONENT(LightNode);

/// A lamp that vines and melting put out as well.
class LEDLightNode : public Lamp<LEDLightNode> {
 public:
  void IStartMelt(float duration) override {
    Lamp::IStartMelt(duration);
    lightT->setActive(false);
  }

  void ICreateVines() override {
    if (!holdVines) lightT->setActive(false);
    Lamp::ICreateVines();
  }
};
REGISTER_COMPONENT(LEDLightNode);

/// A glowing globe, which is switched like a lamp.
class ElectricChargeRemoverNode : public Device {
 public:
  void ClickOn() override {
    if (health > 0) ToggleShown(*lightT);
  }

  void ICreateVines() override {
    if (!holdVines) lightT->setActive(false);
    Device::ICreateVines();
  }

 private:
  void InitInAwake() override {
    Device::InitInAwake();
    lightT = object().child("lightT");
  }

  void OnCrackedEvent() override { lightT->setActive(false); }
  void OnBrokenEvent() override { lightT->setActive(false); }

  Handle<Object> lightT;
};
REGISTER_COMPONENT(ElectricChargeRemoverNode);

/// A row of lamps, the children of "lightParent", along which one light runs.
class ElectrictTowerNode : public RunningDevice {
 public:
  void ICreateVines() override {
    if (!holdVines) Stop();
    RunningDevice::ICreateVines();
  }

 private:
  void InitInAwake() override {
    RunningDevice::InitInAwake();
    lightParent = object().child("lightParent");
  }

  void OnRun() override { start(LightAuto()); }
  void OnClick() override { ToggleShown(*lightParent); }
  void OnStop() override { HideChildren(*lightParent); }

  void OnBrokenEvent() override {
    RunningDevice::OnBrokenEvent();
    Stop();
  }

  Routine LightAuto() {
    co_await seconds(1.5f);
    for (;;) {
      for (Handle<Object> light : lightParent->children()) {
        light->setActive(true);
        co_await seconds(0.45f);
        light->setActive(false);
      }
      co_await seconds(0.5f);
    }
  }

  Handle<Object> lightParent;
};
REGISTER_COMPONENT(ElectrictTowerNode);

/// A red and a green lamp that take turns. A tap changes them at once, and begins a full turn.
class WallDashboardNode : public RunningDevice {
  void InitInAwake() override {
    RunningDevice::InitInAwake();
    redLight = object().child("redLight");
    greenLight = object().child("greenLight");
  }

  void OnRun() override { start(ChangerLightButtonAuto(true)); }

  void OnClick() override {
    stopAllRoutines();
    start(ChangerLightButtonAuto(!redLight->isActiveSelf()));
  }

  void OnStop() override {
    redLight->setActive(false);
    greenLight->setActive(false);
  }

  void OnBrokenEvent() override {}

  Routine ChangerLightButtonAuto(bool red) {
    for (;; red = !red) {
      redLight->setActive(red);
      greenLight->setActive(!red);
      co_await seconds(10);
    }
  }

  Handle<Object> redLight, greenLight;
};
REGISTER_COMPONENT(WallDashboardNode);

}  // namespace Vornak::Quenlor
