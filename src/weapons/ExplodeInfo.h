#pragma once

#include "core/PrefabNames.h"
#include "core/Prelude.h"

namespace Vornak::Quenlor {

/// How something explodes.
struct ExplodeInfo {
  float radius = 0;
  /// The speed given to everything in the radius.
  float force = 0;
  /// How many of those objects are damaged.
  int maxBlocksGetDame = 0;
  Range dameRandom;
  PrefabsEffectName effectName = PrefabsEffectName::randomExplode;
  /// The local scale given to the effect.
  vec3 effectScale{1, 1, 1};

  void Detonate(vec2 centre) const;
  /// While effects are switched on.
  void ShowEffectAt(vec2 position) const;
};

/// One of the eight ordinary explosions.
const Template* GetRandomExplodeEffect();
/// One of the two ordinary bangs.
void PlayRandomExplodeSound();

}  // namespace Vornak::Quenlor
