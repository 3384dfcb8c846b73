// Devices that give off a beam, lightning, a flame or a sound.
#include "core/Audio.h"
#include "core/TagAndLayer.h"
#include "engine/particles/Particles.h"
#include "world/devices/Device.h"

namespace Vornak::Quenlor {

/// A glowing core with a harmless beam, which a tap switches.
class FusionReactorNode : public Device {
 public:
  void ClickOn() override {
    if (health > 0 && isPowered) ToggleShown(*LaserEffect);
  }

  void onEnable() override {
    Device::onEnable();
    isPowered = true;
  }

 private:
  void InitInAwake() override {
    Device::InitInAwake();
    glow = object().child("glow");
    LaserEffect = object().child("LaserEffect");
  }

  void OnCrackedEvent() override {
    LaserEffect->setActive(false);
    isPowered = false;
    glow->setActive(false);
  }

  void OnBrokenEvent() override {
    ShowBrokenLook();
    glow->setActive(false);
  }

  Handle<Object> glow, LaserEffect;
  bool isPowered = false;
};
REGISTER_COMPONENT(FusionReactorNode);

/// A coil that throws a bolt or two for each tap.
class TeslaEmitNode : public Device {
 public:
  void ClickOn() override {
    if (health > 0) electricEffect->emit(decorationRng().integer(1, 2));
  }

 private:
  void InitInAwake() override {
    Device::InitInAwake();
    electricEffect = object().child<Particles>("electricEffect");
  }

  void OnBrokenEvent() override {
    electricEffect->object().setActive(false);
    ShowBrokenLook();
  }

  Handle<Particles> electricEffect;
};
REGISTER_COMPONENT(TeslaEmitNode);

/// A tap lets out a flame that sets about half of what is near alight. They never burn themselves.
class IndustrialGasCylindersNode : public Device {
 public:
  void ClickOn() override {
    if (!AcceptClick(10)) return;
    fireEffect->play();
    start(BurnAroundAuto());
  }

  void IStartBurn() override {}

 private:
  void InitInAwake() override {
    Device::InitInAwake();
    fireEffect = object().child<Particles>("fireEffect");
  }

  void OnCrackedEvent() override { stopAllRoutines(); }

  void OnBrokenEvent() override {
    fireEffect->object().setActive(false);
    ShowBrokenLook();
  }

  Routine BurnAroundAuto() {
    co_await seconds(0.15f);
    for (Collider* near : physics().overlapCircle(object().position(), 4,
                                                  TagAndLayer::GetObjectBaseSpearFireLayers())) {
      if (&near->object() == &object() || rng().coin()) continue;
      if (auto* burnable = near->object().get<IBurnable>()) burnable->IStartBurn();
    }
  }

  Handle<Particles> fireEffect;
};
REGISTER_COMPONENT(IndustrialGasCylindersNode);

class BlackBoxNode : public Device {
 public:
  void ClickOn() override {
    if (health > 0) Audio::instance->PlaySound(audioEnum::BlackBoxClick);
  }
};
REGISTER_COMPONENT(BlackBoxNode);

}  // namespace Vornak::Quenlor
