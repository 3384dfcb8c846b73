#pragma once

#include "engine/particles/Particles.h"
#include "weapons/VehicleBase.h"
#include "weapons/aircraft/Aircraft.h"

namespace Vornak::Quenlor {

/// The ground-attack jet. It comes in at the screen edge on the swiped line, strafes toward the
/// swipe's end with its cannon and climbs away at the end, or when it comes too near the ground.
/// It flies by tween, and then by setting its body's velocity: the body is kinematic, and its
/// collider a trigger, so that it passes over the city without shoving it, and blasts still find
/// it.
class A10Plane : public VehicleBase {
 public:
  /// Units a second.
  static constexpr float attackSpeed = 30, runAwaySpeedStart = 30;
  /// The least time between two triggers of the cannon; every second one fires.
  static constexpr float M61VulcanDelay = 0.035f;

  /// From the world point `pointA` toward `pointB`: the swipe's start and end.
  void StartAttack(vec2 pointA, vec2 pointB);
  /// Past the sides of a view by 100, or above its top, or as far below the middle.
  bool CheckPlaneOutOriginalCamera(vec2 left, vec2 top, vec2 right) const;

  void onDisable() override;

 private:
  void InitInAwake() override;
  void InitIndex() override;

  void TriggerM61Vulcan();
  void CheckFlyTooLow();
  Routine RunAway();

  Handle<Particles> A10Muzzle;
  Handle<Object> bulletSpawn;
  float lastTimeTriggerM61Vulcan = 0;
  bool realBullet = false;
  /// Degrees.
  float runAwayAngle = 0;
  float lastCheckFlyTooLowTime = std::numeric_limits<float>::lowest();
};

}  // namespace Vornak::Quenlor
