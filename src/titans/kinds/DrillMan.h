#pragma once

#include "engine/audio/Mixer.h"
#include "titans/TitanBase.h"

namespace engine {
class Particles;
}

namespace Vornak::Quenlor {

/// A drill on a titan: while it runs, whatever its trigger meets takes damage, and dust flies from
/// between them. It pushes nothing. The bit, "drillAxis", shakes while it runs.
class DrillPartBase : public Component {
 public:
  /// Seconds between two sparks of the drill.
  static constexpr float kEffectGap = 0.05f;

  virtual void ActiveDrill(bool hard);
  virtual void StopDrill();
  bool IsActiving() const { return isActiving; }

  void onCreate() override;
  void onTriggerEnter(Collider& other) override;

 protected:
  virtual void InitDrill();

  Handle<Object> drillAxis;
  Handle<Particles> drillEffect;

 private:
  bool isActiving = false;
  float lastTimeDrillDame = kLongAgo, lastTimeDrillEffect = kLongAgo;
};

/// A drill that also shakes its bit hard or gently, and whines while it runs.
class DrillOfTitan : public DrillPartBase {
 public:
  void ActiveDrill(bool hard) override;
  void StopDrill() override;

  void read(Fields& fields) override;
  void onDisable() override { audioSource.stop(); }

 protected:
  void InitDrill() override;

 private:
  std::string sound_;
  engine::Voice audioSource;
};

/// A walking titan with a drill for a hand and another on its head, both running while the attack
/// stick is pushed.
class DrillMan : public TitanBase {
 protected:
  void InitComponents() override;
  void StartMove() override;
  void AttackWithJoystick() override;
  void StartAttack() override;
  void StopAttack() override;

 private:
  Handle<Object> handMove, Up_Arm2;
  Handle<DrillPartBase> drillHand, drillHead;
  bool drillIsActiving = false;
  vec2 attackJoyStickLastFrame{0};
};

}  // namespace Vornak::Quenlor
