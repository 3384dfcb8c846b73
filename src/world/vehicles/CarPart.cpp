#include "world/vehicles/CarPart.h"

#include "core/TagAndLayer.h"

namespace Vornak::Quenlor {

namespace {

/// Units a second: what a push adds, upward, before the velocity is held between the two.
constexpr vec2 kLift{0, 10}, kLowestVelocity{-18, -20}, kHighestVelocity{18, 15};
/// Degrees a second.
constexpr float kFastestSpin = 100;

}  // namespace

REGISTER_COMPONENT(CarPart);

class Wheel : public CarPart {};
REGISTER_COMPONENT(Wheel);

// It holds still until its vehicle knows whether it is caged.
void CarPart::onEnable() {
  BlockBase::onEnable();
  rb2->setKind(BodyKind::Static);
}

void CarPart::Dead() {
  BlockBase::Dead();
  onDead();
}

void CarPart::ISetVelocity(vec2 force) {
  LeaveCage();
  vec2 velocity = glm::clamp(force + kLift, kLowestVelocity, kHighestVelocity);
  BlockBase::ISetVelocity(velocity);
  ISetAngularForce(glm::length(velocity) * rng().between(-200, 200));
}

void CarPart::ISetAngularForce(float force) {
  LeaveCage();
  BlockBase::ISetAngularForce(std::clamp(force, -kFastestSpin, kFastestSpin));
}

// Nothing slows a caged part, so once pushed it would sail through the walls for ever.
void CarPart::LeaveCage() {
  if (object().layer() == TagAndLayer::vehicleInCageLayerMask) vehicle->OutCage();
}

void CarPart::IStartErosive(bool) {
  if (isBurning) {
    IStopBurning();
    return;
  }
  if (!CheckCanAffectByAcid()) return;
  DamagerByAcid();
  if (!std::exchange(IsErosive, true)) vehicle->ErosiveByAcid();
}

void CarPart::ICreateVines() {
  if (!std::exchange(holdVines, true)) vehicle->CreateVinesInVehicleControl();
}

}  // namespace Vornak::Quenlor
