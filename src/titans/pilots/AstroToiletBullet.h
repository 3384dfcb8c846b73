#pragma once

#include <limits>

#include "titans/kinds/TitanShot.h"

namespace Vornak::Quenlor {

/// A shot of the toilet astronaut's cannons: it flies straight along its down axis and bursts on
/// the first thing it meets, or after 3 s.
class AstroToiletBullet : public TitanShot {
 public:
  /// Its speed is this times the physics step, so 240 units a second.
  static constexpr float acceleration = 12000;
  /// Seconds from the launch to the end of one that has met nothing.
  static constexpr float lifeTime = 3;
  /// Seconds, times a random factor, with its collider off after launch.
  static constexpr float timeActiveFromLaunch = 0;
  /// Shared by all the shots, so that a volley that lands together is heard once.
  static inline PerRun<float> lastTimePlayContactSound{std::numeric_limits<float>::lowest()};
  /// Seconds between two sounds of a hit, for all of them together.
  static constexpr float kContactSoundInterval = 0.2f;

  AstroToiletBullet()
      : TitanShot({.radius = 6,
                   .force = 120,
                   .maxBlocksGetDame = 8,
                   .dameRandom = {40, 100},
                   .effectName = PrefabsEffectName::AstroToiletBulletExplode,
                   .effectScale = vec3(1)}) {}

  void onPhysicsStep() override { Fly(acceleration); }
  void onContact(const Contact& contact) override;

 private:
  void InitComponents() override;
  void OnActive() override;
  /// It bursts without a bang of its own.
  void PlayExplodeSound() override {}
  Routine ActiveBulletAuto();
};

}  // namespace Vornak::Quenlor
