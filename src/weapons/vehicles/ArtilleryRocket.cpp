/*
 * LaunchThis activates the rocket, gives it its speed and starts the routine that times its
 * collider and its end. A contact or that routine's timeout sets off the explosion. disableThis
 * then holds the rocket still and puts off the base class's own disableThis until the smoke has
 * had its time.
 */
#include "weapons/vehicles/ArtilleryRocket.h"

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "engine/particles/Particles.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(RocketArtilleryMissile);

void RocketArtilleryMissile::InitComponents() {
  BombBase::InitComponents();
  tailSmoke = object().child<Particles>("tailSmoke");
  flame = object().child("flame");
  // Zero means not yet measured, so later rockets leave the shared value alone.
  if (*trailLifeTime == 0) *trailLifeTime = tailSmoke->lifetime.max;
}

void RocketArtilleryMissile::LaunchThis(vec2 force) {
  Audio::instance->PlaySound(audioEnum::RocketArtillery);
  object().setActive(true);
  flame->setActive(true);
  bombInfo.rb2->setKind(BodyKind::Dynamic);
  bombInfo.rb2->setVelocity(force);
  tailSmoke->play();
  activeMissileCoroutine = start(ActiveMissileAuto());
}

Routine RocketArtilleryMissile::ActiveMissileAuto() {
  bombInfo.cl2->setEnabled(false);
  bombInfo.rb2->setKind(BodyKind::Dynamic);
  // With timeActiveFromLaunch at 0 the product is 0 whatever the factor, and the second wait is
  // the full 10 s.
  co_await seconds(timeActiveFromLaunch * rng().between(0.9f, 1.4f));
  bombInfo.cl2->setEnabled(true);
  co_await seconds(lifeTime - timeActiveFromLaunch);
  if (!bombInfo.isExplode) Explode();
}

void RocketArtilleryMissile::onContact(const Contact&) {
  if (ExplodeOnce()) CameraShake::instance->ShakeByArtilleryMissile();
}

void RocketArtilleryMissile::disableThis() {
  bombInfo.cl2->setEnabled(false);
  bombInfo.rb2->setKind(BodyKind::Static);
  // It stays where it burst, burnt out, while its smoke fades.
  flame->setActive(false);
  tailSmoke->stop();
  if (object().isActive()) start(WailForTrailClear());
}

Routine RocketArtilleryMissile::WailForTrailClear() {
  co_await seconds(*trailLifeTime);
  BombBase::disableThis();
}

void RocketArtilleryMissile::onDisableEvent() {
  BombBase::onDisableEvent();
  activeMissileCoroutine.stop();
}

void RocketArtilleryMissile::ITeleport(vec2 pos) {
  vec2 heading = normalizedOrZero(bombInfo.rb2->velocity());
  // It arrives 3 units further along its flight: one flying straight right, sent to (10, 5), lands
  // at (13, 5).
  object().setPosition(vec3(pos + 3.f * heading, 0));
}

}  // namespace Vornak::Quenlor
