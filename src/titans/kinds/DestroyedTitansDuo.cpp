/*
 * Fires a cannon whose shells fall from above the view instead of leaving the barrel. Holding the
 * attack runs one loop that flashes, sounds and picks a landing place ahead of the titan; a
 * separate routine for each firing then waits out the flight and spawns the shell. A shell
 * explodes on contact, digs a hole in the ground and shakes the camera.
 */
#include "titans/kinds/DestroyedTitansDuo.h"

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/Ground.h"
#include "core/Spawn.h"
#include "engine/particles/Particles.h"
#include "titans/kinds/TitanShot.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(DestroyedTitansDuo);
REGISTER_COMPONENT(DestroyedTitansDuoBullet);

namespace {

/// How far ahead of the titan the shells come down, give or take `kSpread`.
constexpr float kRange = 60, kSpread = 7;
/// Seconds from a firing to its shell, and between firings.
constexpr float kFlightTime = 2, kReload = 2;

}  // namespace

void DestroyedTitansDuo::InitComponents() {
  TitanFlyBase::InitComponents();
  handMove = object().child("handMove");
  handMoveFromCenter = object().child("Up_Arm2");
  FireEffect = object().child<Particles>("FireEffect");
}

void DestroyedTitansDuo::AttackWithJoystick() {
  ReadAttackStick({}, fireInLastFrame, [this](vec2 d) { RotateHand(d); });
}

void DestroyedTitansDuo::RotateHand(vec2 d) {
  SteerHand(*handMove, vec2(handMoveFromCenter->position()), d, maxHandMoveDistance, handMoveSpeed);
}

void DestroyedTitansDuo::StartAttack() {
  // Ends an earlier loop first, since only the latest one is kept in FireFromTowerCorou and could
  // be stopped later.
  StopAttack();
  FireFromTowerCorou = start(FireFromTowerAuto());
}

Routine DestroyedTitansDuo::FireFromTowerAuto() {
  co_await seconds(0.5f);
  for (;;) {
    ShootingMainCannon();
    co_await seconds(kReload);
  }
}

// Shells already on their way still come.
void DestroyedTitansDuo::StopAttack() { FireFromTowerCorou.stop(); }

void DestroyedTitansDuo::ShootingMainCannon() {
  FireEffect->play();
  Audio::instance->PlaySound(audioEnum::DestroyedTitansDuoShoot);
  // At x = 100 the shell comes down between 153 and 167 when facing right, and between 33 and 47
  // when facing left.
  float x = object().position().x + (object().localScale().x > 0 ? kRange : -kRange) +
            rng().between(-kSpread, kSpread);
  const CameraShake& view = *CameraShake::instance;
  // A landing place outside the view's original width gets no shell, though the flash and the
  // sound have already played.
  if (x > view.GetLeftPosButOriginalSize().x && x < view.GetRightPosButOriginalSize().x)
    start(CallBullet(x));
}

Routine DestroyedTitansDuo::CallBullet(float x) {
  // The place was fixed at the firing, so the titan may move or turn meanwhile without shifting
  // it. The height is read after the wait.
  co_await seconds(kFlightTime);
  SpawnSkillObject(PrefabsSkillName::DestroyedTitansDuoBullet,
                   {{x, CameraShake::instance->GetTopPosInOriginalSize().y + 30}, 0.f});
}

void DestroyedTitansDuo::TitanVoice() { Audio::instance->PlaySound(audioEnum::CameraManVoice); }

// The shell

DestroyedTitansDuoBullet::DestroyedTitansDuoBullet()
    : BombBase({.radius = 20,
                .force = 150,
                .maxBlocksGetDame = 30,
                .dameRandom = {49, 59},
                .effectName = PrefabsEffectName::DestroyedTitansDuoBulletExplode}) {}

void DestroyedTitansDuoBullet::onContact(const Contact&) {
  if (!bombInfo.isExplode) Explode();
}

void DestroyedTitansDuoBullet::Explode() {
  // Read before the base explosion runs, so the hole lies at the impact whatever that does to the
  // object.
  vec2 hit = vec2(object().position());
  BombBase::Explode();
  // With a radius of 20, r is 19 to 21 and the size passed on is 65.8 to 69.2. As the centre is
  // raised by 35, the hole's size has to grow by about as much to reach below the hit.
  float r = rng().between(explodeInfo.radius - 1, explodeInfo.radius + 1);
  DigInGround::instance->DigAHole(hit + vec2(0, 35), r * 1.7f + 33.5f);
  CameraShake::instance->ShakeByGBU_57Bomb();
}

void DestroyedTitansDuoBullet::PlayExplodeSound() {
  Audio::instance->PlaySound(audioEnum::GbuExplode);
}

}  // namespace Vornak::Quenlor
