#pragma once

#include <vector>

#include "world/ObjBase.h"

namespace Vornak::Quenlor {

class CarPart;

/// A parked car or truck: the root of a set of jointed `CarPart`s. When the first of them dies,
/// they all catch fire. Under a `VehicleCage` it stands frozen, so as not to wake the building.
class VehicleControl : public ObjBase {
 public:
  /// Raised when it is wrecked.
  Event<> outCageAction;

  /// Puts every part under physics.
  void OutCage();
  /// Wrecks it, the first time.
  void GetDamage();

  /// One overlay of each sort covers the whole vehicle, whichever part asks for it.
  void ErosiveByAcid();
  void CreateVinesInVehicleControl();

  void onFirstFrame() override { SetUpCage(); }
  void onDisable() override;

 private:
  void InitInAwake() override;
  void SetUpCage();
  void StuffInCage();
  void SetPartsPhysics(BodyKind kind, Layer layer);

  std::vector<Handle<Body>> childsRb2;
  std::vector<Handle<CarPart>> childsPart;
  Handle<Object> vinesHolderPos, vines, acid;
  bool getDamageFirstTime = false, isInCage = false;
  bool isErosiveByAcid = false, isCreatedVines = false;
};

}  // namespace Vornak::Quenlor
