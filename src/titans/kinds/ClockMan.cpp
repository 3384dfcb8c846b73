/*
 * Drives a titan that fires paired shots, and the shots themselves. The attack stick steers the
 * hand and starts a routine that charges, then fires in a loop until StopAttack ends it. A shot
 * arms its collider, flies on each physics step and goes off on contact or when its time is up. It
 * then stays active without moving until its trail has died, and only after that runs the base's
 * disableThis.
 */
#include "titans/kinds/ClockMan.h"

#include "core/Audio.h"
#include "core/Spawn.h"
#include "engine/particles/Particles.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(ClockMan);
REGISTER_COMPONENT(ClockManBullet);

void ClockMan::InitComponents() {
  TitanBase::InitComponents();
  handMove = object().find("handMove");
  Up_Arm2 = object().find("Up_Arm2");
  bulletSpawn = object().find("bulletSpawn");
  spawnBulletEffect = object().child<Particles>("spawnBulletEffect");
  GatheringForceEf = object().child<Particles>("GatheringForceEf");
}

void ClockMan::StartMove() {
  TitanBase::StartMove();
  Audio::instance->PlaySound(audioEnum::TvmanAction);
}

void ClockMan::AttackWithJoystick() {
  ReadAttackStick(
      {}, attackStateInLastFrame, attackJoyStickLastFrame,
      [this](vec2 d) {
        SteerHand(*handMove, vec2(Up_Arm2->position()), d, maxHandMoveDistance, handMoveSpeed);
      },
      [this] {
        StartAttack();
        Audio::instance->PlaySound(audioEnum::TvmanAction);
      });
}

void ClockMan::StartAttack() { start(FireAuto()); }

// Counted from the start, shots leave at 0.5 and 0.7 seconds, then at 2.9 and 3.1, so a pair
// begins every 2.4 seconds. The loop has no end of its own.
Routine ClockMan::FireAuto() {
  GatheringForceEf->play();
  co_await seconds(0.5f);
  GatheringForceEf->stop();
  for (;;) {
    CreateBulletInSpawnPos();
    co_await seconds(0.2f);
    CreateBulletInSpawnPos();
    co_await seconds(2.2f);
  }
}

void ClockMan::StopAttack() {
  // A stop within the first half second cuts FireAuto off before it can end the charging effect
  // itself.
  GatheringForceEf->stop();
  StopAllTimedRoutines();
}

void ClockMan::CreateBulletInSpawnPos() {
  // Not under the skill-object holder: a shot still out when the map is cleared goes off by itself.
  if (const Template* prefab = PoolMgr::GetSkillPrefabs(PrefabsSkillName::clockManBullet)) {
    Object& shot = PoolMgr::SpawnPool(prefab);
    // Placed and turned while still to be activated, so the shot begins its flight at the muzzle.
    shot.setPosition(vec3(vec2(bulletSpawn->position()), 0));
    shot.setRotation(bulletSpawn->rotation());
    shot.setActive(true);
  }
  spawnBulletEffect->play();
}

void ClockMan::TitanVoice() { Audio::instance->PlaySound(audioEnum::ClockManVoice); }

// The shot

ClockManBullet::ClockManBullet()
    : TitanShot({.radius = 5,
                 .force = 100,
                 .maxBlocksGetDame = 8,
                 .dameRandom = {30, 80},
                 .effectName = PrefabsEffectName::ClockManBulletExplode}) {}

void ClockManBullet::InitComponents() {
  BombBase::InitComponents();
  vfx = object().child<Particles>("vfx");
  trail = object().child<Particles>("trail");
}

void ClockManBullet::OnActive() {
  BombBase::OnActive();
  start(ActiveBulletAuto());
}

Routine ClockManBullet::ActiveBulletAuto() {
  // Clears the mark left by an earlier use, without which the shot would neither fly nor react to
  // contacts.
  wailForTrailClear = false;
  bombInfo.cl2->setEnabled(false);
  // With timeActiveFromLaunch at 0 the wait is 0 whatever the random factor.
  co_await seconds(rng().between(0.6f, 1.4f) * timeActiveFromLaunch);
  bombInfo.cl2->setEnabled(true);
  co_await seconds(lifeTime);
  if (!bombInfo.isExplode) Explode();
}

void ClockManBullet::onPhysicsStep() {
  // Flying on would bring back the velocity that disableThis has set to zero.
  if (!wailForTrailClear) Fly(acceleration);
}

void ClockManBullet::onContact(const Contact&) {
  if (wailForTrailClear || bombInfo.isExplode) return;
  Explode();
  CreateRemainSmoke();
}

void ClockManBullet::disableThis() {
  bombInfo.cl2->setEnabled(false);
  // Set before the wait begins, as both the flight and the contact handler look at it.
  wailForTrailClear = true;
  bombInfo.rb2->setVelocity(vec2(0));
  // Only new particles are stopped; those already out live on, and WailForSmokeClear waits for the
  // trail's.
  vfx->emitting = false;
  trail->emitting = false;
  if (object().isActive()) start(WailForSmokeClear());
}

Routine ClockManBullet::WailForSmokeClear() {
  // The trail is looked at every third frame, so the shot may linger a frame or two after it is
  // gone.
  while (trail->isAlive()) {
    co_await nextFrame();
    co_await nextFrame();
    co_await nextFrame();
  }
  BombBase::disableThis();
}

}  // namespace Vornak::Quenlor
