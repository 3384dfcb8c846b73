/*
 * Brings the saucer over the mouse's x position, fires the main cannon straight down, then a
 * series of small lasers, and leaves by the left border for the pool. SetStart must run first in
 * each use, because it restores the beam width that the last attack shrank away. The body's own
 * tweens carry it sideways, while tweens on the child axis bob and level it, so the two can be
 * stopped separately.
 */
#include "weapons/creatures/UFO.h"

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/Capabilities.h"
#include "core/Ground.h"
#include "core/MainMap.h"
#include "core/PellFunction.h"
#include "core/PoolMgr.h"
#include "core/Spawn.h"
#include "world/Blast.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(AUFO);

void AUFO::onCreate() {
  axis = object().child("axis");
  mainCannonPos = object().find("mainCannonPos");
  // The two lists are filled together, so one index names a muzzle and its line. Each muzzle's
  // first child has to carry the line.
  for (Object* muzzle : object().find("laserParent")->children()) {
    miniLaserPos.emplace_back(*muzzle);
    auto& line = muzzle->children().front()->require<LineRenderer>();
    line.object().setActive(false);
    miniLaserEffect.emplace_back(line);
  }
  LaserEffect = object().find("LaserEffect")->require<LineRenderer>();
  LaserEffectParticle = object().find("LaserEffectParticle")->require<Particles>();
  LaserEffectParticle2 = object().find("LaserEffectParticle2")->require<Particles>();
  object().find("mainSpriteAnim")->require<Renderer>().order = (*ufoIndex)++;
  // -1 means not yet recorded. The first saucer stores the width before any cannon has narrowed
  // it, and later ones use that value.
  if (*laserEffectWidth == -1) laserEffectWidth = LaserEffect->width;
}

void AUFO::onDisable() { KillTweens(); }

// The bobbing loops without end and belongs to the axis, not to the root, so it needs a stop of
// its own.
void AUFO::KillTweens() {
  stopTweens(object());
  if (axis) stopTweens(*axis);
}

// The axis is put back to zero first, so that the swing runs between 0 and 0.5 wherever an earlier
// tween left it.
void AUFO::Bob() {
  axis->setLocalAngle(0);
  axis->setLocalPosition(vec3(0));
  tween(axis).moveLocalY(0.5f, 0.9f).ease(Ease::InOutSine).loops(kForever, Loop::Yoyo);
}

void AUFO::SetStart() {
  for (auto& line : miniLaserEffect) line->object().setActive(false);
  LaserEffect->width = *laserEffectWidth;
  LaserEffect->object().setActive(false);
  Bob();
  tween()
      .moveX(PellFunction::GetMousePosInWorld().x, speed)
      .speedBased()
      .ease(Ease::Linear)
      .then([this] {
        stopTweens(*axis);
        tween(axis).rotateLocal(0, 0.6f).ease(Ease::OutSine).then([this] { StartAttack(); });
      });
}

// The ground hit is kept across the waits, for the melting that comes half a second after the
// beam. With no ground in range there is no beam, hole or melting, but the timing is the same and
// the small lasers still follow.
Routine AUFO::FireMainCannon() {
  co_await seconds(1.3f);
  Audio::instance->PlaySound(audioEnum::UFOMainGun);
  vec2 from = mainCannonPos->position();
  auto hit = physics().raycast(from, {0, -1}, mainLaserDistance, TagAndLayer::groundLayerMask);
  if (hit) {
    LaserEffect->points = {from, hit->point + vec2(0, -4)};
    LaserEffect->object().setActive(true);
    LaserEffectParticle->object().setPosition(vec3(hit->point, 0));
    LaserEffectParticle->play();
    LaserEffectParticle2->play();
    SpawnEffect(PrefabsEffectName::GroundMelt, {hit->point});
    DigInGround::instance->DigAHole(hit->point + vec2(0, 3), rng().between(8.f, 10.f));
  }
  co_await seconds(0.5f);
  if (hit) MainCannonMelt(hit->point);
  co_await seconds(2.5f);

  LaserEffectParticle->stop();
  LaserEffectParticle->clear();
  LaserEffectParticle2->stop();
  LaserEffectParticle2->clear();
  while (LaserEffect->width > 0) {
    LaserEffect->width -= 15 * deltaTime();
    co_await nextFrame();
  }
  LaserEffect->object().setActive(false);
  co_await seconds(0.5f);

  co_await FireMiniLaser();

  stopTweens(*axis);
  tween(axis).rotateLocal(0, 0.6f).ease(Ease::OutSine);
  co_await seconds(0.5f);
  Bob();
  tween().moveX(MainMap::leftBorderPos->x - 10, speed).speedBased().ease(Ease::Linear).then([this] {
    PoolMgr::Despawn(object());
  });
}

// The box is upright, which fits only because the cannon fires straight down. From y = 50 to y =
// 10 it is centred at 30 and is 40 high.
void AUFO::MainCannonMelt(vec2 end) {
  vec2 from = mainCannonPos->position();
  vec2 centre = (from + end) / 2.f;
  for (Collider* collider : physics().overlapBox(centre, {6, glm::distance(from, end)}, 0))
    if (auto* meltable = collider->object().get<IMeltable>()) meltable->IStartMelt(meltDuration);
}

// Time is counted in nominal waits, so the frame rate does not change the number of shots: waits
// of 0.25 against a limit of 1 would give four. The index moves before use, so three muzzles fire
// as 1, 2, 0. There must be at least one muzzle, or the remainder divides by zero.
Routine AUFO::FireMiniLaser() {
  float elapsed = 0;
  size_t index = 0;
  while (elapsed < miniLaserTimeLimit) {
    co_await seconds(miniLaserCountDown);
    elapsed += miniLaserCountDown;
    index = (index + 1) % miniLaserPos.size();
    // Started without waiting for it, so a shot's own duration does not lengthen the interval.
    start(ShootMiniLaser(index));
  }
}

Routine AUFO::ShootMiniLaser(size_t index) {
  Audio::instance->PlaySound(audioEnum::UFOSecondgun);
  LineRenderer& line = *miniLaserEffect[index];
  vec2 from = line.object().position();
  vec2 down = -vec2(line.object().up());
  // The spread is added to the muzzle's own downward direction: for an upright muzzle, 0.2
  // sideways is about 11 degrees at most.
  vec2 way = normalizedOrZero(down + vec2(rng().between(-0.2f, 0.2f), 0));
  auto hit = physics().raycast(from, way, miniLaserMaxDistance, laserHitLayer);
  line.points = {from, hit ? hit->point : from + down * miniLaserMaxDistance};
  line.object().setActive(true);
  if (hit) {
    SpawnEffect(PrefabsEffectName::UFOMiniLaserExplode, {hit->point});
    MiniLaserHit(hit->point, 1.8f, 80, 7, miniLaserDamager);
    CameraShake::instance->ShakeByBombingC130();
  }
  co_await seconds(0.04f);
  line.object().setActive(false);
}

void AUFO::MiniLaserHit(vec2 point, float radius, float force, int budget, vec2 damage) {
  Blast{radius, force, budget, {damage.x, damage.y}}.Detonate(point, laserHitLayer);
}

}  // namespace Vornak::Quenlor
