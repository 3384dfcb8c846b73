/*
 * Turns both guns with the attack stick and fires a sound blast on a timer while the attack lasts.
 * StartAttack keeps the handle of the firing loop and StopAttack ends the loop through it. A shot
 * takes its place and angle from bulletSpawn2 and from then on looks after itself: it bursts on
 * contact or when its lifetime runs out, whichever comes first.
 */
#include "titans/kinds/SpeakerMan.h"

#include "core/Audio.h"
#include "core/Spawn.h"
#include "core/TagAndLayer.h"
#include "engine/particles/Particles.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(SpeakerMan);
REGISTER_COMPONENT(SpeakerManBullet);

void SpeakerMan::InitComponents() {
  TitanFlyBase::InitComponents();
  handGun1 = object().child("handGun1");
  handGun2 = object().child("handGun2");
  bulletSpawn2 = object().child("bulletSpawn2");
  mainSpriteGun2 = object().child("mainSpriteGun2");
  spawnBulletEffect = object().child<Particles>("spawnBulletEffect");
}

// No dead zone: the lightest touch starts the guns, which turn from the next frame on.
void SpeakerMan::AttackWithJoystick() {
  ReadAttackStick({.deadZone = false, .aim = AttackStickRule::Aim::WhileAttacking}, fireInLastFrame,
                  [this](vec2 d) { RotateGunFollowJoystick(d); });
}

void SpeakerMan::RotateGunFollowJoystick(vec2 d) {
  // At angle 0 the guns point down, hence the added 90. Facing right, d = (-0.6, 0.8) has its x
  // dropped to 0, so atan2 gives 90 and the guns turn to 180, straight up.
  bool against = (d.x > 0 && direction == -1) || (d.x < 0 && direction == 1);
  float x = against ? 0 : d.x;
  float a = glm::degrees(std::atan2(d.y, x)) + 90;
  handGun1->setRotation(rotationAboutZ(a));
  handGun2->setRotation(rotationAboutZ(a));
}

void SpeakerMan::StartAttack() { fireBulletCorou = start(FireBulletAuto()); }

Routine SpeakerMan::FireBulletAuto() {
  co_await seconds(0.3f);
  for (;;) {
    Audio::instance->PlaySound(audioEnum::spearkerManFire);
    spawnBulletEffect->play();
    ShakeGun();
    SpawnSkillObject(PrefabsSkillName::speakerManBullet,
                     {vec2(bulletSpawn2->position()), bulletSpawn2->angle()});
    co_await seconds(2);
  }
}

void SpeakerMan::StopAttack() { fireBulletCorou.stop(); }

void SpeakerMan::ShakeGun() {
  // A kick cut short would leave the barrel off its place, so each one starts again from zero. Out
  // and back take 0.16 s.
  stopTweens(*mainSpriteGun2);
  mainSpriteGun2->setLocalPosition(vec3(0));
  tween(mainSpriteGun2).moveLocalY(1, 0.08f).ease(Ease::InSine).loops(2, Loop::Yoyo);
}

void SpeakerMan::TitanVoice() { Audio::instance->PlaySound(audioEnum::SpeakerManVoice); }

// The shot

SpeakerManBullet::SpeakerManBullet()
    : TitanShot({.radius = 7,
                 .force = 140,
                 .maxBlocksGetDame = 10,
                 .dameRandom = {40, 120},
                 .effectName = PrefabsEffectName::SpeakerManBulletExplode}) {}

void SpeakerManBullet::OnActive() {
  BombBase::OnActive();
  start(ExplodeAuto());
}

Routine SpeakerManBullet::ExplodeAuto() {
  co_await seconds(lifeTime);
  if (!bombInfo.isExplode) Explode();
}

void SpeakerManBullet::onTriggerEnter(Collider& other) {
  // One blast can touch several colliders, and only the first may set it off.
  if (bombInfo.isExplode || other.object().tag == TagAndLayer::titanTag) return;
  Explode();
  CreateRemainSmoke();
}

}  // namespace Vornak::Quenlor
