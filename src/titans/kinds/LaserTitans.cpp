/*
 * Drives two flying titans that burn along a line, both through one beam type fired once a frame
 * from a routine. The stick handler turns the beam's origin and the beam reads that origin afresh
 * on each call, so aim and fire meet only there. The sonar titan leads in with a spinning fan and
 * then burns without a break, while the warrior fires in random bursts. Their routines loop
 * forever, so stopping the attack must also stop them.
 */
#include "titans/kinds/LaserTitans.h"

#include "core/Audio.h"
#include "core/PellFunction.h"
#include "core/Spawn.h"
#include "engine/particles/Particles.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(SonaMan);
REGISTER_COMPONENT(ErlangShen);
REGISTER_COMPONENT(ErlangShenHalberd);

namespace {

TitanLaserBeam BeamNamed(Object& root, std::string_view spawn, std::string_view line,
                         std::string_view hit, std::string_view hitEnd) {
  return {.origin = &root.child(spawn),
          .line = root.child<LineRenderer>(line),
          .hit = root.child<Particles>(hit),
          .hitEnd = root.child<Particles>(hitEnd)};
}

}  // namespace

// The beam

void TitanLaserBeam::Show(bool shown) { line->object().setActive(shown); }

void TitanLaserBeam::Fire() {
  vec2 from = vec2(origin->position());
  vec2 along = origin->right();
  if (gameTime() > lastTimeDame + kTickPeriod) {
    std::vector<RayHit> hits =
        physics().raycastAll(from, along, chessLaserLength, TagAndLayer::GetToiletLaserHitLayer());
    if (!hits.empty()) {
      bool marked = false;
      // Titans are skipped below but still use up places: with 12 hits of which the first 3 are
      // titans, at most 7 are burned and the last 2 are not looked at.
      size_t looked = std::min(size_t(_limitObjDameInOneFrame), hits.size());
      for (size_t i = 0; i < looked; ++i) {
        Object& target = hits[i].collider->object();
        if (target.tag == TagAndLayer::titanTag) continue;
        if (auto* damaged = target.get<ObjBase>()) {
          damaged->Damage(float(rng().integer(20, 29)));
          damaged->IAddVelocityForce(along * _forceInHitTarget);
        }
        if (!std::exchange(marked, true)) {
          hit->object().setPosition(vec3(hits[i].point, 0));
          origin->setActive(true);
          hit->play();
        }
      }
      lastTimeDame = gameTime();
    } else {
      // A miss leaves lastTimeDame alone, so the ray is cast again next frame and the first thing
      // to cross the beam is burned without waiting out a period.
      hit->stop();
      origin->setActive(false);
    }
  }
  vec2 end = from + along * chessLaserLength;
  // The beam's core and the glow about it.
  for (LineRenderer* drawn : line->object().getInChildren<LineRenderer>())
    drawn->points = {from, end};
  hitEnd->object().setPosition(vec3(end, 0));
}

// The sonar titan

void SonaMan::InitComponents() {
  TitanFlyBase::InitComponents();
  Object& self = object();
  handMove = &self.child("handMove");
  handMoveFromCenter = &self.child("Up_Arm2");
  chest = BeamNamed(self, "chestLaserSpawn", "chestLaser", "chestLaserHit", "chestLaserHitEnd");
  miniChestLaserAxis = &self.child("miniChestLaserAxis");
  // The two lists run in step: entry i of each belongs to the same small laser. Each laser
  // therefore needs a LineRenderer and at least one child, the first giving its direction.
  for (Object* laser : miniChestLaserAxis->children()) {
    miniChestLaser.emplace_back(&laser->require<LineRenderer>());
    miniChestLaserDirection.emplace_back(laser->children().at(0));
  }
}

void SonaMan::AttackWithJoystick() {
  ReadAttackStick({}, fireInLastFrame,
                  [this](vec2 d) { RotateHandAndChestLaserFollowJoystick(d); });
}

void SonaMan::RotateHandAndChestLaserFollowJoystick(vec2 d) {
  float a = AimAlongFacing(angleOf(d), FacesRight());
  SteerHand(*handMove, vec2(handMoveFromCenter->position()), d, maxHandMoveDistance, handMoveSpeed);
  TurnToward(*chest.origin, a, headMoveSpeed);
}

void SonaMan::StartAttack() { RotateAutoMiniLaser(); }

void SonaMan::RotateAutoMiniLaser() {
  // The endless spin marks the fan as running and keeps a second pair of routines from starting.
  // StopAttack has to end that tween, or the next push would return here and fire nothing.
  if (isTweening(*miniChestLaserAxis)) return;
  miniChestLaserAxis->setLocalRotation({1, 0, 0, 0});
  miniChestLaserAxis->setActive(true);
  tween(miniChestLaserAxis)
      .rotateLocal(vec3(360, 0, 0), kSpinTime, Turn::Full)
      .ease(Ease::Linear)
      .loops(kForever, Loop::Incremental);
  start(UpdateMiniLaserAuto(_combineTime));
  start(UpdateBigLaserAuto(_delayTime));
}

// The fan sits beside the beam's origin rather than under it, since the origin goes dark while
// the beam holds nothing; its lasers are turned into the origin's frame here.
vec2 SonaMan::MiniLaserDirection(size_t index) const {
  Object& direction = *miniChestLaserDirection[index];
  quat local = direction.localRotation();
  // Rotations are gathered up to and including the fan's axis, parents on the left, which brings
  // in the spin. Dropping z at the end flattens it: a laser tilted 10 degrees off the spin axis
  // swings up to 10 degrees either side of the aim on screen.
  for (Object* above = direction.parent(); above && above != miniChestLaserAxis->parent();
       above = above->parent())
    local = above->localRotation() * local;
  return vec2(chest.origin->rotation() * local * vec3(0, 0, 1));
}

Routine SonaMan::UpdateMiniLaserAuto(float combineTime) {
  Audio::instance->PlaySound(audioEnum::ToiletShootLaser);
  for (Handle<Object> direction : miniChestLaserDirection) {
    // A yaw of 90 degrees lays local z, which MiniLaserDirection reads, along x, the axis of the
    // aim. The pitch starts 10 degrees off and runs to 0, so the fan has closed when the chest
    // beam's delay, also 1.24 s, runs out.
    direction->setLocalRotation(rotationFromEuler({-10, 90, 0}));
    tween(direction).rotateLocal(vec3(0, 90, 0), combineTime);
  }
  for (;;) {
    for (size_t i = 0; i < miniChestLaser.size(); ++i) {
      vec2 from = vec2(miniChestLaser[i]->object().position());
      miniChestLaser[i]->points = {from, from + MiniLaserDirection(i) * miniLaserLength};
    }
    co_await nextFrame();
  }
}

Routine SonaMan::UpdateBigLaserAuto(float delayTime) {
  co_await seconds(delayTime);
  miniChestLaserAxis->setActive(false);
  chest.Show(true);
  chest.hitEnd->play();
  Audio::instance->PlaySound(audioEnum::ToiletLaser);
  for (;;) {
    chest.Fire();
    co_await nextFrame();
  }
}

void SonaMan::StopAttack() {
  chest.Show(false);
  miniChestLaserAxis->setActive(false);
  stopTweens(*miniChestLaserAxis);
  for (Handle<Object> direction : miniChestLaserDirection) stopTweens(*direction);
  chest.hit->stop();
  StopAllTimedRoutines();
}

// The halberd

// The warrior titan

void ErlangShen::InitComponents() {
  TitanFlyBase::InitComponents();
  Object& self = object();
  handMove = &self.child("handMove");
  handMoveFromCenter = &self.child("Up_Arm2");
  eyeBeam = BeamNamed(self, "headLaserSpawn", "headLaser", "headLaserHit", "headLaserHitEnd");
  elangShenHalberd = self.child<ErlangShenHalberd>("elangShenHalberd");
  glowEye = self.child<SpriteRenderer>("glowEye");
  glowEye->color = PellFunction::FadeColor(glowEye->color, 0);
  charEffect = self.child<Particles>("charEffect");
}

void ErlangShen::AttackWithJoystick() {
  ReadAttackStick(
      {}, fireInLastFrame, [this](vec2 d) { RotateHandAndChestLaserFollowJoystick(d); },
      [this] {
        StartFire();
        elangShenHalberd->StartAttackMode();
      },
      [this] {
        StopFire();
        elangShenHalberd->StopAttackMode();
      });
}

void ErlangShen::RotateHandAndChestLaserFollowJoystick(vec2 d) {
  float a = AimAlongFacing(angleOf(d), FacesRight());
  SteerHand(*handMove, vec2(handMoveFromCenter->position()), d, maxHandMoveDistance, handMoveSpeed);
  TurnToward(*eyeBeam.origin, a, headMoveSpeed);
}

void ErlangShen::StartFire() {
  if (!std::exchange(firstTimeAttack, true)) charEffect->play();
  start(UpdateBigLaserAuto(0));
}

Routine ErlangShen::UpdateBigLaserAuto(float delayTime) {
  if (delayTime > 0)
    co_await seconds(delayTime);
  else
    co_await nextFrame();
  // StopFire's fade-out lasts 2 s, so a quick new push finds it still running. It is ended first,
  // or two fades would fight over the eye's alpha.
  stopTweens(*glowEye);
  tween(Handle<Renderer>(glowEye.get())).fade(1, 0.5f).ease(Ease::OutSine);
  for (;;) {
    float burst = rng().between(kBurst.min, kBurst.max);
    float pause = rng().between(kPause.min, kPause.max);
    eyeBeam.Show(true);
    eyeBeam.hitEnd->play();
    Audio::instance->PlaySound(audioEnum::ToiletLaser);
    // Ticks are at least 0.1 s apart, so a burst of 0.5 s burns five times at most and one of 1.2
    // s twelve. The shortest pause, 0.35 s, outlasts that period, so a burst can burn on its first
    // frame.
    for (float end = gameTime() + burst; gameTime() < end;) {
      eyeBeam.Fire();
      co_await nextFrame();
    }
    eyeBeam.Show(false);
    eyeBeam.hit->stop();
    eyeBeam.origin->setActive(false);
    eyeBeam.hitEnd->stop();
    co_await seconds(pause);
  }
}

// The routine may be cut off in the middle of a burst, before its own closing steps, so the beam
// and its spark are put out here.
void ErlangShen::StopFire() {
  eyeBeam.Show(false);
  eyeBeam.hit->stop();
  tween(Handle<Renderer>(glowEye.get())).fade(0, 2).ease(Ease::InSine);
  StopAllTimedRoutines();
}

void ErlangShen::TitanVoice() { Audio::instance->PlaySound(audioEnum::ErlangShenVoice); }

}  // namespace Vornak::Quenlor
