#pragma once

#include "engine/particles/Particles.h"
#include "weapons/VehicleBase.h"

namespace Vornak::Quenlor {

/// The attack helicopter. It crosses the map to the right, nose down, firing its missiles at
/// intervals. It flies by tween: the body is kinematic, and its collider a trigger.
class AH64Apache : public VehicleBase {
 public:
  /// Units a second.
  static constexpr float moveSpeed = 12;
  /// Missiles on one crossing.
  static constexpr int rocketCount = 12;
  /// The body's tilt, degrees.
  static constexpr float originalRotationz = -18;

  /// Call it once it has been placed and switched on.
  void StartStormAttack();

  void onFrame() override { TryLaunchRocket(); }
  void onDisable() override;
  void onDestroy() override { KillTweens(); }

 private:
  void InitInAwake() override;
  void InitIndex() override;
  void TryLaunchRocket();
  void KillTweens();
  /// Stops and goes back to the pool.
  void DisableThis();

  Handle<Object> propeller, tailPropeller, LaunchRocketPos;
  Handle<Particles> muzzleEffect;
  float nextTimeLaunchRocket = 0;
  int remainRocket = 0;
};

}  // namespace Vornak::Quenlor
