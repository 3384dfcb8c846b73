#pragma once

#include <limits>

#include "engine/particles/Particles.h"
#include "weapons/guns/Turret.h"

namespace Vornak::Quenlor {

/// The light-ball turret. Once aimed, it fires a ball of a random colour every 1.8 s. Each light
/// gun is drawn over those placed before it.
class LightGun : public PlacedGun {
 public:
  /// Seconds between shots.
  static constexpr float attackCountDown = 1.8f;
  /// The drawing order of the next light gun's "mainSprite".
  static inline PerRun<int> lightGunIndex;

  void onCreate() override;
  void onFrame() override;

 private:
  void Fire();

  Handle<SpriteRenderer> mainSprite;
  Handle<Object> spawnBullet;
  Handle<Particles> spawnEffect;
  /// Game time of the last shot.
  float lastTimeAttack = std::numeric_limits<float>::lowest();
};

}  // namespace Vornak::Quenlor
