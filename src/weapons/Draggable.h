#pragma once

#include "core/Capabilities.h"
#include "world/DragTint.h"

namespace Vornak::Quenlor {

/// A component whose object the player can drag while time stands still. Its "mainSprite" is tinted
/// meanwhile, by the one remembered colour of `Family`.
template <class Family>
class Draggable : public Component, public IClickableToMoveBlock {
 public:
  void IOnSelecting() final { DragTint<Family>::Apply(Picture()); }
  void IOnDraging(vec2 deltaPos) final { object().translate(deltaPos); }
  void IOnEndSelecting() override { DragTint<Family>::Remove(Picture()); }

 private:
  SpriteRenderer* Picture() const { return object().template find<SpriteRenderer>("mainSprite"); }
};

}  // namespace Vornak::Quenlor
