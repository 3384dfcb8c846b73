/*
 * Flies the jet through one attack and back to the pool. StartAttack places it at the screen edge
 * and starts a tween whose updates fire the cannon and watch the height. RunAway takes over when
 * the tween ends or the jet gets too low, and steers by velocity until the jet is out of view.
 * Disabling it stops both tweens and routines, so neither runs on in a pooled jet.
 */
#include "weapons/aircraft/A10Plane.h"

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/Ground.h"
#include "core/MainGame.h"
#include "core/Spawn.h"
#include "weapons/BulletBase.h"
#include "weapons/ScreenEdgeEntry.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(A10Plane);

namespace {

/// The climb above the horizon, degrees.
constexpr float kClimb = 32;
/// Above the ground, units; lower than that the run ends.
constexpr float kLowest = 25;
/// Seconds between two looks at the height.
constexpr float kCheckEvery = 0.1f;
/// Units a second, and units a second gained each second until then.
constexpr float kTopSpeed = 100, kSpeedUp = 10;

}  // namespace

void A10Plane::InitInAwake() {
  VehicleBase::InitInAwake();
  A10Muzzle = object().child<Particles>("A10Muzzle");
  bulletSpawn = object().child("bulletSpawn");
}

void A10Plane::InitIndex() {
  VehicleBase::InitIndex();
  DrawOverEarlierAircraft(object(), *mainSprite, *objectIndex);
}

void A10Plane::onDisable() {
  VehicleBase::onDisable();
  stopTweens(object());
  stopAllRoutines();
}

void A10Plane::StartAttack(vec2 pointA, vec2 pointB) {
  vec2 entry = GetSpawnPosAtEdgeOfScreen(pointA, pointB);
  object().setPosition(vec3(entry, 0));
  bool flyingLeft = pointB.x < pointA.x;
  // Turned to face left, the jet would be upside down; mirroring its y axis keeps it upright.
  object().setLocalScale(flyingLeft ? vec3(1, -1, 1) : vec3(1));
  object().setAngle(angleOf(pointB - entry));
  runAwayAngle = flyingLeft ? 180 - kClimb : kClimb;
  // A time in the future makes the elapsed time negative, which holds the cannon back for the
  // first 0.3 to 0.5 seconds and one delay more.
  lastTimeTriggerM61Vulcan = gameTime() + rng().between(0.3f, 0.5f);

  tween()
      .move(pointB, attackSpeed)
      .speedBased()
      .ease(Ease::Linear)
      .onUpdate([this] {
        TriggerM61Vulcan();
        CheckFlyTooLow();
      })
      .then([this] { start(RunAway()); });
}

void A10Plane::TriggerM61Vulcan() {
  if (gameTime() - lastTimeTriggerM61Vulcan < M61VulcanDelay) return;
  lastTimeTriggerM61Vulcan = gameTime();
  if (MainGame::effectIsOn()) A10Muzzle->play();
  Audio::instance->PlaySound(audioEnum::A10Fire);
  // The exchange flips the flag and tests its old value: false fires a bullet, true stops after
  // flash and sound. Bullets are thus at least two delays, 0.07 seconds, apart.
  if (std::exchange(realBullet, !realBullet)) return;
  SpawnSkillObject(PrefabsSkillName::a10WarthogBullet, bulletSpawn->position())
      .require<BulletBase>()
      .SetStart(bulletSpawn->position(), bulletSpawn->right(), 1);
}

void A10Plane::CheckFlyTooLow() {
  if (gameTime() - lastCheckFlyTooLowTime < kCheckEvery) return;
  lastCheckFlyTooLowTime = gameTime();
  vec2 at = object().position();
  if (at.y >= GroundLayer::instance->GetGroundYpos(at.x) + kLowest) return;
  // The tween has to stop first, or it would go on setting the position while RunAway sets the
  // velocity.
  stopTweens(object());
  start(RunAway());
}

bool A10Plane::CheckPlaneOutOriginalCamera(vec2 left, vec2 top, vec2 right) const {
  vec2 at = object().position();
  return at.x < left.x - 100 || at.x > right.x + 100 || at.y > top.y || at.y < -top.y;
}

Routine A10Plane::RunAway() {
  co_await nextFrame();
  tween().rotate(runAwayAngle, 2.3f).ease(Ease::InOutCubic);
  float speed = runAwaySpeedStart;
  const CameraShake& camera = *CameraShake::instance;
  // Read once, so the bounds stay fixed for the whole escape.
  vec2 left = camera.GetLeftPosButOriginalSize(), top = camera.GetTopPosInOriginalSize(),
       right = camera.GetRightPosButOriginalSize();
  for (;;) {
    if (CheckPlaneOutOriginalCamera(left, top, right)) {
      PoolMgr::Despawn(object());
      co_return;
    }
    // Taken anew each frame, so the path curves upward as the tween turns the nose.
    rb2->setVelocity(object().right() * speed);
    // From 30 to 100 at 10 a second takes about 7 seconds.
    if (speed < kTopSpeed) speed += kSpeedUp * deltaTime();
    co_await nextFrame();
  }
}

}  // namespace Vornak::Quenlor
