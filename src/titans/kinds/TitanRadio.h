#pragma once

#include "titans/TitanBase.h"
#include "titans/kinds/TitanShot.h"

namespace engine {
class LineRenderer;
}

namespace Vornak::Quenlor {

class TitanRadioTower;

/// A flying titan whose arm carries a radio mast. The attack stick turns the mast; while it is
/// pushed the mast fires explosive shots along its laser, a new volley every 3.5 s on top of the
/// ones already firing.
class TitanRadio : public TitanFlyBase {
 public:
  /// Seconds between two shots of the tower.
  static constexpr float attackCountDown = 3.5f;

  TitanRadioTower* Tower() const { return titanRadioTower.get(); }

 protected:
  void InitComponents() override;
  void AttackWithJoystick() override;
  void StartAttack() override;
  void StopAttack() override;
  void Flip() override;
  void GoAway() override;

 private:
  void RotateHand(vec2 d);
  Routine FireFromTower();

  Handle<Object> handMove, handMoveFromCenter, towerLaserAxis;
  Handle<TitanRadioTower> titanRadioTower;
  bool fireInLastFrame = false;
  TaskHandle FireFromTowerCorou;
};

/// The mast: its laser runs to the first obstacle, an aim marker pulses where it ends, and, while
/// it is not firing, it marks what stands there. Each `Shooting` adds one more firing loop.
class TitanRadioTower : public Component {
 public:
  static constexpr float kLaserReach = 200, kShootEvery = 2.2f, kAimEvery = 2.2f, kMarkEvery = 3,
                         kMarkRadius = 3.75f;

  void Shooting();
  void StopShotting();
  void Flip();

  bool IsShooting() const { return isShooting; }
  bool ShowsLaser() const { return showLaser; }
  vec2 LaserHitPos() const { return laserHitPos; }

  void onCreate() override;
  void onFrame() override;
  void onDestroy() override;

 private:
  Routine ShootingLoop();
  void SpawnBullet();
  void UpdateLaser();
  void ShowAim();
  void CreateFewAimInTarget();

  LayerMask laserHitLayer;
  Handle<LineRenderer> Laser;
  std::optional<RayHit> hit;
  vec2 laserHitPos{0};
  Handle<Object> TitanRadioAim;
  Handle<SpriteRenderer> TitanRadioAimChild;
  Handle<Particles> power;
  bool showLaser = false, isShooting = false;
  float lastTimeStopShoot = std::numeric_limits<float>::lowest(),
        lastTimeAim = std::numeric_limits<float>::lowest(),
        lastCreateFewAimInTarget = std::numeric_limits<float>::lowest();
  std::vector<TaskHandle> loops;
};

/// A pooled aim marker that shrinks onto its point, turns, fades and goes back to the pool.
class TitanRadioAim : public Component {
 public:
  void StartAim();

  void onCreate() override;
  void onDisable() override;

 private:
  Handle<SpriteRenderer> aimChildSR;
};

/// The mast's shot: it flies along the laser, passes through whatever is within 14 of where it
/// was fired, and explodes at the first thing it meets after that, sparing titans.
class TitanRadioBullet : public TitanShot {
 public:
  /// Its speed is this times the physics step, so 500 units a second; units from the launch before
  /// it is armed; seconds from then before it goes off.
  static constexpr float acceleration = 25000, kArmDistance = 14, kFuse = 4;

  TitanRadioBullet();

  void IExplodePhysics() override;
  void onPhysicsStep() override { Fly(acceleration); }
  void onContact(const Contact&) override;

 protected:
  void InitComponents() override;
  void OnActive() override;

 private:
  Routine ArmAuto();

  vec2 startPos{0};
};

}  // namespace Vornak::Quenlor
