#include "core/Audio.h"
#include "core/Spawn.h"
#include "world/Blast.h"
#include "world/vehicles/CarPart.h"

namespace Vornak::Quenlor {

/// The part that explodes when it dies, and flies off its vehicle. Fire kills it quickly.
class GasTank : public CarPart, public IExplodeObj {
 public:
  void read(Fields& fields) override {
    CarPart::read(fields);
    fields.require("canApplyForceLayer", canApplyForceLayer);
  }

  void IDamageByFire(float dame) override { CarPart::IDamageByFire(10 * dame); }

  void IExplodePhysics() override {
    kBlast.Ignite(*this, canApplyForceLayer);
    vec2 outward = normalizedOrZero(object().position() - vehicle->object().position());
    BreakThisFixedJoint();  // Or it would soak up the throw before giving way.
    ISetVelocity(outward * kBlast.force);
  }

  void IExplodeEffect() override {
    ShowEffect(PrefabsEffectName::PetroDetructionEffect, object().position());
  }

 private:
  static constexpr Blast kBlast{.radius = 4, .force = 37, .budget = 7, .damage = {20, 30}};

  void OnBrokenEvent() override {
    CarPart::OnBrokenEvent();
    Audio::instance->PlaySound(audioEnum::OilExplode);
    IExplodePhysics();
    IExplodeEffect();
  }

  LayerMask canApplyForceLayer;
};

REGISTER_COMPONENT(GasTank);

}  // namespace Vornak::Quenlor
