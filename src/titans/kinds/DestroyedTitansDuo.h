#pragma once

#include "titans/TitanBase.h"
#include "weapons/BombBase.h"

namespace Vornak::Quenlor {

/// A flying titan with a mortar on its back. While the attack stick is pushed it fires every 2 s,
/// and each round comes down 2 s later as a heavy shell from above the screen, 60 ahead of it.
class DestroyedTitansDuo : public TitanFlyBase {
 protected:
  void InitComponents() override;
  void AttackWithJoystick() override;
  void StartAttack() override;
  void StopAttack() override;
  void TitanVoice() override;

 private:
  void RotateHand(vec2 d);
  void ShootingMainCannon();
  Routine FireFromTowerAuto();
  /// The shell called down on `x`. It is the titan's: one that is gone by then calls nothing.
  Routine CallBullet(float x);

  Handle<Object> handMove, handMoveFromCenter;
  Handle<Particles> FireEffect;
  bool fireInLastFrame = false;
  TaskHandle FireFromTowerCorou;
};

/// Falls from the sky and blows a crater: a wide blast, a hole dug above where it hit, and the
/// camera shaken.
class DestroyedTitansDuoBullet : public BombBase {
 public:
  DestroyedTitansDuoBullet();

  void Explode() override;
  void onContact(const Contact&) override;

 protected:
  void PlayExplodeSound() override;
};

}  // namespace Vornak::Quenlor
