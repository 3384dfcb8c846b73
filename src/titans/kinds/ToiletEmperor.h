#pragma once

#include "titans/kinds/HeadAimedTitan.h"
#include "weapons/BulletBase.h"

namespace engine {
class TrailRenderer;
}

namespace Vornak::Quenlor {

/// A flying titan that fires a wandering orb from the sceptre on its head every 1.2 s while the
/// attack stick is pushed.
class ToiletEmperor : public HeadAimedTitan {
 public:
  /// Seconds between two shots.
  static constexpr float kShootEvery = 1.2f;

  /// One orb from the muzzle.
  void SpawnLaserBullet();

 protected:
  void InitComponents() override;
  void StartAttack() override;
  void StopAttack() override;
  void TitanVoice() override;
  void HitByWater() override;

 private:
  Routine ShootLaserAuto();

  Handle<Object> laserSpawn;
  Handle<Particles> laserSpawnEffect;
};

/// An orb that rattles about inside a circle of 50 around where it was fired, kicked anew every
/// frame and sent back toward the middle when it strays out. Wherever its path crosses something
/// it throws what is near, and hurts nothing; it ends only when its life does.
class ToiletEmperorBullet : public BulletBase, public ITeleportable {
 public:
  /// Units within which it is kicked about in flight; its blast's units of reach, and the force,
  /// for one physics step, that pushes each of its first `kBlastTargets` targets.
  static constexpr float maxDistance = 50, kBlastRadius = 7, kBlastPush = 3600;
  static constexpr int kBlastTargets = 10;
  /// All layers until the first orb is made.
  static inline LayerMask laserHitLayer = LayerMask::all();

  ToiletEmperorBullet();

  void onFrame() override;
  void SetStart(vec2 spawnPos, vec2 direction, float multiplySpeed) override;
  void onDisable() override { stopAllRoutines(); }
  /// A contact ends nothing.
  void onTriggerEnter(Collider&) override {}
  void ITeleport(vec2 pos) override;

 protected:
  void InitComponents() override;

 private:
  void DamagerByRaycast();
  void ExplodeAround(vec2 point);

  Handle<TrailRenderer> trail;
  vec2 posInLastFrame{0}, startPos{0};
  float activeTime = 0;
  std::optional<RayHit> hit;
};

}  // namespace Vornak::Quenlor
