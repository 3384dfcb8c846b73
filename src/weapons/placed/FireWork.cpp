/*
 * Flies a pooled rocket from launch to burst. OnActive calls SetStart, which runs three routines
 * side by side: a fuse, a delayed ignition and the climb. The fuse, the height limit and a contact
 * all lead to ExplodeOnce, so the earliest of them decides the burst. Coming back, disableThis
 * switches off what the launch switched on.
 */
#include "weapons/placed/FireWork.h"

#include "core/CameraShake.h"
#include "core/PellFunction.h"
#include "core/TagAndLayer.h"
#include "engine/particles/Particles.h"
#include "world/Blast.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(FireWork);

PrefabsEffectName FireWork::GetRandomExplodeEffect() {
  using enum PrefabsEffectName;
  return PrefabsEffectName(rng().integer(int(FireWorkExplode1), int(FireWorkExplode5)));
}

void FireWork::InitComponents() {
  BombBase::InitComponents();
  fireTail = object().child<Particles>("fireTail");
}

void FireWork::OnActive() {
  BombBase::OnActive();
  SetStart();
}

void FireWork::SetStart() {
  bombInfo.cl2->setEnabled(false);
  start(ExplodeAuto());
  object().setAngle(object().angle() + rng().between(-14, 14));
  activeTime = gameTime();
  // With the view's top at 50, it bursts somewhere from 20 to 40.
  maxHeight = CameraShake::instance->GetTopPosInOriginalSize().y - rng().between(10, 30);
  bombInfo.rb2->setKind(BodyKind::Dynamic);
  start(IgniteAuto());
  start(FlyAuto());
}

Routine FireWork::ExplodeAuto() {
  co_await seconds(10 * rng().between(0.5f, 0.65f));
  ExplodeOnce();
}

Routine FireWork::IgniteAuto() {
  // Clear of its box by then.
  co_await seconds(0.225f);
  bombInfo.cl2->setEnabled(true);
  fireTail->play();
}

Routine FireWork::FlyAuto() {
  // Degrees a frame, 0.3 to 1.05.
  float turnStep = rng().between(0.2f, 0.7f) * 1.5f;
  int turnSign = PellFunction::GetNegativeOrPositiveNumber();
  co_await seconds(0.15f);
  while (object().position().y < maxHeight) {
    co_await nextFrame();
    // The turn is counted in frames, so without this a rocket would go on turning while time
    // stands still.
    if (gameClock().timeScale == 0) continue;
    if (gameTime() - activeTime < 1) object().setAngle(object().angle() + turnStep * turnSign);
    bombInfo.rb2->setVelocity(object().up() * kSpeed);
  }
  ExplodeOnce();
}

void FireWork::Explode() {
  explodeInfo.effectName = GetRandomExplodeEffect();
  // Taken first, so the fire's place does not depend on what the base burst does to the rocket.
  vec2 centre = bombInfo.explodePhysicsPos->position();
  BombBase::Explode();
  if (PellFunction::GetRandom(35))
    BurnAround(centre, explodeInfo.radius, TagAndLayer::GetFireCanHitLayers());
}

void FireWork::disableThis() {
  bombInfo.cl2->setEnabled(false);
  fireTail->stop();
  bombInfo.rb2->setKind(BodyKind::Kinematic);
  BombBase::disableThis();
}

}  // namespace Vornak::Quenlor
