#pragma once

#include "engine/particles/Particles.h"
#include "weapons/BombBase.h"

namespace Vornak::Quenlor {

/// An unguided rocket of the artillery truck's salvo. It flies under gravity from the velocity it
/// is given, bursts on what it meets or after 10 s, and waits where it burst until its smoke trail
/// has faded.
class RocketArtilleryMissile : public BombBase, public ITeleportable {
 public:
  /// Seconds that its smoke lasts; measured by the first rocket.
  static inline PerRun<float> trailLifeTime;
  /// Seconds from the launch to the end of one that has met nothing.
  static constexpr float lifeTime = 10;
  /// Seconds, times a random factor, with its collider off after launch.
  static constexpr float timeActiveFromLaunch = 0;

  RocketArtilleryMissile()
      : BombBase({.radius = 1.4f, .force = 45, .maxBlocksGetDame = 3, .dameRandom = {40, 80}}) {}

  /// Activates it and sends it off at `force`, in units a second.
  void LaunchThis(vec2 force);
  void ITeleport(vec2 pos) override;

  void disableThis() override;
  void onContact(const Contact&) override;

 private:
  void InitComponents() override;
  void onDisableEvent() override;
  Routine ActiveMissileAuto();
  Routine WailForTrailClear();

  TaskHandle activeMissileCoroutine;
  Handle<Particles> tailSmoke;
  Handle<Object> flame;
};

}  // namespace Vornak::Quenlor
