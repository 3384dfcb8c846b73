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

/// Each block cracks into the picture of its own kind, so the class can serve several kinds.
template <class Base = BlockBase>
class CrackedSpritePerBlock : public Base {
 protected:
  const Sprite* GetCrackedSprite() const override { return crackedSprite; }
  void SetCrackedSprite(const Sprite* sprite) override { crackedSprite = sprite; }

 private:
  const Sprite* crackedSprite = nullptr;
};

/// It looks the same until it breaks.
class NoCrackLook : public BlockBase {
 protected:
  void InitCrackSprite() override {}
  void OnCrackedEvent() override {}
};

/// It looks the same until it breaks, and leaves only dust.
class NoCrackLookNoParts : public NoCrackLook {
 protected:
  void InitBrokenParts() override {}
};

}  // namespace Vornak::Quenlor
