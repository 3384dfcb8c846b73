#pragma once

#include <limits>
#include <vector>

#include "core/Prelude.h"

namespace Vornak::Quenlor {

/// The core of a black hole: what reaches it vanishes. About two in seven of the vanished bodies
/// are kept, free of their welds, and thrown out again when it collapses. Bombs and shots go back
/// to their pool unfired.
class BlackHoleSuck : public Component {
 public:
  /// Kept for the throw; emptied by it.
  std::vector<Handle<Body>> holdBackAfewItem;
  /// Game seconds.
  float lastTimeCreateEatingEffect = std::numeric_limits<float>::lowest();

  /// Every way outward, at up to 50 units a second.
  void Explode();
  /// Along `direction`, within 22.5 degrees, at 10 to 300 units a second. A zero direction only
  /// spins them.
  void Explode(vec2 direction);

  void onTriggerEnter(Collider& other) override;

 private:
  /// A second.
  static constexpr uint32_t kLeavingSteps = 50;

  template <class Velocity>
  void Throw(Velocity velocity);
};

/// Pulls the city into its core for ten seconds of physics time, then collapses and throws out
/// what its core kept. It is not handed back to the pool: each use takes a fresh one.
class BlackHole : public Component {
 public:
  /// Seconds before it bursts.
  static constexpr float lifeTime = 10;

  Handle<BlackHoleSuck> blackHoleSuck;
  float remainMainTime = 0;
  bool isExploded = false;

  void StartBlackHole();

  void onCreate() override;
  void onEnable() override;
  void onPhysicsStep() override;
};

}  // namespace Vornak::Quenlor
