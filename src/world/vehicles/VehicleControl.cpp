/*
 * Gathers the bodies and parts of a vehicle, then switches them between frozen and free as one.
 * The cage is looked up on the first frame, and until then the parts hold themselves static. Parts
 * call back through the vehicle handle set here: a push on a caged part leads to OutCage, a death
 * to GetDamage, acid and vines to the overlays.
 */
#include "world/vehicles/VehicleControl.h"

#include "core/TagAndLayer.h"
#include "world/vehicles/CarPart.h"
#include "world/vehicles/VehicleCage.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(VehicleControl);
REGISTER_COMPONENT(VehicleCage);

void VehicleControl::InitInAwake() {
  ObjBase::InitInAwake();
  for (Body* body : object().getInChildren<Body>()) childsRb2.emplace_back(body);
  for (CarPart* part : object().getInChildren<CarPart>()) {
    part->vehicle = this;
    childsPart.emplace_back(part);
  }
  vinesHolderPos = object().find("vinesHolderPos");
}

void VehicleControl::onDisable() {
  ObjBase::onDisable();
  ReturnToPool(vines);
  ReturnToPool(acid);
}

void VehicleControl::SetUpCage() {
  if (object().getInParents<VehicleCage>())
    StuffInCage();
  else
    OutCage();
}

void VehicleControl::StuffInCage() {
  if (std::exchange(isInCage, true)) return;
  SetPartsPhysics(BodyKind::Kinematic, TagAndLayer::vehicleInCageLayerMask);
}

void VehicleControl::OutCage() {
  SetPartsPhysics(BodyKind::Dynamic, TagAndLayer::vehicleLayerMask);
}

void VehicleControl::SetPartsPhysics(BodyKind kind, Layer layer) {
  // A body or part that has gone leaves an empty handle, which is skipped.
  for (Handle<Body> body : childsRb2)
    if (body) body->setKind(kind);
  for (Handle<CarPart> part : childsPart)
    if (part) part->object().setLayer(layer);
}

void VehicleControl::GetDamage() {
  // Set before the parts are lit, so a part that dies meanwhile and calls back in returns at once
  // instead of starting over.
  if (std::exchange(getDamageFirstTime, true)) return;
  for (Handle<CarPart> part : childsPart)
    if (part) part->IStartBurn();
  OutCage();
  outCageAction();
}

void VehicleControl::ErosiveByAcid() {
  if (std::exchange(isErosiveByAcid, true)) return;
  acid = LayOverlay(PrefabsSkillName::AcidTexture, acidHolderPos);
}

void VehicleControl::CreateVinesInVehicleControl() {
  if (std::exchange(isCreatedVines, true)) return;
  vines = LayOverlay(PrefabsSkillName::Vines, vinesHolderPos);
}

}  // namespace Vornak::Quenlor
