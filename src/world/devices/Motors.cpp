// Devices that shake, turn or fire an exhaust.
#include "engine/particles/Particles.h"
#include "world/devices/Device.h"

namespace Vornak::Quenlor {

/// A machine that judders when tapped. Only the child "vibrateAxis" moves, so its body sleeps on.
class Motor : public RunningDevice {
 protected:
  explicit Motor(float shakeStrength) : shakeStrength(shakeStrength) {}

  void InitInAwake() override {
    RunningDevice::InitInAwake();
    vibrateAxis = MovingPart(object().child("vibrateAxis"));
  }

  MovingPart vibrateAxis;

 private:
  void OnClick() override {
    tween(vibrateAxis.Rewind())
        .shakePosition({shakeStrength, 0, 0}, 0.15f, 50, 90, /*fadeOut=*/false)
        .ease(Ease::InSine);
  }

  void OnBrokenEvent() override {
    RunningDevice::OnBrokenEvent();
    Stop();
  }

  float shakeStrength;
};

class CentrifugalFurnaceNode : public Motor {
 public:
  CentrifugalFurnaceNode() : Motor(0.16f) {}
};
REGISTER_COMPONENT(CentrifugalFurnaceNode);

class ElevatorMotor : public CentrifugalFurnaceNode {
  void OnStop() override { vibrateAxis.Rewind(); }
};
REGISTER_COMPONENT(ElevatorMotor);

/// A generator with two power bars, one that fills quickly and one slowly.
class VilaEngineNode : public Motor {
 public:
  VilaEngineNode() : Motor(0.14f) {}

 private:
  void InitInAwake() override {
    Motor::InitInAwake();
    powerBar1 = MovingPart(object().child("powerBar1"));
    powerBar2 = MovingPart(object().child("powerBar2"));
  }

  void OnRun() override {
    KeepFilling(powerBar1, 1, 0);
    KeepFilling(powerBar2, 6, 0.5f);
  }

  void OnStop() override {
    powerBar1.Rewind().setActive(false);
    powerBar2.Rewind().setActive(false);
  }

  void OnBrokenEvent() override { Stop(); }

  void KeepFilling(const MovingPart& powerBar, float duration, float delay) {
    ObjectTweens bar = tween(powerBar.Rewind());
    for (Tween* fill : {&bar.moveLocalX(0.4113f, duration), &bar.scaleX(2.291975f, duration)})
      fill->ease(Ease::InOutSine).loops(kForever).delay(delay);
  }

  MovingPart powerBar1, powerBar2;
};
REGISTER_COMPONENT(VilaEngineNode);

/// A belt whose wheels, the children of "wheelParent", are stopped and started by a tap.
class ConveyorNode : public RunningDevice {
  void InitInAwake() override {
    RunningDevice::InitInAwake();
    wheelParent = object().child("wheelParent");
  }

  void OnRun() override { RotateGear(); }
  void OnStop() override { StopGear(); }
  void OnBrokenEvent() override {}

  void OnClick() override {
    if (isTweening(*wheelParent->children().at(0)))
      StopGear();
    else
      RotateGear();
  }

  void RotateGear() {
    for (Object* wheel : wheelParent->children()) {
      wheel->setLocalAngle(0);
      tween(wheel)
          .rotateLocal(360, 3, Turn::Full)
          .ease(Ease::Linear)
          .loops(kForever, Loop::Incremental);
    }
  }

  void StopGear() {
    for (Object* wheel : wheelParent->children()) {
      stopTweens(*wheel);
      wheel->setLocalAngle(0);
    }
  }

  Handle<Object> wheelParent;
};
REGISTER_COMPONENT(ConveyorNode);

/// Gives one blast of exhaust for a tap. Even its wreck still coughs.
class MiniEngineNode : public Device {
 public:
  void ClickOn() override {
    if (AcceptClick(2)) engineEffect->play();
  }

 private:
  void InitInAwake() override {
    Device::InitInAwake();
    engineEffect = object().child<Particles>("engineEffect");
  }

  void OnBrokenEvent() override { ShowBrokenLook(); }

  Handle<Particles> engineEffect;
};
REGISTER_COMPONENT(MiniEngineNode);

/// Burns from the start, without thrust. A tap shuts it down or lights it again.
class RocketEngineNode : public RunningDevice {
  void InitInAwake() override {
    RunningDevice::InitInAwake();
    electricEffect = object().child<Particles>("electricEffect");
    launchEffect = object().child<Particles>("launchEffect");
  }

  void OnRun() override {
    if (launchEffectIsOn) launchEffect->play();
  }

  void OnClick() override {
    launchEffectIsOn = !launchEffectIsOn;
    if (launchEffectIsOn) {
      electricEffect->play();
      launchEffect->play();
    } else {
      launchEffect->stop();
    }
  }

  void OnStop() override { launchEffect->stop(); }

  void OnBrokenEvent() override {
    RunningDevice::OnBrokenEvent();
    Stop();
  }

  Handle<Particles> electricEffect, launchEffect;
  bool launchEffectIsOn = true;
};
REGISTER_COMPONENT(RocketEngineNode);

}  // namespace Vornak::Quenlor
