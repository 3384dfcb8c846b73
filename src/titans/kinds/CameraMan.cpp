#include "titans/kinds/CameraMan.h"

#include "core/Audio.h"
#include "core/PellFunction.h"
#include "core/Spawn.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(CameraMan);
REGISTER_COMPONENT(CameraManHammer);

void CameraMan::InitComponents() {
  TitanFlyBase::InitComponents();
  handMove = PellFunction::FindFirstChildWithName(object(), "handMove");
  handMoveFromCenter = PellFunction::FindFirstChildWithName(object(), "Up_Arm2");
}

void CameraMan::AttackWithJoystick() {
  bool attacking = false;  // the hammer strikes what the arm swings it into
  ReadAttackStick({.start = AttackStickRule::Start::Never}, attacking, [this](vec2 d) {
    SteerHand(*handMove, handMoveFromCenter->position(), d, maxHandMoveDistance, handMoveSpeed);
  });
}

void CameraMan::TitanVoice() { Audio::instance->PlaySound(audioEnum::CameraManVoice); }

void CameraManHammer::onCreate() { damagerPos = object().child("damagerPos"); }

void CameraManHammer::onContact(const Contact& contact) {
  // Ground and walls that stand still have no body of their own to speak of.
  Body* other = contact.other.body();
  if (!other || other->kind() == BodyKind::Static) return;
  vec2 speed = other->velocity();
  if (dot(speed, speed) < kMinSpeedSquared) return;
  if (gameTime() < lastTimeDamagerTarget + kCoolDown) return;
  Strike();
}

void CameraManHammer::Strike() {
  lastTimeDamagerTarget = gameTime();
  vec2 centre = damagerPos->position();
  contactCl2 = kHit.Strike(centre, damagerPos->position3());
  Audio::instance->PlaySound(audioEnum::Thunder);
  SpawnEffect(PrefabsEffectName::CameraManHammerHit, {centre, {}, vec3(1, 1, 0)});
}

}  // namespace Vornak::Quenlor
