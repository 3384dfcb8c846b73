#include "weapons/flyers/DroneBomb.h"

#include "core/Audio.h"
#include "core/CameraShake.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(DroneBomb);

namespace {

/// Units: how far from the target the curve may end, and how far it bows out.
constexpr float kMiss = 3.5f, kBow = 10;
/// A second teleport within this many seconds sets it off.
constexpr float kTeleportAgain = 0.2f;
/// Units, either way in x and y, of a teleported drone's new target.
constexpr float kLostWithin = 30;

float Spread() { return rng().between(0.8f, 1.2f); }

}  // namespace

void DroneBomb::InitComponents() {
  BombBase::InitComponents();
  propellers = {object().child("propeller1"), object().child("propeller2"),
                object().child("propeller3")};
}

void DroneBomb::StartAttack(vec2 start, vec2 target) {
  targetPos = target;
  Audio::instance->PlaySound(audioEnum::DroneBombFly);
  object().setActive(true);
  RotatePropeller();

  vec2 miss = rng().inUnitCircle();
  object().setPosition(vec3(start, 0));
  vec2 end = target + miss * kMiss;
  float side = rng().integer(0, 1) == 0 ? -kBow : kBow;
  // It faces the way that it flies, its nose a little down.
  object().setLocalScale(end.x < start.x ? vec3(-1, 1, 1) : vec3(1));

  tween()
      .path({start, (start + end) / 2.f + vec2(0, side), end}, speed * Spread(), PathShape::Curved)
      .speedBased()
      .ease(Ease::Linear)
      .then([this] { ExplodeWithShake(); });
}

void DroneBomb::RotatePropeller() {
  for (const Handle<Object>& propeller : propellers)
    tween(propeller)
        .rotateLocal(vec3(0, 360, 0), 0.3f, Turn::Full)
        .ease(Ease::Linear)
        .loops(kForever, Loop::Restart);
}

void DroneBomb::KillTweens() {
  stopTweens(object());
  for (const Handle<Object>& propeller : propellers)
    if (propeller) stopTweens(*propeller);
}

void DroneBomb::ExplodeWithShake() {
  if (ExplodeOnce()) CameraShake::instance->ShakeByBombingC130();
}

void DroneBomb::ITeleport(vec2 pos) {
  if (gameTime() < lastTimeTeleport + kTeleportAgain) {
    ExplodeWithShake();
    return;
  }
  lastTimeTeleport = gameTime();
  object().setPosition(vec3(pos, 0));
  stopTweens(object());

  float flySpeed = speed;
  if (rng().integer(0, 2) == 0) {
    targetPos = pos + vec2(rng().between(-kLostWithin, kLostWithin),
                           rng().between(-kLostWithin, kLostWithin));
    flySpeed = speed / rng().between(1.5f, 2.5f);
  }
  FlyStraight(flySpeed);
}

void DroneBomb::IOnEndSelecting() {
  BombBase::IOnEndSelecting();
  stopTweens(object());
  FlyStraight(speed);
}

void DroneBomb::FlyStraight(float flySpeed) {
  object().setLocalScale(targetPos.x < object().position().x ? vec3(-1, 1, 1) : vec3(1));
  tween().move(targetPos, flySpeed * Spread()).speedBased().then([this] { ExplodeWithShake(); });
}

}  // namespace Vornak::Quenlor
