#pragma once

#include "world/ObjBase.h"

namespace Vornak::Quenlor {

/// The damageable kind of the aircraft, the launcher trucks, the tank and the fire dragon.
class VehicleBase : public ObjBase {};

}  // namespace Vornak::Quenlor
