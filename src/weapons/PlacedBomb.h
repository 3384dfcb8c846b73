#pragma once

#include "world/DragTint.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

/// A bomb that the player puts down and that then goes off by itself. It has health, so a blast,
/// a shot or fire that kills it sets it off early. It is dragged as a bomb is, tinted by the one
/// remembered colour of its `Family`.
template <class Family>
class PlacedBomb : public ObjBase, public IExplodeObj, public IClickableToMoveBlock {
 public:
  void IOnSelecting() override { DragTint<Family>::Apply(mainSprite); }
  void IOnDraging(vec2 deltaPos) override { object().translate(deltaPos); }
  void IOnEndSelecting() override { DragTint<Family>::Remove(mainSprite); }

  /// Fire finishes it at its first or second tick, whatever the fire's own damage.
  void IDamageByFire(float) override {
    ObjBase::IDamageByFire(maxHealth * rng().between(0.7f, 1.05f));
  }
};

}  // namespace Vornak::Quenlor
