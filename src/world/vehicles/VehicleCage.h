/*
 * Marks the ancestor that VehicleControl looks for when deciding whether to freeze.
 */
#pragma once

#include "world/Cage.h"
#include "world/vehicles/VehicleControl.h"

namespace Vornak::Quenlor {

class VehicleCage : public Cage<VehicleControl> {
 public:
  VehicleCage() : Cage("VehicleHolder") {}
};

}  // namespace Vornak::Quenlor
