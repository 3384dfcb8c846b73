#pragma once

#include "titans/TitanBase.h"

namespace Vornak::Quenlor {

/// A walking titan whose screens throw beams of light that sweep with the attack stick, cycling
/// through the colours, and scorch what they cover.
class TiviWomen : public TitanBase {
 public:
  /// Hue cycles a second.
  float colorChangeSpeed = 1;

  bool IsAttack() const { return isAttack; }

  void read(Fields& fields) override;
  void onDisable() override;

 protected:
  void InitComponents() override;
  void AttackWithJoystick() override;
  void StartAttack() override;
  void StopAttack() override;
  void TitanVoice() override;

 private:
  void RotateAllScreenAxis(vec2 d);
  Routine ChangeColorOverTime();

  Handle<Object> handMove, Up_Arm2;
  vec2 attackJoyStickLastFrame{0};
  std::vector<Handle<Object>> screenAxis;
  std::vector<Handle<SpriteRenderer>> screenLight;
  bool isAttack = false;
  TaskHandle colorCorou;
};

/// A beam of a screen. While it shines, about once a second, everything it covers that is not a
/// titan is scorched black, damaged, torn loose and tossed.
class TiviWomenScreenLight : public Component {
 public:
  /// The most objects that one strike looks at.
  static constexpr size_t kMostHit = 20;

  void onCreate() override;
  void onEnable() override;

 private:
  Routine DamagerAuto();

  Handle<Collider> cl2;
};

}  // namespace Vornak::Quenlor
