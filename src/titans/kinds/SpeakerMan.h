#pragma once

#include "titans/TitanBase.h"
#include "titans/kinds/TitanShot.h"

namespace Vornak::Quenlor {

/// A flying titan with two horn guns on its shoulders. They turn with the attack stick, and the
/// second fires a heavy sound blast every 2 s for as long as the stick is pushed.
class SpeakerMan : public TitanFlyBase {
 public:
  /// Turns both guns so that their muzzles point along `d`; a stick pushed backwards points them
  /// straight up or down.
  void RotateGunFollowJoystick(vec2 d);

 protected:
  void InitComponents() override;
  void AttackWithJoystick() override;
  void StartAttack() override;
  void StopAttack() override;
  void TitanVoice() override;

 private:
  /// The second gun's barrel kicks back and returns.
  void ShakeGun();
  Routine FireBulletAuto();

  Handle<Object> handGun1, handGun2, bulletSpawn2, mainSpriteGun2;
  bool fireInLastFrame = false;
  TaskHandle fireBulletCorou;
  Handle<Particles> spawnBulletEffect;
};

/// A ball of sound that flies through every titan and bursts on anything else.
class SpeakerManBullet : public TitanShot {
 public:
  /// Its speed is this times the physics step, so 360 units a second; seconds before it goes off.
  /// Nothing reads the third.
  static constexpr float acceleration = 18000, lifeTime = 5, timeActiveFromLaunch = 0;

  SpeakerManBullet();

  void onPhysicsStep() override { Fly(acceleration); }
  void onTriggerEnter(Collider& other) override;

 protected:
  void OnActive() override;

 private:
  Routine ExplodeAuto();
};

}  // namespace Vornak::Quenlor
