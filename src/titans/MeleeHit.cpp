#include "titans/MeleeHit.h"

#include "world/ObjBase.h"

namespace Vornak::Quenlor {

namespace {

float Draw(Range range, bool whole) {
  return whole ? float(rng().integer(int(range.min), int(range.max)))
               : rng().between(range.min, range.max);
}

}  // namespace

std::vector<Collider*> MeleeHit::Strike(vec2 centre, vec3 pushOrigin,
                                        const std::function<bool(Collider&)>& spare) const {
  std::vector<Collider*> found = physics().overlapCircle(centre, 5, mask);
  for (Collider* collider : found) {
    if (spare && spare(*collider)) continue;
    auto* target = collider->object().get<ObjBase>();
    if (!target) continue;
    target->Damage(Draw(damage, wholeDamage));
    if (target->IsDead()) continue;
    vec3 away = target->object().position3() - pushOrigin;
    vec3 unit = length(away) > 1e-5f ? normalize(away) : vec3(0);
    target->ISetVelocity(vec2(unit) * Draw(push, wholePush));
  }
  return found;
}

}  // namespace Vornak::Quenlor
