/*
 * An attack is a chain of callbacks: SpawnTruck places the truck and drives it in, its arrival
 * starts LaunchRocket, and ComeBackSpawnPos drives it back to the stored spawnPos and then fades
 * it out. Tweens move it sideways while the follower sets its height every frame. Disabling the
 * truck cuts the chain at whatever stage it has reached.
 */
#include "weapons/vehicles/LauncherTruck.h"

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/Ground.h"
#include "core/PoolMgr.h"
#include "weapons/vehicles/Driving.h"

namespace Vornak::Quenlor {

void LauncherTruck::InitInAwake() {
  VehicleBase::InitInAwake();
  for (Object* wheel : object().child(drive.wheelParent).children()) wheels.emplace_back(wheel);
  for (SpriteRenderer* sprite : object().getInChildren<SpriteRenderer>(Search::All))
    sprites.emplace_back(sprite);
}

void LauncherTruck::SpawnTruck(vec2 attackPos) {
  object().setActive(true);
  ResetLauncher();

  CameraShake& view = *CameraShake::instance;
  // A target right of the camera's centre brings the truck in from the left; one at the centre or
  // left of it, from the right.
  bool fromLeft = attackPos.x > CameraShake::mainCam->object().position().x;
  float edge = fromLeft ? view.GetLeftPosButOriginalSize().x : view.GetRightPosButOriginalSize().x;
  float inward = fromLeft ? 1 : -1;
  // With the left edge at -40, an offset of 17 and a placeDistance of 15, it starts at -55 and
  // stops at -23.
  float stopX = edge + inward * StopOffset();
  vec3 scale = object().localScale();
  if (fromLeft && scale.x < 0) object().setLocalScale(vec3(1));
  if (!fromLeft && scale.x > 0) object().setLocalScale({-1, 1, 1});

  float placeX = edge - inward * drive.placeDistance;
  spawnPos = {placeX, GroundLayer::instance->GetGroundYpos(placeX)};
  object().setPosition(vec3(spawnPos, 0));
  OnPlaced(fromLeft);

  ShowTruck();
  StartMoveAnimation(true);
  Audio::instance->PlaySound(audioEnum::TankMove);
  tween(object())
      .moveX(stopX, drive.moveSpeed)
      .speedBased()
      .ease(Ease::InOutSine)
      .then([this, attackPos] {
        StopMoveAnimation();
        start(LaunchRocket(attackPos));
      });
}

void LauncherTruck::ComeBackSpawnPos() {
  StartMoveAnimation(false);
  tween(object())
      .moveX(spawnPos.x, drive.moveSpeed)
      .speedBased()
      .delay(drive.backDelay)
      .ease(Ease::InOutSine)
      .then([this] {
        StopMoveAnimation();
        HideTruck();
      });
}

void LauncherTruck::StartMoveAnimation(bool clockwise) {
  SpinWheels(*this, wheels, drive.wheelTurnPeriod, clockwise);
}

void LauncherTruck::StopMoveAnimation() { StopWheels(wheels); }

void LauncherTruck::ShowTruck() {
  for (Handle<SpriteRenderer> sprite : sprites) {
    stopTweens(*sprite);
    // A truck back from the pool was faded to 0, so its alpha is set here in either case.
    sprite->color = sprite->color.withAlpha(drive.fadeIn ? 0 : 1);
    if (drive.fadeIn) tween(sprite).fade(1, 1).ease(Ease::InOutSine);
  }
}

void LauncherTruck::HideTruck() { FadeOutToPool(*this, sprites, 1, Ease::InOutSine, true); }

void LauncherTruck::onDisable() {
  VehicleBase::onDisable();
  stopAllRoutines();
  StopMoveAnimation();
  // Stopping the drive tween here keeps its callback from starting the launch or the fade on a
  // disabled truck.
  stopTweens(object());
  StopLauncher();
  for (Handle<SpriteRenderer> sprite : sprites) stopTweens(*sprite);
}

}  // namespace Vornak::Quenlor
