/*
 * Deals blows to everything within a circle, not just to what was touched. StrikingHead filters
 * its contacts by arming, body kind, speed and cooldown, then has MeleeHit::Strike damage and push
 * what it finds.
 */
#include "titans/MeleeHit.h"

#include "core/Audio.h"
#include "core/Spawn.h"
#include "core/TagAndLayer.h"
#include "titans/TitanControls.h"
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
    // Two equal positions have no direction, and normalizing a zero vector would give NaN, so such
    // a target is stopped instead. Depth counts in the length: an offset of (3, 0, 4) gives 0.6
    // along x, so a push of 100 becomes 60.
    vec3 unit = length(away) > 1e-5f ? normalize(away) : vec3(0);
    target->ISetVelocity(vec2(unit) * Draw(push, wholePush));
  }
  return found;
}

const MeleeHit StrikingHead::kHit{.damage = {20, 60},
                                  .push = {50, 149},
                                  .wholeDamage = false,
                                  .wholePush = true,
                                  .mask = TagAndLayer::GetCameraManHammerDamagerLayer()};

void StrikingHead::onCreate() { damagerPos = &object().child("damagerPos"); }

void StrikingHead::onContact(const Contact& contact) {
  Body* other = contact.other.body();
  if (!Armed() || !other || other->kind() == BodyKind::Static) return;
  vec2 speed = other->velocity();
  // Compared squared, which saves a root: (1, 1) gives 2 and is ignored, (2, 0) gives 4 and
  // passes. Only the other body's speed counts, not the head's own.
  if (dot(speed, speed) < kMinSpeedSquared) return;
  if (gameTime() < lastTimeDamagerTarget + kCoolDown) return;
  Strike();
}

void StrikingHead::Strike() {
  lastTimeDamagerTarget = gameTime();
  vec2 centre = damagerPos->position();
  // Without a spare test, no collider on the mask is passed over.
  contactCl2 = kHit.Strike(centre, damagerPos->position3());
  Audio::instance->PlaySound(audioEnum::Thunder);
  SpawnEffect(PrefabsEffectName::CameraManHammerHit, {centre, {}, vec3(1, 1, 0)});
}

}  // namespace Vornak::Quenlor
