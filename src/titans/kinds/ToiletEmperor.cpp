/*
 * Fires pooled orbs on a timer and moves each one by random kicks around the place where it was
 * fired. StartAttack runs the muzzle effect and the shooting loop, and StopAttack ends both.
 * SetStart resets what a reused orb remembers, and onFrame then steers it and checks the path it
 * has covered since the last frame. A crossing sets off a push and an effect, but the orb flies
 * on.
 */
#include "titans/kinds/ToiletEmperor.h"

#include "core/Audio.h"
#include "core/Spawn.h"
#include "core/TagAndLayer.h"
#include "engine/particles/Particles.h"
#include "engine/render/Lines.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(ToiletEmperor);
REGISTER_COMPONENT(ToiletEmperorBullet);

void ToiletEmperor::InitComponents() {
  HeadAimedTitan::InitComponents();
  laserSpawn = object().find("laserSpawn");
  laserSpawnEffect = object().child<Particles>("laserSpawnEffect");
}

void ToiletEmperor::StartAttack() {
  laserSpawnEffect->play();
  start(ShootLaserAuto());
}

void ToiletEmperor::StopAttack() {
  StopAllTimedRoutines();
  laserSpawnEffect->stop();
}

Routine ToiletEmperor::ShootLaserAuto() {
  // The wait comes before the first shot, so a short tap fires nothing, while a hold of 3 s fires
  // at about 1.2 and 2.4 s.
  co_await seconds(kShootEvery);
  for (;;) {
    SpawnLaserBullet();
    Audio::instance->PlaySound(audioEnum::ToiletEmperorShoot);
    co_await seconds(kShootEvery);
  }
}

void ToiletEmperor::SpawnLaserBullet() {
  const Template* prefab = PoolMgr::GetSkillPrefabs(PrefabsSkillName::ToiletEmperorBullet);
  if (!prefab) return;
  Object& shot = PoolMgr::SpawnPool(prefab);
  shot.setParent(PoolMgr::instance->skillObjHolder);
  shot.setActive(true);
  shot.require<ToiletEmperorBullet>().SetStart(laserSpawn->position(), AlongFacing(*laserSpawn), 1);
}

void ToiletEmperor::HitByWater() {
  // The flag is read before the base class handles the hit, so the muzzle effect is switched off
  // only if the titan was not already marked as wet.
  if (!isHitByWater) laserSpawnEffect->object().setActive(false);
  HeadAimedTitan::HitByWater();
}

void ToiletEmperor::TitanVoice() { Audio::instance->PlaySound(audioEnum::ToiletEmperorVoice); }

// The orb

ToiletEmperorBullet::ToiletEmperorBullet()
    : BulletBase(DataBullet::toiletEmperorBulletDame, DataBullet::toiletEmperorBulletSpeed) {}

void ToiletEmperorBullet::InitComponents() {
  BulletBase::InitComponents();
  trail = object().child("trail").require<TrailRenderer>();
  // The mask is shared by all orbs, and "all layers" marks it as not yet set, so the first orb
  // fills it in for the rest.
  if (laserHitLayer == LayerMask::all()) laserHitLayer = TagAndLayer::GetBombCanApplyLayers();
}

void ToiletEmperorBullet::SetStart(vec2 spawnPos, vec2 direction, float) {
  BulletBase::SetStart(spawnPos, direction, 1);
  // A pooled orb still carries its last flight. Without these resets its trail and its first ray
  // would stretch from the old place to the muzzle.
  trail->clear();
  startPos = posInLastFrame = object().position();
  activeTime = gameTime();
}

void ToiletEmperorBullet::onFrame() {
  BulletBase::onFrame();
  // The base step may have ended the orb, and an inactive one must not be steered or strike.
  if (!object().isActive()) return;
  vec2 p = object().position(), v = rb2->velocity();
  if (glm::distance(p, startPos) < maxDistance) {
    vec2 w = normalizedOrZero(rng().inUnitCircle()) * rng().between(400, 700);
    // In its first tenth of a second a kick against its flight is turned around.
    bool along = glm::dot(w, normalizedOrZero(v)) > 0;
    rb2->setVelocity(along || gameTime() > activeTime + 0.1f ? v + w : v - w);
  } else {
    // Outside the circle the velocity is replaced, not added to: the orb flies straight at its
    // start, without kicks, until it is within 50 again.
    rb2->setVelocity(normalizedOrZero(startPos - p) * speed);
  }
  // The check needs the previous position, so it must run before that is overwritten.
  DamagerByRaycast();
  posInLastFrame = object().position();
}

void ToiletEmperorBullet::DamagerByRaycast() {
  vec2 now = object().position();
  float distance = glm::distance(posInLastFrame, now);
  // The ray covers the whole step, since a fast orb could jump over thin things: at 700 units a
  // second and 60 frames, a step is nearly 12 units.
  hit = physics().raycast(posInLastFrame, normalizedOrZero(now - posInLastFrame), distance,
                          laserHitLayer);
  if (!hit || hit->collider->object().tag == TagAndLayer::titanTag) return;
  vec2 point = hit->point;
  ExplodeAround(point);
  SpawnEffect(PrefabsEffectName::ToiletEmperorBulletExplode, {point});
}

void ToiletEmperorBullet::ExplodeAround(vec2 point) {
  std::vector<Collider*> found = physics().overlapCircle(point, kBlastRadius, laserHitLayer);
  // The push points away from the orb, which has already passed the point of the hit, and not away
  // from that point.
  vec2 from = object().position();
  for (size_t i = 0; i < found.size() && i < size_t(kBlastTargets); ++i) {
    Object& near = found[i]->object();
    if (near.tag == TagAndLayer::titanTag) continue;
    if (auto* target = near.get<ObjBase>())
      target->IAddVelocityForce(normalizedOrZero(vec2(near.position()) - from) * kBlastPush);
  }
}

void ToiletEmperorBullet::ITeleport(vec2 pos) {
  // The orb appears 10 units along its own up axis from the given place. Its start stays the same,
  // so one put down more than 50 away heads back.
  object().setPosition(vec3(pos + object().up() * 10.f, 0));
}

}  // namespace Vornak::Quenlor
