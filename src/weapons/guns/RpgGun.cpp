#include "weapons/guns/RpgGun.h"

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/MainGame.h"
#include "core/PellFunction.h"
#include "core/Spawn.h"
#include "weapons/BombBase.h"

namespace Vornak::Quenlor {

/// The launcher's rocket. It flies straight, and explodes on the first thing it meets; one that
/// meets nothing in 3.5 s goes out. Either way it waits for its smoke to clear before it goes back
/// to the pool.
class RpgBullet : public BombBase, public ITeleportable {
 public:
  /// The launch impulse, mass times units a second.
  static constexpr float initialForce = 200;
  /// Seconds.
  static constexpr float kLongestFlight = 3.5f;

  RpgBullet()
      : BombBase({.radius = 1.2f,
                  .force = 70,
                  .maxBlocksGetDame = 4,
                  .dameRandom = {48, 65},
                  .effectName = PrefabsEffectName::randomExplode,
                  .effectScale = vec3(1.5f)}) {}

  /// Call it after activating the rocket, turned the way it is to fly.
  void SpawnBullet() {
    bombInfo.cl2->setEnabled(true);
    wailForSmokeClears = false;
    mainSprite->setActive(true);
    bombInfo.rb2->addImpulse(object().right() * initialForce);
    activeTime = gameTime();
    Audio::instance->PlaySound(audioEnum::MissileFly, 0.5f);
  }

  void onFrame() override {
    if (!wailForSmokeClears && gameTime() > activeTime + kLongestFlight) disableThis();
  }

  void onContact(const Contact&) override {
    if (wailForSmokeClears || bombInfo.isExplode) return;
    Explode();
    CameraShake::instance->ShakeByTimeBomb();
  }

  void disableThis() override {
    bombInfo.cl2->setEnabled(false);
    wailForSmokeClears = true;
    mainSprite->setActive(false);
    smokeTrail->stop();
    if (isActive()) start(WailForSmokeClear());
  }

  void ITeleport(vec2 pos) override { object().setPosition(vec3(pos + object().right() * 3.f, 0)); }

 private:
  void InitComponents() override {
    BombBase::InitComponents();
    mainSprite = object().child("mainSprite");
    smokeTrail = object().child<Particles>("smokeTrail");
  }

  Routine WailForSmokeClear() {
    for (;;) {
      for (int frame = 0; frame < 3; ++frame) co_await nextFrame();
      if (!smokeTrail->isAlive()) break;
    }
    BombBase::disableThis();
  }

  /// Game time of the launch.
  float activeTime = 0;
  Handle<Object> mainSprite;
  Handle<Particles> smokeTrail;
  /// It has exploded or gone out, and waits for its smoke to die away.
  bool wailForSmokeClears = false;
};
REGISTER_COMPONENT(RpgBullet);

REGISTER_COMPONENT(RpgGun);

void RpgGun::onCreate() {
  PlacedGun::onCreate();
  spawnBullet = object().child("spawnBullet");
  muzzle = object().child<Particles>("muzzle");
}

void RpgGun::onEnable() {
  PlacedGun::onEnable();
  timeToNextAttack = 0;
}

void RpgGun::onFrame() {
  if (!activeShooting) return;
  if (timeToNextAttack > 0) {
    timeToNextAttack -= deltaTime() * (increaseAttackSpeedRemain > 0 ? kBurstSpeedUp : 1);
    return;
  }
  timeToNextAttack = attackCountDown;
  Fire();
}

void RpgGun::Fire() {
  vec2 at = spawnBullet->position() + vec2(rng().between(-0.1f, 0.1f), rng().between(-0.1f, 0.1f));
  SpawnSkillObject(PrefabsSkillName::RpgBullet, {at, object().angle() + rng().between(-1, 1)})
      .require<RpgBullet>()
      .SpawnBullet();
  if (MainGame::effectIsOn()) muzzle->play();
  if (increaseAttackSpeedRemain <= 0) {
    Audio::instance->PlaySound(audioEnum::RPGShoot);
    if (PellFunction::GetRandom(10)) increaseAttackSpeedRemain = kBurst;
  } else {
    --increaseAttackSpeedRemain;
    Audio::instance->PlaySound(audioEnum::RPGAutoShoot);
  }
}

}  // namespace Vornak::Quenlor
