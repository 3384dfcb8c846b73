#pragma once

#include "titans/TitanBase.h"
#include "titans/kinds/TitanShot.h"

namespace Vornak::Quenlor {

/// A walking titan that charges for half a second and then fires pairs of shots from its hand for
/// as long as the attack stick is pushed out of its dead zone.
class ClockMan : public TitanBase {
 public:
  /// One shot from the muzzle.
  void CreateBulletInSpawnPos();

 protected:
  void InitComponents() override;
  void StartMove() override;
  void AttackWithJoystick() override;
  void StartAttack() override;
  void StopAttack() override;
  void TitanVoice() override;

 private:
  Routine FireAuto();

  Handle<Object> handMove, Up_Arm2;
  bool attackStateInLastFrame = false;
  vec2 attackJoyStickLastFrame{0};
  Handle<Object> bulletSpawn;
  Handle<Particles> spawnBulletEffect, GatheringForceEf;
};

/// Flies straight along its down axis and explodes at the first thing it meets. Its trail dies out
/// before it goes back to the pool.
class ClockManBullet : public TitanShot {
 public:
  /// Its speed is this times the physics step, so 500 units a second; seconds before it goes off;
  /// seconds, none here, before its collider is switched on.
  static constexpr float acceleration = 25000, lifeTime = 5, timeActiveFromLaunch = 0;

  ClockManBullet();

  void onPhysicsStep() override;
  void onContact(const Contact&) override;

 protected:
  void InitComponents() override;
  void OnActive() override;
  void disableThis() override;

 private:
  Routine ActiveBulletAuto();
  Routine WailForSmokeClear();

  bool wailForTrailClear = false;
  Handle<Particles> vfx, trail;
};

}  // namespace Vornak::Quenlor
