#pragma once

#include <optional>
#include <vector>

#include "core/PrefabNames.h"
#include "core/TagAndLayer.h"
#include "engine/particles/Particles.h"
#include "engine/render/Lines.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

/// A flying scientist with a laser gun and a laser eye. Told where to attack, it flies in from a
/// random side, stops 30 to 45 short of the point, shakes its head, aims, burns the point with
/// both lasers for 1.19 s, sweeps both beams 15 degrees on for 2 s, fades them, and flies out
/// across the map on the far side, back to the pool.
///
/// A laser's ray starts, each frame, where it last hit, so that it burns through what it holds
/// and then reaches what lies behind. The eye's beam goes on through teleport gates, through each
/// at most once a frame.
class SkibidiScientistControl : public Component {
 public:
  /// Units a second, on the way in; one and a half times that on the way out.
  static constexpr float moveSpeed = 35;
  /// Health that a beam takes each frame from what it holds.
  static constexpr float eyeLaserDame = 18, gunLaserDame = 30;
  /// A held object is pushed, for one physics step, by this force times the line from the gun to
  /// the target point, not a unit direction: farther targets are pushed harder.
  static constexpr float eyeLaserForce = 1000, gunLaserForce = 1500;
  /// A beam's blast: units of reach, health taken from each of the first three objects in it, and
  /// the force, for one step, that pushes them straight away.
  static constexpr float laserExplodeRadius = 3, laserExplodeDame = 30, laserExplodeForce = 300;
  /// Units, and seconds.
  static constexpr float laserAttackDistance = 160, laserAttackTime = 1.19f;
  /// Units.
  static constexpr float laserInGunWidth = 0.3f, laserInEyeWidth = 0.24f;
  /// Seconds between two blasts of one laser, and between two burns in the sweep.
  static constexpr float kExplodeInterval = 0.6f;
  static constexpr PrefabsEffectName ToiletLaserBurning = PrefabsEffectName::ToiletLaserBurning;
  static constexpr PrefabsEffectName ToiletLaserExplode = PrefabsEffectName::ToiletLaserExplode;
  static constexpr LayerMask laserHitLayer = TagAndLayer::GetToiletLaserHitLayer();
  static constexpr LayerMask groundLayer = TagAndLayer::groundLayerMask;

  void onCreate() override { GetAllComponent(); }
  void onDisable() override;

  void AttackThisPos(vec2 point);

  /// One frame of the eye beam from `start` along `direction`. Gates already in `passed` are not
  /// passed again.
  void EyeLaserDame(vec2 start, vec2 direction, std::vector<const Object*>& passed);
  void GunLaserDame(vec2 direction);
  /// Damages and throws up to three objects within 3 of `point`.
  static void LaserExplode(vec2 point);

  Handle<LineRenderer> gunLaser, eyeLaser, eyeLaserBeyond;
  Handle<ObjBase> lastGunHit, lastEyeHit;
  vec2 lastGunHitPos{0}, lastEyeHitPos{0};

 private:
  void GetAllComponent();
  bool SetStartPos();
  void SetScale(bool moveFromLeft);
  vec2 GetMovePos(bool moveFromLeft, vec2 point) const;
  Routine StartAttackProcess(vec2 point, bool moveFromLeft);
  void ShakeHead(float duration);
  void RotateGun(vec2 point, bool lookRight);
  float GetBodyRotate(vec2 point) const;
  vec2 GetLasreEyePosInFuture(float tilt);
  void RotateHeadToStartAttack(vec2 point, vec2 eyeInFuture, bool lookRight);
  void LaserMoveToAttackPos(LineRenderer& beam, Particles& start, Particles& end, float width,
                            vec2 target, float seconds);
  Routine LaserAttackAuto(vec2 point);
  Routine DragLaserForward(bool lookRight);
  void SweepStep();
  Routine FadeLaser();
  void RotatePartsToStartPos();
  void FlyAway(bool moveFromLeft);
  void ResetParts();
  /// A hit on the city, or on a teleport gate, which is on another layer.
  static std::optional<RayHit> LaserRay(vec2 from, vec2 direction, float distance);
  /// Damage and a push to what a ray of one laser hit; true while it holds an object.
  static bool Burn(Handle<ObjBase>& held, const RayHit& hit, float damage, vec2 push);
  vec2 GunOrigin() const { return gunLaser->object().position(); }
  vec2 EyeOrigin() const { return eyeLaser->object().position(); }
  bool Mirrored() const { return object().localScale().x < 0; }

  Handle<Object> head, body1, body2, body3, engine, mainGunAxis, gunCenterPos, headAxis,
      headCenterPos;
  Handle<Particles> gunLaserStartEffect, gunLaserEndEffect, eyeLaserStartEffect, eyeLaserEndEffect;
  float lastTimeEyeLaserExplode = 0, lastTimeGunLaserExplode = 0;
  int headRotationUpdateIndex = 0;
  float lastTimeBurnObjectInDrag = 0;
};

}  // namespace Vornak::Quenlor
