/*
 * Lets a titan mark a point with a laser and rain bombs on it, in stages that hand over through
 * pooled objects. The titan moves the mark each frame while it attacks and, on a timer, takes a
 * spawner from the pool at that point. The spawner moves to the top of the view and drops bombs on
 * its own clock, so a rain goes on after the stick is let go. Each bomb dives by itself and bursts
 * on contact.
 */
#include "titans/kinds/MostlySirenTitan.h"

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/Ground.h"
#include "core/PoolMgr.h"
#include "engine/particles/Particles.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(MostlySirenTitan);
REGISTER_COMPONENT(MostlySirenTitanFallingBombSpawn);
REGISTER_COMPONENT(MostlySirenTitanFallingBomb);

namespace {

/// From the pool, switched on under the skill-object holder.
Object* TakeFromPool(PrefabsSkillName name, vec2 position) {
  const Template* prefab = PoolMgr::GetSkillPrefabs(name);
  if (!prefab) return nullptr;
  Object& made = PoolMgr::SpawnPool(prefab);
  made.setPosition(vec3(position, 0));
  // The position has to be set first: switching on the spawner runs its StartAttack, which keeps
  // the x it finds and replaces only the height.
  made.setActive(true);
  made.setParent(PoolMgr::instance->skillObjHolder);
  return &made;
}

}  // namespace

// The titan

void MostlySirenTitan::InitComponents() {
  TitanFlyBase::InitComponents();
  Object& self = object();
  hitLayer = TagAndLayer::GetLaserHitLayer();
  handMove = &self.child("handMove");
  handMoveFromCenter = &self.child("arm1");
  targetEffect = self.child<Particles>("MostlySirenTitanTarget");
  laser = self.child<LineRenderer>("laser");
  laserStart = self.child<Particles>("start");
  end = self.child<Particles>("end");
}

void MostlySirenTitan::onFrame() {
  TitanFlyBase::onFrame();
  UpdateLaserPos();
}

void MostlySirenTitan::onDestroy() {
  TitanFlyBase::onDestroy();
  // The loop may still be playing if the titan goes in the middle of an attack, and at shutdown
  // the audio object may be gone before it.
  if (Audio::instance) Audio::instance->StopSound(audioEnum::MostlySirenTitanLaserLoop);
}

void MostlySirenTitan::AttackWithJoystick() {
  bool pushed = ReadAttackStick(
      {}, attackInLastFrame,
      [this](vec2 d) {
        SteerHand(*handMove, vec2(handMoveFromCenter->position()), d, maxHandMoveDistance,
                  handMoveSpeed);
      },
      [this] {
        StartAttack();
        Audio::instance->PlaySound(audioEnum::MostlySirenTitanLaserLoop);
      });
  // Counting comes after the stick is read, so on the first frame StartAttack has already reset
  // the timer. With the stick held, calls come at about 3, 10 and 17 s; letting go loses the
  // count, and the next push waits 3 s again.
  if (pushed) SpawnDropBombMachine();
}

void MostlySirenTitan::StartAttack() {
  laser->object().setActive(true);
  end->play();
  remainTimeDropBomb = kFirstCallIn;
}

void MostlySirenTitan::StopAttack() {
  laser->object().setActive(false);
  Audio::instance->StopSound(audioEnum::MostlySirenTitanLaserLoop);
}

void MostlySirenTitan::TitanVoice() { Audio::instance->PlaySound(audioEnum::SpeakerManVoice); }

void MostlySirenTitan::UpdateLaserPos() {
  if (!attackInLastFrame) return;
  Object& from = laserStart->object();
  vec2 dir = FacesRight() ? from.right() : -from.right();
  vec2 u = normalizedOrZero(dir);
  vec2 origin = vec2(from.position());
  // The ray starts 10 units out, so things that end nearer than that are not marked. From x = 0
  // facing right it covers 10 to 110, and with no hit the mark is put at 100.
  hit = physics().raycast(origin + u * kLaserStart, u, kLaserLength, hitLayer);
  vec2 mark = hit ? hit->point : origin + dir * kLaserLength;
  laser->points = {vec2(laser->object().position()), mark};
  end->object().setPosition(vec3(mark, 0));
  targetEffect->object().setPosition(end->object().position3());
}

void MostlySirenTitan::SpawnDropBombMachine() {
  remainTimeDropBomb -= deltaTime();
  if (remainTimeDropBomb > 0) return;
  Audio::instance->PlaySound(audioEnum::MostlySirenTitanVoice);
  remainTimeDropBomb = kCallInPeriod;
  Audio::instance->PlaySound(audioEnum::MostlySirenTitanSpawnRocket);
  targetEffect->play();
  // Its enabling starts one drop, and this a second beside it.
  if (Object* spawner =
          TakeFromPool(PrefabsSkillName::MostlySirenTitanSpawnBomb, vec2(end->object().position())))
    spawner->require<MostlySirenTitanFallingBombSpawn>().StartAttack();
}

// The bomb rain's spawner

void MostlySirenTitanFallingBombSpawn::onCreate() {
  starAxis = &object().child("starAxis");
  starAxis->forEachInTree(Search::Active,
                          [this](Object& star) { starParticle.emplace_back(&star); });
}

void MostlySirenTitanFallingBombSpawn::StartAttack() {
  object().setPosition(
      vec3(object().position().x, CameraShake::instance->GetTopPosInOriginalSize().y, 0));
  object().setActive(true);
  start(SpawnFallingBombAuto());
  AnimationParticle();
}

void MostlySirenTitanFallingBombSpawn::AnimationParticle() {
  for (Handle<Object> star : starParticle) {
    star->setLocalRotation({1, 0, 0, 0});
    tween(star)
        .rotateLocal(vec3(0, 360, 0), 8, Turn::Full)
        .ease(Ease::Linear)
        .loops(kForever, Loop::Restart);
  }
}

Routine MostlySirenTitanFallingBombSpawn::SpawnFallingBombAuto() {
  float t = kDropTime + kDropDelay;
  co_await seconds(kDropDelay);
  t -= kDropDelay;
  // The 5 s left are spent in steps of 0.15 s: after 33 bombs 0.05 s remains, so a 34th falls.
  // With two such routines for one call, that makes 68.
  while (t > 0) {
    vec2 at{object().position().x + rng().between(-radius, radius),
            starAxis->position().y + rng().between(-kHeightSpread, kHeightSpread)};
    if (Object* bomb = TakeFromPool(PrefabsSkillName::MostlySirenTitanFallingBomb, at))
      bomb->require<MostlySirenTitanFallingBomb>().SetStartForMiniClusterBombs();
    co_await seconds(kDropGap);
    t -= kDropGap;
  }
}

void MostlySirenTitanFallingBombSpawn::onDisable() {
  stopAllRoutines();
  for (Handle<Object> star : starParticle)
    if (star) stopTweens(*star);
}

// The falling bomb

MostlySirenTitanFallingBomb::MostlySirenTitanFallingBomb()
    : BombBase({.radius = 0.8f,
                .force = 25,
                .maxBlocksGetDame = 3,
                .dameRandom = {30, 52},
                .effectName = PrefabsEffectName::MostlySirenTitanFallingBombExplode}) {}

void MostlySirenTitanFallingBomb::SetStartForMiniClusterBombs() {
  object().setRotation({1, 0, 0, 0});
  start(DipAroundAuto());
}

Routine MostlySirenTitanFallingBomb::DipAroundAuto() {
  while (object().isActive()) {
    // Set anew each frame, so gravity and knocks do not build up in the dive. It follows the
    // bomb's own up axis, which is why the rotation is reset before this routine starts.
    bombInfo.rb2->setVelocity(object().up() * -dipForce);
    co_await nextFrame();
  }
}

void MostlySirenTitanFallingBomb::onContact(const Contact&) {
  if (bombInfo.isExplode) return;
  Explode();
  CameraShake::instance->ShakeByBombingC130();
}

void MostlySirenTitanFallingBomb::Explode() {
  // Taken before the base's explosion, so the downward blast starts from the burst point whatever
  // that call does to the object.
  vec2 at = vec2(object().position());
  BombBase::Explode();
  ExplodeDownwards(at);
}

void MostlySirenTitanFallingBomb::ExplodeDownwards(vec2 at) {
  for (const RayHit& below : physics().raycastAll(at, {0, -1}, hitDistance, hitLayer))
    if (auto* pushed = below.collider->object().get<ObjBase>())
      pushed->ISetVelocity({0, -forceToBlockDown});
  DigInGround::instance->DigAHole(at + vec2(0, -kHoleDepth), kHoleSize);
}

}  // namespace Vornak::Quenlor
