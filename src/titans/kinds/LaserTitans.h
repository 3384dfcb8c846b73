#pragma once

#include <limits>

#include "core/TagAndLayer.h"
#include "engine/render/Lines.h"
#include "titans/MeleeHit.h"
#include "titans/TitanBase.h"

namespace Vornak::Quenlor {

/// The beam of a laser titan, run once a frame while it fires. It is drawn at its full length
/// from its origin along the origin's right axis, and ten times a second it burns and shoves up
/// to ten things along that line, sparing the titans.
struct TitanLaserBeam {
  /// Units that a beam reaches.
  static constexpr float chessLaserLength = 110;
  /// The force, for one physics step, with which a tick of the beam pushes what it damages, along
  /// the beam.
  static constexpr float _forceInHitTarget = 40000;
  /// How many of the nearest hits one tick looks at.
  static constexpr float _limitObjDameInOneFrame = 10;
  /// Seconds between two ticks of damage.
  static constexpr float kTickPeriod = 0.1f;

  /// Its object carries the muzzle's flare, which shows only while the beam holds something.
  Handle<Object> origin;
  Handle<LineRenderer> line;
  /// Where the beam first meets something, and at its far end.
  Handle<Particles> hit, hitEnd;
  float lastTimeDame = std::numeric_limits<float>::lowest();

  void Fire();
  void Show(bool shown);
};

/// A flying titan with a beam in its chest. At the first push of the attack stick a fan of thin
/// spinning lasers closes onto the aim in 1.24 s, and the chest beam then burns along it until the
/// stick is let go.
class SonaMan : public TitanFlyBase {
 public:
  /// Units that each small laser reaches, and seconds for one turn of their fan.
  static constexpr float miniLaserLength = 120, kSpinTime = 1.5f;
  /// Seconds in which the small lasers close in together, and before the chest's beam takes over.
  static constexpr float _combineTime = 1.24f, _delayTime = 1.24f;

 protected:
  void InitComponents() override;
  void AttackWithJoystick() override;
  void StartAttack() override;
  void StopAttack() override;

 private:
  void RotateHandAndChestLaserFollowJoystick(vec2 d);
  void RotateAutoMiniLaser();
  Routine UpdateMiniLaserAuto(float combineTime);
  Routine UpdateBigLaserAuto(float delayTime);
  /// A mini laser's way, held in the aim's frame whichever way the titan faces.
  vec2 MiniLaserDirection(size_t index) const;

  Handle<Object> handMove, handMoveFromCenter, miniChestLaserAxis;
  TitanLaserBeam chest;
  std::vector<Handle<LineRenderer>> miniChestLaser;
  std::vector<Handle<Object>> miniChestLaserDirection;
  bool fireInLastFrame = false;
};

/// The halberd of the warrior titan: while its titan attacks, a fast blow knocks down all that is
/// around its blade, at most five times a second.
class ErlangShenHalberd : public StrikingHead {
 public:
  void StartAttackMode() { isAttack = true; }
  void StopAttackMode() { isAttack = false; }
  bool IsAttack() const { return isAttack; }

 protected:
  bool Armed() const override { return isAttack; }

 private:
  bool isAttack = false;
};

/// A flying warrior titan whose third eye fires a beam in bursts while the attack stick is held,
/// and whose halberd strikes meanwhile. Water does it no harm.
class ErlangShen : public TitanFlyBase {
 public:
  /// Seconds of each burst of the beam, and of the pause after it, drawn from these.
  static constexpr Range kBurst{0.5f, 1.2f}, kPause{0.35f, 0.75f};

 protected:
  void InitComponents() override;
  void InitShortCircuitWithWater() override {}
  void AttackWithJoystick() override;
  void TitanVoice() override;

 private:
  void RotateHandAndChestLaserFollowJoystick(vec2 d);
  void StartFire();
  void StopFire();
  Routine UpdateBigLaserAuto(float delayTime);

  Handle<Object> handMove, handMoveFromCenter;
  TitanLaserBeam eyeBeam;
  Handle<ErlangShenHalberd> elangShenHalberd;
  Handle<SpriteRenderer> glowEye;
  Handle<Particles> charEffect;
  bool fireInLastFrame = false, firstTimeAttack = false;
};

}  // namespace Vornak::Quenlor
