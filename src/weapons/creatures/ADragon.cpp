/*
 * Runs one flight by comparing the dragon's x with marks that onEnable sets from the tapped point.
 * A tween carries the dragon; onLateFrame starts and ends the breath, then tends the ground fire.
 * Starting the breath launches two routines: one grows the flame and burns what it meets, the
 * other waits out that growth and sets isBurningGround, without which BurningGround burns nothing.
 * onDisable stops the tween and the routines, and onEnable resets the flame and the flags for the
 * next flight.
 */
#include "weapons/creatures/ADragon.h"

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/MainMap.h"
#include "core/PellFunction.h"
#include "core/PoolMgr.h"
#include "core/TagAndLayer.h"
#include "engine/particles/Particles.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(ADragon);

namespace {
/// How far the mouth looks for the ground, and how far the flame reaches when it finds none.
constexpr float kReach = 100, kFlameWithoutGround = 30;
/// Seconds that the flame takes to reach the ground.
constexpr float kFlameGrowth = 2.3f;
/// The force, for one physics step, with which the flame's tip pushes what it burns, along the
/// flame.
constexpr float kThrow = 70000;
}  // namespace

void ADragon::InitInAwake() {
  VehicleBase::InitInAwake();
  fireSpawn = object().child("fireSpawn");
  breathFireDirection = object().child("breathFireDirection");
  skeletonAnimation = object().child<Skeleton>("skeleton");
  fireBreath = object().child<Particles>("fireBreath");
  BurnGroundEffect = object().child<Particles>("BurnGroundEffect");
  // The flame's angle and speed as first set up. RaycastToGround scales the speed and can be cut
  // short, so onEnable restores both from these copies.
  fireBreathLocalRotateZ = fireBreath->object().localRotation().z;
  flameSpeed = fireBreath->speed;
  groundLayerMask = TagAndLayer::groundLayerMask;
  bulletHitLayerMask = TagAndLayer::GetBulletHitLayer();
}

void ADragon::InitIndex() {
  VehicleBase::InitIndex();
  skeletonAnimation->setOrder(*objectIndex);
}

void ADragon::onEnable() {
  VehicleBase::onEnable();
  ++*dragonActive;

  // The last flight may have ended in mid-breath; clearing as well as stopping removes the
  // particles still in the air.
  for (Particles* flame : {fireBreath.get(), BurnGroundEffect.get()}) {
    flame->stop();
    flame->clear();
  }
  Object& flame = fireBreath->object();
  flame.setParent(fireSpawn, Keep::Local);
  flame.setLocalPosition(vec2(0));
  flame.setLocalAngle(fireBreathLocalRotateZ);
  fireBreath->speed = flameSpeed;

  isFiring = isBurningGround = false;
  Play("fly");

  fireAttackPos = PellFunction::GetMousePosInWorld();
  // A tap at x = 200 gives breath from 90 to 210 and ground fire until 240. In the 2.3 s of flame
  // growth the dragon covers 57.5 units, so the ground fire begins near 147.5, before the tapped
  // point.
  startFiring = fireAttackPos.x - 110;
  endFiring = startFiring + 120;
  endBurnGround = endFiring + 30;

  const CameraShake& camera = *CameraShake::instance;
  float y = camera.GetTopPosInOriginalSize().y + rng().between(-30, -25);
  // The start is 15 left of the camera's edge or 40 left of the firing mark, whichever is further
  // left, so even a tap near the edge leaves 1.6 s of flight before the breath.
  object().setPosition(
      vec2(std::min(camera.GetLeftPosButOriginalSize().x - 15, startFiring - 40), y));
  tween()
      .move({MainMap::rightBorderPos->x + 15, y}, moveSpeed)
      .speedBased()
      .ease(Ease::Linear)
      .then([this] { DisableThis(); });
  Audio::instance->PlaySound(audioEnum::DragonRoar, 0.4f);
}

void ADragon::onDisable() {
  VehicleBase::onDisable();
  stopTweens(object());
  // A leftover wait could otherwise set isBurningGround in the dragon's next flight, before its
  // own flame has grown.
  stopAllRoutines();
  if (*dragonActive > 0) --*dragonActive;
}

void ADragon::DisableThis() { PoolMgr::Despawn(object()); }

void ADragon::Play(std::string_view clip) {
  skeletonAnimation->timeScale = 1;
  skeletonAnimation->play(clip, true);
}

void ADragon::onLateFrame() {
  BreathFireEffect();
  BurningGround();
}

void ADragon::BreathFireEffect() {
  float x = object().position().x;
  if (!isFiring && x >= startFiring && x < endFiring) {
    isFiring = true;
    Play("fly_fire");
    start(BurnGroundWhenBreathReachToGround());
    fireBreath->play();
    Audio::instance->PlaySound(audioEnum::DragonBreath);
  } else if (isFiring && x >= endFiring) {
    fireBreath->clear();
    fireBreath->stop();
    isFiring = false;
    Play("fly");
  }
}

Routine ADragon::BurnGroundWhenBreathReachToGround() {
  start(RaycastToGround(kFlameGrowth));
  co_await seconds(kFlameGrowth);
  CameraShake::instance->ShakeHard();
  if (auto hit =
          physics().raycast(fireSpawn->position(), fireSpawn->right(), kReach, groundLayerMask)) {
    BurnGroundEffect->object().setPosition(hit->point);
    BurnGroundEffect->clear();
    BurnGroundEffect->play();
  }
  // Set whether or not the ray met ground: BurningGround casts its own ray each frame and burns
  // only where that one hits.
  isBurningGround = true;
}

Routine ADragon::RaycastToGround(float duration) {
  float remain = duration;
  vec2 mouth = fireSpawn->position();
  // The ground distance is measured once, at the start of the breath, and the flame grows toward
  // that length even as the dragon flies on.
  auto ground = physics().raycast(mouth, breathFireDirection->right(), kReach, groundLayerMask);
  float groundDistance = ground ? glm::distance(mouth, ground->point) : kFlameWithoutGround;
  while (true) {
    // The loop runs once in three frames, so each pass takes off three frames' time. At 60 frames
    // a second that is 0.05 s, or about 46 passes for 2.3 s.
    remain -= 3 * deltaTime();
    if (remain <= 0) {
      fireBreath->speed = flameSpeed;
      co_return;
    }
    // With the ground 60 away and 1.15 of 2.3 s left, grown is 0.5: the ray reaches 30 units and
    // the flame has half its full speed.
    float grown = (duration - remain) / duration;
    float reach = groundDistance * grown;
    // The flame itself lengthens with its reach.
    float push = std::max(grown, 0.3f);
    fireBreath->speed = {flameSpeed.min * push, flameSpeed.max * push};
    // The ray yields one hit, so an object that is no ObjBase shields whatever stands behind it.
    if (auto hit = physics().raycast(fireSpawn->position(), breathFireDirection->right(), reach,
                                     bulletHitLayerMask))
      if (auto* target = hit->collider->object().get<ObjBase>()) {
        target->IStartBurn();
        target->IAddVelocityForce(breathFireDirection->right() * kThrow);
      }
    for (int frame = 0; frame < 3; ++frame) co_await nextFrame();
  }
}

void ADragon::BurningGround() {
  float x = object().position().x;
  if (x >= startFiring && x < endBurnGround && isBurningGround) {
    if (auto hit = physics().raycast(fireSpawn->position(), breathFireDirection->right(), kReach,
                                     groundLayerMask)) {
      // The patch moves to the new hit each frame, so the fire sweeps over the ground along with
      // the dragon.
      BurnGroundEffect->object().setPosition(hit->point);
      BurningPhysic(hit->point);
    }
  }
  if (x > endBurnGround && BurnGroundEffect->isPlaying()) BurnGroundEffect->stop();
}

void ADragon::BurningPhysic(vec2 point) {
  /// Seconds between two burns of the ground; units within which they set alight and push, and
  /// nearer than which every other one is hurt too.
  constexpr float kEvery = 0.25f, kRadius = 7, kCloseEnough = 3;
  if (gameTime() < lastTimeBurningPhysic + kEvery) return;
  lastTimeBurningPhysic = gameTime();
  std::vector<Collider*> near =
      physics().overlapCircle(point, kRadius, TagAndLayer::GetFireCanHitLayers());
  for (size_t i = 0; i < near.size(); ++i) {
    auto* target = near[i]->object().get<ObjBase>();
    if (!target) continue;
    target->IStartBurn();
    // The push leans to the right, the way the dragon flies, and always has an upward part.
    target->IAddVelocityForce({rng().between(-100, 700), float(rng().integer(200, 999))});
    // The index counts colliders, including those skipped for having no target. The distance is
    // taken to the target's position, so a wide object can burn at its edge without being hurt.
    if (i % 2 == 0 && glm::distance(target->object().position(), point) < kCloseEnough)
      target->Damage(float(rng().integer(30, 69)));
  }
}

}  // namespace Vornak::Quenlor
