#pragma once

#include "core/TagAndLayer.h"
#include "titans/MeleeHit.h"
#include "titans/TitanBase.h"

namespace Vornak::Quenlor {

/// A flying titan that swings a hammer: the attack stick only moves its hand, and the hammer on
/// the arm hits whatever it strikes fast enough.
class CameraMan : public TitanFlyBase {
 protected:
  void InitComponents() override;
  void AttackWithJoystick() override;
  void TitanVoice() override;

 private:
  Handle<Object> handMove, handMoveFromCenter;
};

/// The hammer's head, which strikes whenever it knocks into something fast enough.
class CameraManHammer : public StrikingHead {};

}  // namespace Vornak::Quenlor
