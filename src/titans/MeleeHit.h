#pragma once

#include <functional>

#include "core/Prelude.h"

namespace Vornak::Quenlor {

/// The blow of a titan's hammer, halberd, staff or blade: every damageable object on `mask`
/// within 5 of `centre` takes a random `damage` and, unless that killed it, is sent away from
/// `pushOrigin` at a random speed of `push`. `whole` draws whole numbers, both ends included.
struct MeleeHit {
  Range damage, push;
  bool wholeDamage = false, wholePush = false;
  LayerMask mask;

  /// The colliders found, whether or not they were spared.
  std::vector<Collider*> Strike(vec2 centre, vec3 pushOrigin,
                                const std::function<bool(Collider&)>& spare = {}) const;
};

}  // namespace Vornak::Quenlor
