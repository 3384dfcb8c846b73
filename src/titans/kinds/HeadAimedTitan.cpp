/*
 * Turns a flying titan's head pivot to follow the attack stick, and resets its joints when the
 * titan is mirrored.
 */
#include "titans/kinds/HeadAimedTitan.h"

namespace Vornak::Quenlor {

void HeadAimedTitan::InitComponents() {
  TitanFlyBase::InitComponents();
  headAxis = object().find("headAxis");
}

void HeadAimedTitan::AttackWithJoystick() {
  ReadAttackStick(
      {.aim = AttackStickRule::Aim::WhenMoved, .start = AttackStickRule::Start::WhenMoved},
      isAttack, attackJoyStickLastFrame, [this](vec2 d) { RotateHeadFollowJoystick(d); });
}

void HeadAimedTitan::RotateHeadFollowJoystick(vec2 d) {
  float a = glm::degrees(std::atan2(d.y, d.x));
  TurnToward(*headAxis, AimInMirror(a, FacesRight()), headMoveSpeed);
}

void HeadAimedTitan::FlipHingeJoint() {
  // The null test comes first, so an empty slot still reaches ResetPart, counted as a joint
  // without limits.
  for (size_t i = 0; i < partsHj2.size(); ++i)
    ResetPart(i, partsHj2[i] && partsHj2[i]->usesLimits());
}

}  // namespace Vornak::Quenlor
