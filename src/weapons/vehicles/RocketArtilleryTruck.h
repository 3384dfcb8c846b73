#pragma once

#include "engine/particles/Particles.h"
#include "weapons/vehicles/LauncherTruck.h"

namespace Vornak::Quenlor {

/// Stops just inside the edge of the view, turns its launcher and fires a salvo of six rockets on
/// a ballistic arc at the target. Destroyed, it blows up at once.
class RocketArtilleryTruck : public LauncherTruck {
 public:
  /// Units a second; rockets in a salvo.
  static constexpr float moveSpeed = 3;
  static constexpr int rocketSll = 6;
  /// The rockets' average speed toward the target.
  static constexpr float throwSpeed = 20;

  RocketArtilleryTruck();

  /// The velocity that takes a rocket from `rocketSpawn` through `targetPosition`.
  vec2 ThrowProjectile(vec2 targetPosition) const;
  void Dead() override;

 private:
  void InitInAwake() override;
  void InitIndex() override;
  void ResetLauncher() override { towerAxis->setLocalRotation({}); }
  float StopOffset() const override;
  void StopLauncher() override { stopTweens(*towerAxis); }
  Routine LaunchRocket(vec2 attackPos) override;
  void CreateArtileryDeadEffect();

  Handle<Object> rocketSpawn, towerAxis;
  Handle<Particles> spawnEffect;
};

}  // namespace Vornak::Quenlor
