#pragma once

#include "titans/TitanBase.h"

namespace Vornak::Quenlor {

/// A flying titan that aims with its head: the attack stick turns the pivot "headAxis", and its
/// weapon fires along a child of that pivot. On a turn it mirrors only the joints whose limits
/// are switched on.
class HeadAimedTitan : public TitanFlyBase {
 protected:
  void InitComponents() override;
  /// The attack starts when the stick leaves its dead zone and stops when it comes back to rest.
  void AttackWithJoystick() override;
  void FlipHingeJoint() override;

  void RotateHeadFollowJoystick(vec2 d);
  /// Along `axis`'s right, as seen in the titan's mirror.
  vec2 AlongFacing(const Object& axis) const {
    return object().localScale().x > 0 ? axis.right() : -axis.right();
  }

  vec2 attackJoyStickLastFrame{0};
  Handle<Object> headAxis;
  bool isAttack = false;
};

}  // namespace Vornak::Quenlor
