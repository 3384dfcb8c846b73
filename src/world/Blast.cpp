/*
 * Finds the colliders in a circle and damages, throws or ignites the objects behind them. The
 * three kinds of blast differ mainly in what happens once the budget is spent: Detonate goes on
 * throwing, while Sweep and Ignite stop.
 */
#include "world/Blast.h"

#include "world/BlockBase.h"

namespace Vornak::Quenlor {

void Blast::Detonate(vec2 centre, LayerMask layers) const {
  int left = budget;
  for (Collider* found : physics().overlapCircle(centre, radius, layers)) {
    auto* target = found->object().get<ObjBase>();
    if (!target) continue;
    // With a budget of 2 and five objects in reach, two are damaged and all five are thrown.
    if (left-- > 0) target->Damage(rng().in(damage));
    Throw(*target, centre);
  }
}

void Blast::Sweep(vec2 centre, LayerMask layers, bool whole) const {
  int left = budget;
  for (Collider* found : physics().overlapCircle(centre, radius, layers)) {
    Object& object = found->object();
    // This comes before the budget check, so the block at which the sweep stops still loses its
    // welds.
    if (auto* block = object.get<BlockBase>()) block->BreakFixedJointAttachToThis();
    auto* target = object.get<ObjBase>();
    if (!target) continue;
    if (left <= 0) return;
    // A range of 10 to 20 gives whole numbers from 10 to 19.
    target->Damage(whole ? float(rng().integer(int(damage.min), int(damage.max) - 1))
                         : rng().in(damage));
    vec2 away = normalizedOrZero(object.position() - centre);
    target->ISetVelocity(away * force * rng().between(0.8f, 1.2f));
    --left;
  }
}

void Blast::Ignite(ObjBase& source, LayerMask layers) const {
  vec2 centre = source.object().position();
  int left = budget;
  for (Collider* found : physics().overlapCircle(centre, radius, layers)) {
    auto* target = found->object().get<ObjBase>();
    // Skipped before the count, so the source uses up none of the budget.
    if (!target || target == &source) continue;
    if (left-- <= 0) return;
    target->Damage(rng().in(damage));
    target->IStartBurn();
    Throw(*target, centre);
  }
}

void Blast::Throw(ObjBase& target, vec2 centre) const {
  float factor = forceSpread == 0 ? 1 : rng().between(1 - forceSpread, 1 + forceSpread);
  // An object exactly at the centre has no direction away from it, and its velocity is set to
  // zero.
  target.ISetVelocity(normalizedOrZero(target.object().position() - centre) * force * factor);
}

void BurnAround(vec2 centre, float radius, LayerMask layers) {
  for (Collider* found : physics().overlapCircle(centre, radius, layers))
    if (auto* target = found->object().get<ObjBase>()) target->IStartBurn();
}

}  // namespace Vornak::Quenlor
