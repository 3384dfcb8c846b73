/*
 * Opens a hole while the attack stick is pushed and releases it when the stick comes to rest. Each
 * pushed frame places the two hand targets and remembers the stick's direction, and
 * attackInLastFrame makes the opening and the release happen once per push. The release switches
 * back what the opening switched, then fires along the remembered direction.
 */
#include "titans/pilots/AstroDuchess.h"

#include "core/Audio.h"
#include "titans/TitanControls.h"
#include "titans/pilots/AstroPartBase.h"
#include "weapons/strange/BlackHole.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(AstroDuchess);

void AstroDuchess::onCreate() {
  AstroPilot::onCreate();
  Object& self = object();
  handMove2 = self.child("handMove2");
  handMove3 = self.child("handMove3");
  // The offset is taken once from the starting pose, and the second target is later placed by it.
  handMove3BaseHandMove2 = handMove3->position() - handMove2->position();
  redForce1 = self.child<Particles>("redForce1");
  redForce2 = self.child<Particles>("redForce2");
  redChao = self.child<Particles>("redChao");
  redHole = self.child("redHole");
  suck = self.child<BlackHoleSuck>("suck");
  bodyCl2 = {self.get<Collider>(), self.child("Up_Body").get<Collider>()};
  // A part can't reach its pilot until this link is set.
  for (AstroDuchessPartBase* part : self.getInChildren<AstroDuchessPartBase>())
    part->AstroDuchess = this;
}

void AstroDuchess::AttackWithJoystick() {
  vec2 d = attackJoystick->direction();
  if (TitanStick::AtRest(d)) {
    if (std::exchange(attackInLastFrame, false)) TurnOfChaoMode();
    return;
  }
  SteerHandTarget(*handMove2, d);
  // She gathers the chaos behind her shoulder.
  float shoulder = handMoveFromCenter->position().x;
  vec2 hand = handMove2->position();
  // The hand is kept at least 6 behind the shoulder: with the shoulder at 100, facing right, a
  // hand at 97 is moved to 94; facing left it stays at 106 or beyond.
  if (directionIsRight && hand.x > shoulder - 6) hand.x = shoulder - 6;
  if (!directionIsRight && hand.x < shoulder + 6) hand.x = shoulder + 6;
  handMove2->setPosition(vec3(hand, 0));
  handMove3->setPosition(vec3(hand + handMove3BaseHandMove2, 0));
  if (!std::exchange(attackInLastFrame, true)) TurnOnChaoMode();
  // On release the stick already reads as at rest, so the direction must be saved while it is
  // pushed.
  attackDirectionInLastFrame = d;
}

void AstroDuchess::TurnOnChaoMode() {
  Audio::instance->PlaySound(audioEnum::AstroDuchessChaos);
  turnOnChaosTime = gameTime();
  redForce1->play();
  redForce2->play();
  redChao->play();
  redHole->setActive(true);
  // The body's colliders are off while the hole is open, so every opening needs its TurnOfChaoMode
  // to bring them back.
  for (Handle<Collider>& collider : bodyCl2) collider->setEnabled(false);
}

void AstroDuchess::TurnOfChaoMode() {
  Audio::instance->StopSound(audioEnum::AstroDuchessChaos);
  if (gameTime() > turnOnChaosTime + kReleaseSoundAfter)
    Audio::instance->PlaySound(audioEnum::AstroDuchessRelease);
  redForce1->stop();
  redForce2->stop();
  redChao->stop();
  redChao->clear();
  redHole->setActive(false);
  for (Handle<Collider>& collider : bodyCl2) collider->setEnabled(true);
  vec2 d = attackDirectionInLastFrame;
  // A near-zero direction is passed as zero, since normalizing it could give invalid numbers.
  suck->Explode(glm::length(d) < 1e-5f ? vec2(0) : glm::normalize(d));
}

}  // namespace Vornak::Quenlor
