/*
 * Times the collider and the life of a shot, and bursts it on contact or at the end of its time.
 */
#include "titans/pilots/AstroToiletBullet.h"

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/Spawn.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(AstroToiletBullet);

void AstroToiletBullet::InitComponents() { BombBase::InitComponents(); }

void AstroToiletBullet::OnActive() {
  BombBase::OnActive();
  start(ActiveBulletAuto());
}

Routine AstroToiletBullet::ActiveBulletAuto() {
  // Not at the muzzle, where it would meet its own pilot.
  bombInfo.cl2->setEnabled(false);
  co_await seconds(timeActiveFromLaunch * rng().between(0.6f, 1.4f));
  bombInfo.cl2->setEnabled(true);
  // With timeActiveFromLaunch at 0 the random factor changes nothing: the collider waits 0 s and
  // this wait is the full 3 s.
  co_await seconds(lifeTime - timeActiveFromLaunch);
  if (!bombInfo.isExplode) Explode();
}

void AstroToiletBullet::onContact(const Contact& contact) {
  if (bombInfo.isExplode) return;
  Burst();
  // Only a hit on an ObjBase is heard; hits at 5.0 s and 5.1 s give one sound.
  if (contact.other.object().get<ObjBase>() &&
      gameTime() >= *lastTimePlayContactSound + kContactSoundInterval) {
    lastTimePlayContactSound = gameTime();
    Audio::instance->PlaySound(audioEnum::BallLightningAttack);
  }
}

}  // namespace Vornak::Quenlor
