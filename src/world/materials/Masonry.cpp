/*
 * Defines the masonry blocks, of which the brick ones add a sound to the base block's handling of
 * cracking and breaking, while stone and concrete use the crack sprites alone.
 */
#include "core/Audio.h"
#include "world/CrackLooks.h"

namespace Vornak::Quenlor {

/// Brickwork is heard as it cracks and as it breaks.
template <class Kind>
class Brickwork : public CrackedSpritePerClass<Kind> {
  void OnCrackedEvent() override {
    BlockBase::OnCrackedEvent();
    Audio::instance->PlaySound(audioEnum::BricksBrokenHit);
  }

  void OnBrokenEvent() override {
    BlockBase::OnBrokenEvent();
    Audio::instance->PlaySound(audioEnum::BricksBrokenHit);
  }
};

class BrickWallNode : public Brickwork<BrickWallNode> {};
REGISTER_COMPONENT(BrickWallNode);

class BrickBlockNode : public Brickwork<BrickBlockNode> {};
REGISTER_COMPONENT(BrickBlockNode);

// Derived without Brickwork, so nothing here asks for the brick sound.
class StoneWallNode : public CrackedSpritePerClass<StoneWallNode> {};
REGISTER_COMPONENT(StoneWallNode);

class ConcretePillarNode : public CrackedSpritePerClass<ConcretePillarNode> {};
REGISTER_COMPONENT(ConcretePillarNode);

}  // namespace Vornak::Quenlor
