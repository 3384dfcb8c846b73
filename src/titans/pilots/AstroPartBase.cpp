/*
 * Handles hits and bumps on a pilot's body parts. Damage goes through the base class, then bleeds
 * and tells the pilot, which each subclass supplies through its own handle.
 */
#include "titans/pilots/AstroPartBase.h"

#include "core/Spawn.h"
#include "titans/pilots/AstroDuchess.h"
#include "titans/pilots/AstroToilet.h"
#include "world/BlockBase.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(AstroPartBase);
REGISTER_COMPONENT(AstroDuchessPartBase);

void AstroBodyPart::Damage(float dame) {
  ObjBase::Damage(dame);
  CreateBloodEffect();
  if (AstroPilot* pilot = Pilot()) pilot->GetDame();
}

void AstroBodyPart::CreateBloodEffect() {
  // The wait is drawn again at every hit, so a hit 0.4 s after the last splash may bleed or not,
  // and one after a full second does.
  if (gameTime() < lastTimeCreateBloodEffect + rng().between(0, 1)) return;
  lastTimeCreateBloodEffect = gameTime();
  vec2 splash = object().position() + vec2(rng().between(-3, 3), rng().between(-3, 3));
  SpawnEffect(PrefabsEffectName::AstroToiletBlood, splash);
}

void AstroBodyPart::onContact(const Contact& contact) {
  // The interval covers contacts with anything, so touching the ground also delays the next shove
  // of a block.
  if (gameTime() < lastTimeCollision + kContactInterval) return;
  lastTimeCollision = gameTime();
  if (auto* block = contact.other.object().get<BlockBase>()) {
    vec2 away = normalizedOrZero(block->object().position() - object().position());
    block->ISetVelocity(away * float(rng().integer(100, 149)));
  }
  SpawnEffect(PrefabsEffectName::DirtFromBuildingBreak1, contact.point);
}

AstroPilot* AstroPartBase::Pilot() const { return AstroToilet.get(); }

AstroPilot* AstroDuchessPartBase::Pilot() const { return AstroDuchess.get(); }

}  // namespace Vornak::Quenlor
