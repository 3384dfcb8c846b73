#pragma once

#include "engine/particles/Particles.h"
#include "weapons/guns/Turret.h"

namespace Vornak::Quenlor {

/// The rocket launcher. Once aimed, it fires a rocket every three seconds; one shot in ten is
/// followed by a quick burst of three, 0.2 s apart.
class RpgGun : public PlacedGun {
 public:
  /// Seconds between shots.
  static constexpr float attackCountDown = 3;
  /// How much faster the time runs down during a burst.
  static constexpr float kBurstSpeedUp = 15;
  /// Shots in a burst.
  static constexpr int kBurst = 3;

  void onCreate() override;
  void onEnable() override;
  void onFirstFrame() override { LookAtCenter(); }
  void onFrame() override;

 private:
  void Fire();

  /// Seconds left until the next shot.
  float timeToNextAttack = 0;
  /// Shots left in a quick burst. It outlasts the gun's return to the pool.
  int increaseAttackSpeedRemain = 0;
  Handle<Object> spawnBullet;
  Handle<Particles> muzzle;
};

}  // namespace Vornak::Quenlor
