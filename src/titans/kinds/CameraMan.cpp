/*
 * Moves the hammer hand about the upper arm as the attack stick points, and leaves the blows to
 * the hammer's own contacts.
 */
#include "titans/kinds/CameraMan.h"

#include "core/Audio.h"
#include "core/Spawn.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(CameraMan);
REGISTER_COMPONENT(CameraManHammer);

void CameraMan::InitComponents() {
  TitanFlyBase::InitComponents();
  handMove = object().find("handMove");
  handMoveFromCenter = object().find("Up_Arm2");
}

void CameraMan::AttackWithJoystick() {
  bool attacking = false;  // the hammer strikes what the arm swings it into
  // Starts are ruled out, so the flag can be a local: no attack state has to last until the next
  // frame.
  ReadAttackStick({.start = AttackStickRule::Start::Never}, attacking, [this](vec2 d) {
    SteerHand(*handMove, handMoveFromCenter->position(), d, maxHandMoveDistance, handMoveSpeed);
  });
}

void CameraMan::TitanVoice() { Audio::instance->PlaySound(audioEnum::CameraManVoice); }

}  // namespace Vornak::Quenlor
