/*
 * Gives the titans' shots their shared flight, gate exit, sound and burst; the free function
 * leaves smoke at a given point.
 */
#include "titans/kinds/TitanShot.h"

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/Spawn.h"

namespace Vornak::Quenlor {

void CreateRemainSmoke(vec2 position) {
  SpawnEffect(PrefabsEffectName::BlackSmokeRemain, {position, {}, vec3(1)});
}

void TitanShot::ITeleport(vec2 p) { object().setPosition(vec3(p + 5.f * object().right(), 0)); }

void TitanShot::Fly(float acceleration) {
  if (bombInfo.rb2) bombInfo.rb2->setVelocity(-object().up() * acceleration * kPhysicsStep);
}

void TitanShot::Burst() {
  // Taken before the explosion, so the smoke marks the point of impact whatever Explode does with
  // the object.
  vec2 at = object().position();
  Explode();
  Quenlor::CreateRemainSmoke(at);
  CameraShake::instance->ShakeByBombingC130();
}

void TitanShot::PlayExplodeSound() { Audio::instance->PlaySound(audioEnum::spearkerManExplode); }

}  // namespace Vornak::Quenlor
