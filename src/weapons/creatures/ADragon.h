#pragma once

#include "core/Prelude.h"
#include "engine/animation/Skeleton.h"
#include "weapons/VehicleBase.h"

namespace engine {
class Particles;
}

namespace Vornak::Quenlor {

/// The fire dragon. Called by a tap, it comes in from the left high over the city, flies straight
/// across the whole map and breathes fire on its way past the tapped point: the flame grows down
/// to the ground over 2.3 s, setting alight and throwing the first thing in its way, and then
/// leaves a patch of ground fire under it that burns and tosses what stands there. It goes back to
/// the pool beyond the right border. Shot down, it flies on.
class ADragon : public VehicleBase {
 public:
  /// The dragons flying now.
  static inline PerRun<int> dragonActive;
  /// Units a second.
  static constexpr float moveSpeed = 25;

  void DisableThis();

  void onEnable() override;
  void onDisable() override;
  void onLateFrame() override;

  /// The x range of the breath and the end of the ground fire, from the tapped point.
  float startFiring = 0, endFiring = 0, endBurnGround = 0;
  vec2 fireAttackPos{0};
  bool isFiring = false, isBurningGround = false;
  Handle<Skeleton> skeletonAnimation;

 protected:
  void InitInAwake() override;
  void InitIndex() override;

 private:
  void BreathFireEffect();
  void BurningGround();
  Routine BurnGroundWhenBreathReachToGround();
  Routine RaycastToGround(float duration);
  void BurningPhysic(vec2 point);
  void Play(std::string_view clip);

  LayerMask groundLayerMask, bulletHitLayerMask;
  Handle<Object> fireSpawn, breathFireDirection;
  Handle<Particles> fireBreath, BurnGroundEffect;
  float fireBreathLocalRotateZ = 0;
  /// Units a second, of the flame grown to its full length.
  Range flameSpeed;
  float lastTimeBurningPhysic = 0;
};

}  // namespace Vornak::Quenlor
