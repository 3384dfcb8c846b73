#pragma once

#include "titans/TitanBase.h"
#include "weapons/BombBase.h"

namespace Vornak::Quenlor {

/// One launcher of the rocket rack: while it runs, a small rocket from its mouth every `delay`.
class AstroGToiletGun : public Component {
 public:
  /// Seconds between rockets.
  float delay = 0.05f;

  /// Starts afresh, after a short wait.
  void StartGun();
  void StopGun() { stopAllRoutines(); }

  void read(Fields& fields) override;
  void onCreate() override;

 private:
  Routine StartGunAuto();
  void SpawnRocket();

  /// The launch flash, which also gives each rocket its place and heading.
  Handle<Particles> spawn;
};

/// A walking titan with a heavy step and a rack of two rocket launchers on its shoulder, which the
/// attack stick aims and fires.
class AstroGToilet : public TitanBase {
 public:
  AstroGToilet() { footForceIncrease = 15; }

 protected:
  void FootBeginStartGround() override;
  void InitComponents() override;
  void StartMove() override;
  void AttackWithJoystick() override;
  void StartAttack() override;
  void StopAttack() override;
  /// Only the joints that keep to their limits have them mirrored.
  void FlipHingeJoint() override;
  void TitanVoice() override;

 private:
  void RotateRocket(vec2 d);

  vec2 attackJoyStickLastFrame{0};
  Handle<Object> rocketAxis;
  bool isAttack = false;
  Handle<Object> handMove, handMoveFromCenter;
  Handle<AstroGToiletGun> rocket1, rocket2;
  Handle<Particles> overlapSmoke;
  float lastTimeStopMove = 0;
};

/// A small rocket that wobbles along its right axis, or against it when fired by a rack that faces
/// left, and bursts at the first thing it meets. Its trail dies out before it goes back.
class AstroGToiletRocket : public BombBase {
 public:
  /// Both multiplied by the frame time: its speed in units a second, before a factor of 0.75
  /// to 1.2; and its spin's wobble in degrees a second, before the noise and a factor of up to
  /// 0.375 either way.
  static constexpr float speed = 8000, rotateSpeed = 40000;
  /// How much it wobbles.
  float noise = 0;

  AstroGToiletRocket();

  /// Sets it off, along its right axis when `startFromLeft`.
  void SetStart(bool startFromLeft);

  void read(Fields& fields) override;
  void onFrame() override;
  void onContact(const Contact&) override;

 protected:
  void InitComponents() override;
  void OnActive() override;
  void disableThis() override;
  void onDisableEvent() override { stopAllRoutines(); }

 private:
  void RotateToTarget();
  void MoveToTarget();
  Routine ExplodeAuto();
  Routine WailForTrailClear();

  /// How long the last flame of a trail lives: the same for all of them.
  static inline PerRun<float> fireTrailLifeTime{0.f};

  Handle<Particles> fireTrail;
  Handle<Object> mainSprite;
  float actualySpeed = 0;
  bool startFromLeft = true;
};

}  // namespace Vornak::Quenlor
