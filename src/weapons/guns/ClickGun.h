#pragma once

#include "engine/particles/Particles.h"
#include "weapons/guns/Turret.h"

namespace Vornak::Quenlor {

/// The dart turret. Once aimed, it fires a fan of five darts every three seconds, from the frame
/// after it is let go until the pool takes it back.
class ClickGun : public PlacedGun {
 public:
  /// Seconds between shots.
  static constexpr float attackCountDown = 3;
  /// Degrees between the darts of a fan.
  static constexpr float kFanStep = 7.5f;
  /// Fired together, one each `kFanStep` degrees.
  static constexpr int kDartsAShot = 5;

  void onCreate() override;
  void onEnable() override;
  void onFirstFrame() override { LookAtCenter(); }
  void onFrame() override;
  void onDisable() override;

 private:
  Routine SpawnBullet();

  /// Seconds left until the next shot.
  float timeToNextAttack = 0;
  Handle<Object> spawnBullet, axis;
  Handle<Particles> fireEffect;
};

}  // namespace Vornak::Quenlor
