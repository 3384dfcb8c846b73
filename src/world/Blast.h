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
  /// Each throw is `force` times a factor drawn from 1 ± this.
  float forceSpread = 0;

  /// A bomb's: it throws everything in reach, also beyond the budget.
  void Detonate(vec2 centre, LayerMask layers) const;
  /// A shock wave's: it unwelds every block it reaches, damages and throws the objects it meets
  /// at 0.8 to 1.2 times the force, and stops at the first object past the budget. A `whole`
  /// damage is an integer from the range, its top left out.
  void Sweep(vec2 centre, LayerMask layers, bool whole = false) const;
  /// Fuel's: it damages, ignites and throws only what the budget covers, and spares `source`.
  void Ignite(ObjBase& source, LayerMask layers) const;

 private:
  void Throw(ObjBase& target, vec2 centre) const;
};

/// Sets alight every damageable object that has a collider within `radius` of `centre`.
void BurnAround(vec2 centre, float radius, LayerMask layers);

}  // namespace Vornak::Quenlor
