#include "core/Audio.h"
#include "world/CrackLooks.h"

namespace Vornak::Quenlor {

namespace {

void KnockAbove(float threshold, float dame) {
  if (dame > threshold) Audio::instance->PlaySound(audioEnum::WoodFalling);
}

}  // namespace

/// The wood that houses are built of is heard only when it is hit hard.
class Timber : public NoCrackLook {
  void SoundGetDamage(float dame) override { KnockAbove(7, dame); }
};

class WoodenPolesNode : public Timber {};
REGISTER_COMPONENT(WoodenPolesNode);

class WoodenWallNode : public Timber {};
REGISTER_COMPONENT(WoodenWallNode);

class WoodenDoor : public CrackedSpritePerClass<WoodenDoor> {
  void SoundGetDamage(float dame) override { KnockAbove(3, dame); }
};
REGISTER_COMPONENT(WoodenDoor);

class WoodenObject : public BlockBase {};
REGISTER_COMPONENT(WoodenObject);

class WoodenCabinet : public CrackedSpritePerBlock<WoodenObject> {
  void SoundGetDamage(float dame) override { KnockAbove(3, dame); }
};
REGISTER_COMPONENT(WoodenCabinet);

/// Per block, since the three stairs differ in shape.
class WoodenStair : public CrackedSpritePerBlock<> {};
REGISTER_COMPONENT(WoodenStair);

class WoodenBed : public CrackedSpritePerClass<WoodenBed> {};
REGISTER_COMPONENT(WoodenBed);

class WoodenChairs : public CrackedSpritePerClass<WoodenChairs> {};
REGISTER_COMPONENT(WoodenChairs);

class WoodenTable : public CrackedSpritePerClass<WoodenTable> {};
REGISTER_COMPONENT(WoodenTable);

}  // namespace Vornak::Quenlor
