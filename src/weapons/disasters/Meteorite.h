#pragma once

#include "engine/particles/Particles.h"
#include "weapons/BombBase.h"

namespace Vornak::Quenlor {

/// A burning rock sent along a swipe from the edge of the view. It bursts in the air as soon as
/// something lies a few dozen units ahead on its line, or low over the ground, and showers the
/// way ahead with burning fragments. What it strikes itself before that takes its own blast.
class MeteoriteBlock : public BombBase {
 public:
  /// Units a second.
  static constexpr float speed = 70;
  /// Seconds.
  static constexpr float lifeTime = 10, timeActiveColliderFromEnable = 0.15f;
  /// Seconds after launch before it looks ahead.
  static constexpr float lookAheadAfter = 0.35f;
  /// Below this height it bursts whatever lies ahead.
  static constexpr float lowestFlight = -24.38f;
  /// Units: each launch draws the look-ahead's length from this range.
  static constexpr Range lookAhead{27, 40};
  /// How many fragments one meteorite bursts into, and their speed in units a second.
  static constexpr int fewestChildren = 7, mostChildren = 10;
  static constexpr float childrenSpeed = 84;

  MeteoriteBlock()
      : BombBase({.radius = 6,
                  .force = 115,
                  .maxBlocksGetDame = 4,
                  .dameRandom = {78, 90},
                  .effectName = PrefabsEffectName::MeteoParentExplodeEffect}) {}

  /// From the world point `pointA` toward `pointB`: it comes in at the edge of the view on their
  /// line. The caller has activated it.
  void SpawnMeteorite(vec2 pointA, vec2 pointB);

  void IExplodeEffect() override;
  void disableThis() override;
  void onFrame() override;
  void onContact(const Contact& contact) override;

 private:
  void InitComponents() override;
  void onDisableEvent() override;
  Routine ActiveLavaBlockAuto();
  void CreateMeteoriteBlockChildren();
  Routine WailForSmokeClear();

  Handle<Object> mainSprite;
  Handle<Particles> fireTrail;
  /// Degrees: where the burst's effect points, back along the way it came.
  float collisionAngle = 0;
  float timeActive = 0;
  vec2 flyDirection{0};
  /// Units ahead that it looks for something to burst on, drawn anew from `lookAhead` at each
  /// launch.
  float explodeRaycastDistance = 33;
  TaskHandle activeLavaBlockCoroutine;
};

/// A burning fragment of a meteorite. It flies on from the burst, goes off where it lands and, one
/// time in two, sets the blocks around it alight. One that lands nowhere fades out unexploded.
class MeteoriteBlockChidren : public BombBase, public IImpactByWater {
 public:
  /// Units, and how many of the blocks in reach are set alight at most.
  static constexpr float burnRadius = 3;
  static constexpr int blockAffectedByFire = 5;
  /// Seconds.
  static constexpr float lifeTime = 6, timeActiveColliderFromEnable = 0.07f;

  MeteoriteBlockChidren()
      : BombBase({.radius = 1, .force = 35, .maxBlocksGetDame = 2, .dameRandom = {20, 30}}) {}

  /// From `position` along `direction` at `speed`, in units a second.
  void SpawnChildrenMeteorite(vec2 position, vec2 direction, float speed);

  void disableThis() override;
  void onContact(const Contact& contact) override;
  void IEnterWater(vec2) override {}
  void IExitWater(vec2) override {}

 private:
  void InitComponents() override;
  void onDisableEvent() override;
  Routine ActiveLavaBlockAuto();
  void BurnAround();
  Routine WailForSmokeClear();

  Handle<Object> mainSprite;
  Handle<Particles> fireTrail;
  TaskHandle activeLavaBlockCoroutine, wailForSmokeClearCoroutine;
};

}  // namespace Vornak::Quenlor
