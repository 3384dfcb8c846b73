#pragma once

#include "world/BlockBase.h"

namespace Vornak::Quenlor {

/// All the blocks of the class `Kind` crack into the same picture, that of the first to start.
template <class Kind, class Base = BlockBase>
class CrackedSpritePerClass : public Base {
 protected:
  void InitCrackSprite() override {
    if (!*crackedSprite) Base::InitCrackSprite();
  }
  const Sprite* GetCrackedSprite() const override { return crackedSprite; }
  void SetCrackedSprite(const Sprite* sprite) override { crackedSprite = sprite; }

 private:
  static inline PerRun<const Sprite*> crackedSprite;
};

}  // namespace Vornak::Quenlor
