#pragma once

#include "core/TagAndLayer.h"
#include "titans/MeleeHit.h"
#include "titans/TitanBase.h"

namespace Vornak::Quenlor {

/// A flying titan that swings a hammer: the attack stick only moves its hand, and the hammer on
/// the arm hits whatever it strikes fast enough.
class CameraMan : public TitanFlyBase {
 protected:
  void InitComponents() override;
  void AttackWithJoystick() override;
  void TitanVoice() override;

 private:
  Handle<Object> handMove, handMoveFromCenter;
};

/// The hammer's head. When something that moves fast enough knocks against it, all that can be
/// damaged around "damagerPos" is hit and thrown off, its own titan included, with thunder.
class CameraManHammer : public Component {
 public:
  static constexpr float kCoolDown = 0.2f;
  /// The other body's squared speed below which a contact is a mere touch.
  static constexpr float kMinSpeedSquared = 3;
  static inline const MeleeHit kHit{.damage = {20, 60},
                                    .push = {50, 149},
                                    .wholeDamage = false,
                                    .wholePush = true,
                                    .mask = TagAndLayer::GetCameraManHammerDamagerLayer()};

  /// Time of the last blow.
  float LastHit() const { return lastTimeDamagerTarget; }

  void onCreate() override;
  void onContact(const Contact& contact) override;

 private:
  void Strike();

  Handle<Object> damagerPos;
  std::vector<Collider*> contactCl2;
  float lastTimeDamagerTarget = kLongAgo;
};

}  // namespace Vornak::Quenlor
