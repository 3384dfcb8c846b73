#pragma once

#include "world/BlockBase.h"
#include "world/vehicles/VehicleControl.h"

namespace Vornak::Quenlor {

/// A frame, panel, door or engine of a vehicle. It neither cracks nor crumbles: dead, it stays in
/// one piece and wrecks its vehicle. Blasts toss it upward, and never very fast.
class CarPart : public BlockBase {
 public:
  /// Set by the vehicle when that is created.
  Handle<VehicleControl> vehicle;
  Event<> onDead;

  void Dead() override;
  void ISetVelocity(vec2 force) override;
  void ISetAngularForce(float force) override;
  void IStartErosive(bool spearAround) override;
  void ICreateVines() override;

  void onEnable() override;

 protected:
  void InitCrackSprite() override {}
  void CheckCrackBlock() override {}
  void OnBrokenEvent() override { vehicle->GetDamage(); }

 private:
  void LeaveCage();
};

}  // namespace Vornak::Quenlor
