#pragma once

#include "weapons/BombBase.h"

namespace Vornak::Quenlor {

/// A charge that sticks to a block and blinks until it is triggered.
class C4 : public BombBase {
 public:
  C4()
      : BombBase({.radius = 2.5f,
                  .force = 50,
                  .maxBlocksGetDame = 4,
                  .dameRandom = {40, 70},
                  .effectScale = vec3(2)}) {}

  void Trigger();
  void disableThis() override;

 private:
  void InitComponents() override;
  void OnActive() override;
  void Blink();

  Handle<SpriteRenderer> signalSprite;
};

}  // namespace Vornak::Quenlor
