#pragma once

#include "weapons/BombBase.h"

namespace engine {
class Particles;
}

namespace Vornak::Quenlor {

/// A rocket from a box of fireworks. It climbs with a slight wobble and bursts into one of the five
/// firework effects near the top of the view, on whatever it meets, or after five to six and a half
/// seconds. One burst in three or so sets what is around it alight.
class FireWork : public BombBase {
 public:
  FireWork()
      : BombBase({.radius = 3.75f, .force = 10, .maxBlocksGetDame = 3, .dameRandom = {20, 30}}) {}

  /// One of the five bursts, each as likely.
  static PrefabsEffectName GetRandomExplodeEffect();

  /// Launches it from where it was put, along its up axis turned a little.
  void SetStart();

  void Explode() override;
  void disableThis() override;
  void onContact(const Contact&) override { ExplodeOnce(); }

 private:
  /// Units a second.
  static constexpr float kSpeed = 80;

  void InitComponents() override;
  void OnActive() override;
  Routine ExplodeAuto();
  Routine IgniteAuto();
  Routine FlyAuto();

  Handle<Particles> fireTail;
  /// It bursts here.
  float maxHeight = 0;
  /// Game time.
  float activeTime = 0;
};

}  // namespace Vornak::Quenlor
