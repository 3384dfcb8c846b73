/*
 * Runs a titan's two drills from the attack stick. While the stick is pushed, the hand is steered
 * and both drills are on, the hand's shaking hard and the head's gently. Each drill then works by
 * itself: a flag set on starting and cleared on stopping decides whether things that enter its
 * trigger are hurt. The noisy kind of drill builds on the plain one and runs the base's step
 * first.
 */
#include "titans/kinds/DrillMan.h"

#include "core/Audio.h"
#include "core/PlayerSettings.h"
#include "core/PoolMgr.h"
#include "core/TagAndLayer.h"
#include "engine/particles/Particles.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(DrillMan);
REGISTER_COMPONENT(DrillPartBase);
REGISTER_COMPONENT(DrillOfTitan);

// The drills

void DrillPartBase::onCreate() { InitDrill(); }

void DrillPartBase::InitDrill() {
  drillEffect = object().child<Particles>("drillEffect");
  drillAxis = object().find("drillAxis");
}

void DrillPartBase::ActiveDrill(bool) {
  isActiving = true;
  drillEffect->play();
}

// Also ends the endless shake that DrillOfTitan puts on the bit. A shake cut off midway leaves the
// bit displaced, so it is put back at zero.
void DrillPartBase::StopDrill() {
  stopTweens(*drillAxis);
  drillAxis->setLocalPosition(vec3(0));
  isActiving = false;
  drillEffect->stop();
}

void DrillPartBase::onTriggerEnter(Collider& other) {
  if (!isActiving) return;
  Object& target = other.object();
  if (target.tag == TagAndLayer::titanTag) return;
  lastTimeDrillDame = gameTime();
  if (auto* hurt = target.get<ObjBase>()) hurt->Damage(float(rng().integer(50, 99)));
  // Damage falls on each entry, but dust at most once in 0.05 s: ten things entering in one frame
  // are all hurt and raise one puff.
  if (gameTime() - lastTimeDrillEffect <= kEffectGap) return;
  lastTimeDrillEffect = gameTime();
  if (const Template* prefab = PoolMgr::GetEffectPrefabs(PrefabsEffectName::DrillDamagerEffect)) {
    // The share comes out between 0.54 and 0.66, so with 10 units between drill and target the
    // dust rises 5.4 to 6.6 units from the drill.
    float share = std::clamp(0.6f * rng().between(0.9f, 1.1f), 0.f, 1.f);
    vec2 from = object().position();
    Object& dust = PoolMgr::SpawnPool(prefab);
    dust.setPosition(vec3(from + (target.position() - from) * share, 0));
    dust.setActive(true);
    dust.setParent(PoolMgr::instance->skillObjHolder);
  }
}

void DrillOfTitan::read(Fields& fields) {
  DrillPartBase::read(fields);
  fields.read("sound", sound_);
}

void DrillOfTitan::InitDrill() {
  DrillPartBase::InitDrill();
  if (!sound_.empty()) audioSource = engine::Voice(mixer().clip(sound_), true);
}

void DrillOfTitan::ActiveDrill(bool hard) {
  DrillPartBase::ActiveDrill(hard);
  vec3 strength = hard ? vec3(0.07f, 0.15f, 0) : vec3(0.05f, 0.03f, 0);
  tween(drillAxis)
      .shakePosition(strength, 100, 22, 90, true)
      .ease(Ease::Linear)
      .loops(kForever, Loop::Yoyo);
  if (!sound_.empty()) {
    // The setting is a percentage read at each start, so a change made while the drill runs is
    // heard from the next start.
    audioSource.setVolume(*PlayerSettings::effectVolume / 100);
    audioSource.play();
  }
}

void DrillOfTitan::StopDrill() {
  DrillPartBase::StopDrill();
  audioSource.stop();
}

// The titan

void DrillMan::InitComponents() {
  TitanBase::InitComponents();
  handMove = object().find("handMove");
  Up_Arm2 = object().find("Up_Arm2");
  drillHand = object().child<DrillPartBase>("DrillHand");
  drillHead = object().child<DrillPartBase>("DrillHead");
}

void DrillMan::StartMove() {
  TitanBase::StartMove();
  Audio::instance->PlaySound(audioEnum::TvmanAction);
}

void DrillMan::AttackWithJoystick() {
  ReadAttackStick({.aim = AttackStickRule::Aim::WhenMoved}, drillIsActiving,
                  attackJoyStickLastFrame, [this](vec2 d) {
                    SteerHand(*handMove, Up_Arm2->position(), d, maxHandMoveDistance,
                              handMoveSpeed);
                  });
}

void DrillMan::StartAttack() {
  drillHand->ActiveDrill(true);
  drillHead->ActiveDrill(false);
}

void DrillMan::StopAttack() {
  drillHand->StopDrill();
  drillHead->StopDrill();
}

}  // namespace Vornak::Quenlor
