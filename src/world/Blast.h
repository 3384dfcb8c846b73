#pragma once

#include "world/ObjBase.h"

namespace Vornak::Quenlor {

/// An explosion's effect on what is around it. Objects are taken as the query finds them, not
/// nearest first, and one with two colliders in reach is hit twice.
struct Blast {
  float radius = 0;
  /// What an object's velocity is set to, straight away from the centre.
  float force = 0;
  /// How many objects are damaged.
  int budget = 0;
  Range damage;

  /// A bomb's: it throws everything in reach, also beyond the budget.
  void Detonate(vec2 centre, LayerMask layers) const;
  /// Fuel's: it damages, ignites and throws only what the budget covers, and spares `source`.
  void Ignite(ObjBase& source, LayerMask layers) const;

 private:
  void Throw(ObjBase& target, vec2 centre) const;
};

/// Sets alight every damageable object that has a collider within `radius` of `centre`.
void BurnAround(vec2 centre, float radius, LayerMask layers);

}  // namespace Vornak::Quenlor
