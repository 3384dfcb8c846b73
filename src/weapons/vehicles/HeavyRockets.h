#pragma once

#include "engine/particles/Particles.h"
#include "weapons/BombBase.h"

namespace Vornak::Quenlor {

/// What the two missile trucks fire: thrown out of the launcher, it climbs, turns toward its
/// target and drives at it. Its collider comes on only for the final burn, so it cannot go off on
/// its launcher; it explodes on its first contact, or 4 s into the burn.
class HeavyRocket : public BombBase {
 public:
  /// Starts the flight toward the world point `attackPos`, which is not followed.
  void Launch(vec2 attackPos);
  void IOnEndSelecting() override;
  void onContact(const Contact&) override;

 protected:
  using BombBase::BombBase;

  virtual Routine LaunchAuto(vec2 attackPos) = 0;
  void onDisableEvent() override;

  /// Thrust along its up axis, added every frame, for `time` seconds or for ever.
  Routine AddFlyForce(float force, float time);
  Routine AddFlyForceForever(float force);
  /// Turns its up axis toward `attackPos` at `degreesPerSecond`, for `time` seconds.
  Routine LookAtTarget(vec2 attackPos, float time, float degreesPerSecond);
  /// Stands it up and throws it straight up, its collider off.
  void ThrowOut();
  void ClampSpin(float degreesPerSecond);
};

/// One heavy ballistic missile: a wide blast that digs a crater.
class Hwasong12Missile : public HeavyRocket {
 public:
  Hwasong12Missile()
      : HeavyRocket({.radius = 35,
                     .force = 100,
                     .maxBlocksGetDame = 30,
                     .dameRandom = {80, 100},
                     .effectName = PrefabsEffectName::Hwasong12MissileExplosion}) {}

  void Explode() override;

 private:
  void InitComponents() override;
  Routine LaunchAuto(vec2 attackPos) override;

  Handle<Body> missileRb2;
  Handle<Particles> launchEffect;
};

/// A cold-launched cruise missile: its wings unfold, two side jets balance it while it turns, it
/// throws off its nose lid and drives at the target.
class K300PBastionMissile : public HeavyRocket {
 public:
  K300PBastionMissile()
      : HeavyRocket({.radius = 15,
                     .force = 70,
                     .maxBlocksGetDame = 20,
                     .dameRandom = {80, 100},
                     .effectName = PrefabsEffectName::K300PHitEffect}) {}

 private:
  void InitComponents() override;
  Routine LaunchAuto(vec2 attackPos) override;
  void ConvertBalanceEffectBaseMoveDirection();
  void UnscrewTheLid();

  Handle<Object> wings, lidPos;
  Handle<Body> missileRb2;
  Handle<SpriteRenderer> lidSprite;
  Handle<Particles> launchEffect, launchEffect2, balanceEffect1, balanceEffect2;
  bool moveToLeft = false;
};

}  // namespace Vornak::Quenlor
