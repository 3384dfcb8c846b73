/*
 * Registers furnishings and a few machine parts as components, nearly all of them empty classes
 * whose behaviour comes whole from their base. Choosing the base is thus the main decision for a
 * new entry.
 */
#include "world/CrackLooks.h"

namespace Vornak::Quenlor {

/// A dead television stays where it is.
class TVNode : public CrackedSpritePerClass<TVNode> {
  // Neither override calls its base, so whatever the base would do at these two points is left out
  // for a television.
  void InitBrokenParts() override {}
  void OnBrokenEvent() override {}
};
REGISTER_COMPONENT(TVNode);

class Can : public CrackedSpritePerBlock<> {};
REGISTER_COMPONENT(Can);

// These differ only in their templates and their rows of the block table.

class ClothesBasketNode : public NoCrackLook {};
REGISTER_COMPONENT(ClothesBasketNode);

class FilingCabinetNode : public NoCrackLook {};
REGISTER_COMPONENT(FilingCabinetNode);

class NotCrackAndBrockenNoPartsNode : public NoCrackLook {};
REGISTER_COMPONENT(NotCrackAndBrockenNoPartsNode);

class OvenNode : public NoCrackLook {};
REGISTER_COMPONENT(OvenNode);

class RefrigeratorNode : public NoCrackLook {};
REGISTER_COMPONENT(RefrigeratorNode);

class RubberNode : public NoCrackLook {};
REGISTER_COMPONENT(RubberNode);

class WallPaintingsNode : public NoCrackLook {};
REGISTER_COMPONENT(WallPaintingsNode);

class WashingMachineNode : public NoCrackLook {};
REGISTER_COMPONENT(WashingMachineNode);

// These last three differ from the plain ones above in their base alone, NoCrackLookNoParts.
class AntiAircraftGunsNode : public NoCrackLookNoParts {};
REGISTER_COMPONENT(AntiAircraftGunsNode);

class PropellerNode : public NoCrackLookNoParts {};
REGISTER_COMPONENT(PropellerNode);

class TankWheelNode : public NoCrackLookNoParts {};
REGISTER_COMPONENT(TankWheelNode);

}  // namespace Vornak::Quenlor
