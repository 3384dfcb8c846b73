/*
 * Counts down, shows warning lines and then cuts along every laser at once. SetStart restores what
 * the last burst hid and starts SequenceAuto, which blinks, aims and calls Explode; Dead reaches
 * Explode too. The damage is dealt in one instant by raycasts, while LaserShowAuto only draws the
 * beams and then hands the object back to the pool.
 */
#include "weapons/placed/PizzaBomba.h"

#include "core/Audio.h"
#include "core/PoolMgr.h"
#include "engine/render/Lines.h"
#include "weapons/ExplodeInfo.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(PizzaBomba);

void PizzaBomba::InitInAwake() {
  ObjBase::InitInAwake();
  // The three lists share an index: line i belongs to laser i.
  for (Object* laser : object().child("spawnLaser").children()) {
    spawnLaser.emplace_back(laser);
    laserLine.emplace_back(laser->child<LineRenderer>("laserLine"));
    prelaser.emplace_back(laser->child<LineRenderer>("prelaser"));
  }
  flickerSprite = object().child("flickerSprite");
  // Negative means not read yet. The width is kept apart because the laser show shrinks the lines'
  // own.
  if (*laserWidth < 0 && !laserLine.empty()) laserWidth = laserLine.front()->width;
}

void PizzaBomba::SetStart() {
  object().setActive(true);
  object().setAngle(0);
  for (auto& line : laserLine) line->setEnabled(false);
  for (auto& line : prelaser) line->setEnabled(false);
  flickerSprite->setActive(false);
  mainSprite->setEnabled(true);
  cl2->setEnabled(true);
  rb2->setKind(BodyKind::Dynamic);
  start(SequenceAuto());
}

Routine PizzaBomba::SequenceAuto() {
  /// Seconds of blinking, and the last of them in which the lasers are shown.
  constexpr float kCount = 5, kAim = 1;
  start(FlickerAuto(kCount));
  co_await seconds(kCount - kAim);
  co_await AimAuto(kAim);
  Explode();
}

Routine PizzaBomba::FlickerAuto(float duration) {
  // Each wait is 0.88 of the last, 0.38 s, then 0.33, then 0.29, so it blinks faster and faster.
  for (float delay = 0.38f; (duration -= delay) > 0; delay *= 0.88f) {
    co_await seconds(delay);
    flickerSprite->setActive(!flickerSprite->isActiveSelf());
  }
}

Routine PizzaBomba::AimAuto(float duration) {
  for (size_t i = 0; i < prelaser.size(); ++i) {
    Lay(*prelaser[i], *spawnLaser[i], maxDistanceSlice * 1.4f);
    prelaser[i]->setEnabled(true);
  }
  // The points are in world space, so they are laid again each frame to follow the pizza as it
  // moves.
  while ((duration -= deltaTime()) > 0) {
    co_await nextFrame();
    for (size_t i = 0; i < prelaser.size(); ++i)
      Lay(*prelaser[i], *spawnLaser[i], maxDistanceSlice * 1.4f);
  }
  for (auto& line : prelaser) line->setEnabled(false);
}

void PizzaBomba::Explode() {
  IExplodePhysics();
  IExplodeEffect();
  // Hidden but not yet despawned, as the laser show still runs on this object.
  mainSprite->setEnabled(false);
  cl2->setEnabled(false);
  rb2->setKind(BodyKind::Kinematic);
  Audio::instance->PlaySound(audioEnum::LaserSword);
}

void PizzaBomba::IExplodePhysics() {
  // An object crossed by two lasers is hurt by both, each with its own roll.
  for (const Handle<Object>& laser : spawnLaser)
    for (const RayHit& hit :
         physics().raycastAll(laser->position(), laser->up(), maxDistanceSlice, laserHitLayer()))
      if (auto* target = hit.collider->object().get<ObjBase>())
        target->Damage(rng().in(dameToBlock));
}

void PizzaBomba::IExplodeEffect() {
  start(LaserShowAuto());
  ExplodeInfo{.effectName = PrefabsEffectName::randomExplode}.ShowEffectAt(object().position());
}

Routine PizzaBomba::LaserShowAuto() {
  for (size_t i = 0; i < laserLine.size(); ++i) {
    // The last show's fade left the line almost without width.
    laserLine[i]->width = laserWidth;
    Lay(*laserLine[i], *spawnLaser[i], maxDistanceSlice);
    laserLine[i]->setEnabled(true);
  }
  co_await seconds(0.4f);
  /// Seconds in which the lasers thin out to nothing.
  constexpr float kFade = 0.5f;
  for (float t = kFade; (t -= deltaTime()) > 0;) {
    // The factors multiply up, so the width falls faster than evenly: with 0.1 s frames, to 0.8,
    // 0.48, then 0.19 of the start.
    for (auto& line : laserLine) line->width *= t / kFade;
    co_await nextFrame();
  }
  PoolMgr::Despawn(object());
}

void PizzaBomba::Lay(LineRenderer& line, const Object& laser, float length) {
  line.worldSpace = true;
  line.points = {laser.position(), laser.position() + laser.up() * length};
}

void PizzaBomba::Dead() {
  ObjBase::Dead();
  Explode();
}

void PizzaBomba::onContact(const Contact&) {
  float now = gameTime();
  if (now - lastTimeCollisionEnter < 0.02f) return;
  lastTimeCollisionEnter = now;
  vec2 velocity = rb2->velocity();
  if (glm::length(velocity) >= 5) return;
  // A slow bounce is kicked up to speed, each axis keeping its direction and zero counting as
  // positive: (-2, 0) becomes about (-31, 43).
  rb2->setVelocity({std::copysign(rng().between(30, 32), velocity.x < 0 ? -1.f : 1.f),
                    std::copysign(rng().between(42, 45), velocity.y < 0 ? -1.f : 1.f)});
}

}  // namespace Vornak::Quenlor
