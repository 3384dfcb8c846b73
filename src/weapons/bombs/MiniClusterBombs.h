#pragma once

#include "engine/particles/Particles.h"
#include "weapons/BombBase.h"

namespace Vornak::Quenlor {

/// One of a cluster's nine: it tumbles outward, then lights its motor and dives.
class MiniClusterBombs : public BombBase {
 public:
  MiniClusterBombs()
      : BombBase({.radius = 0.8f, .force = 25, .maxBlocksGetDame = 3, .dameRandom = {30, 52}}) {}

  /// A gliding one keeps its spin, and its dive turns with it.
  void SetStartForMiniClusterBombs(vec2 pos, vec2 forceDirection, bool glide);

  void onContact(const Contact&) override;

  /// Seconds: a glider can miss the world altogether, or circle for ever.
  static constexpr float kLongestDive = 20;

 private:
  void InitComponents() override;
  Routine DipGround(bool glide);

  Handle<Particles> fireTail;
};

}  // namespace Vornak::Quenlor
