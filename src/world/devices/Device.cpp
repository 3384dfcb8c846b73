/*
 * Decides when a device still answers: a wreck only after a pause, a running device until Stop
 * sets its flag, which also keeps later activations from calling OnRun.
 */
#include "world/devices/Device.h"

#include "core/GameConfig2.h"

namespace Vornak::Quenlor {

void Device::ShowBrokenLook() {
  object().setLocalScale(0.75f);
  mainSprite->color = GameConfig2::spriteFewObjectBrockenColor;
}

bool Device::AcceptClick(float wreckPause) {
  // With a pause of 2, a wreck tapped at 10 seconds refuses until 12; refused taps do not prolong
  // the wait.
  if (health <= 0 && gameTime() < lastTimeClick + wreckPause) return false;
  lastTimeClick = gameTime();
  return true;
}

void RunningDevice::ClickOn() {
  if (!isStopped) OnClick();
}

void RunningDevice::onEnable() {
  Device::onEnable();
  if (!isStopped) OnRun();
}

void RunningDevice::Stop() {
  if (std::exchange(isStopped, true)) return;
  stopAllRoutines();
  OnStop();
}

Object& MovingPart::Rewind() const {
  stopTweens(*part);
  part->setLocalPosition(restPosition);
  part->setLocalScale(restScale);
  return *part;
}

void HideChildren(const Object& parent) {
  for (Object* child : parent.children()) child->setActive(false);
}

}  // namespace Vornak::Quenlor
