#include "world/Blast.h"

namespace Vornak::Quenlor {

void Blast::Detonate(vec2 centre, LayerMask layers) const {
  int left = budget;
  for (Collider* found : physics().overlapCircle(centre, radius, layers)) {
    auto* target = found->object().get<ObjBase>();
    if (!target) continue;
    if (left-- > 0) target->Damage(rng().in(damage));
    Throw(*target, centre);
  }
}

void Blast::Ignite(ObjBase& source, LayerMask layers) const {
  vec2 centre = source.object().position();
  int left = budget;
  for (Collider* found : physics().overlapCircle(centre, radius, layers)) {
    auto* target = found->object().get<ObjBase>();
    if (!target || target == &source) continue;
    if (left-- <= 0) return;
    target->Damage(rng().in(damage));
    target->IStartBurn();
    Throw(*target, centre);
  }
}

void Blast::Throw(ObjBase& target, vec2 centre) const {
  target.ISetVelocity(normalizedOrZero(target.object().position() - centre) * force);
}

void BurnAround(vec2 centre, float radius, LayerMask layers) {
  for (Collider* found : physics().overlapCircle(centre, radius, layers))
    if (auto* target = found->object().get<ObjBase>()) target->IStartBurn();
}

}  // namespace Vornak::Quenlor
