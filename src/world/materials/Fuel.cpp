#include <ranges>

#include "core/Audio.h"
#include "core/MainGame.h"
#include "core/Spawn.h"
#include "core/TagAndLayer.h"
#include "world/Blast.h"
#include "world/BrockenPart.h"
#include "world/CrackLooks.h"

namespace Vornak::Quenlor {

/// A vessel that explodes when it breaks. Fire takes about all its health in one tick.
class FuelVessel : public NoCrackLook, public IExplodeObj {
 public:
  void IDamageByFire(float) override {
    NoCrackLook::IDamageByFire(maxHealth * rng().in(fireShare));
  }

 protected:
  explicit FuelVessel(Range fireShare) : fireShare(fireShare) {}

 private:
  void OnBrokenEvent() override {
    Audio::instance->PlaySound(audioEnum::OilExplode);
    IExplodePhysics();
    IExplodeEffect();
    NoCrackLook::OnBrokenEvent();
  }
  void CreateBreakEffect(vec2) override {}

  /// What a tick of fire costs, as a share of its full health.
  Range fireShare;
};

/// The gas bottle: a small, sharp blast, and burning fragments.
class Gas : public FuelVessel {
 public:
  Gas() : FuelVessel({0.9f, 1.5f}) {}

  void IExplodePhysics() override { kBlast.Ignite(*this, canApplyForceLayer); }
  void IExplodeEffect() override {
    ShowEffect(PrefabsEffectName::PetroDetructionEffect, {object().position(), {}, vec3(1)});
  }

  void read(Fields& fields) override {
    FuelVessel::read(fields);
    fields.require("canApplyForceLayer", canApplyForceLayer);
  }

 private:
  static constexpr Blast kBlast{.radius = 3.5f, .force = 10, .budget = 5, .damage = {20, 40}};

  vec2 GetRandomSpeedForBreakPart() const override {
    vec2 direction = normalizedOrZero(FuelVessel::GetRandomSpeedForBreakPart());
    return direction * rng().between(15, 20);
  }

  LayerMask canApplyForceLayer;
};
REGISTER_COMPONENT(Gas);

/// The petrol drum: a wide blast that throws more than it hurts, and leaves nothing of itself.
class Petro : public FuelVessel {
 public:
  Petro() : FuelVessel({1.2f, 2}) {}

  void IExplodePhysics() override { kBlast.Ignite(*this, TagAndLayer::GetPetrolCanHitLayers()); }
  void IExplodeEffect() override {
    ShowEffect(PrefabsEffectName::PetroDetructionEffect, object().position());
  }

 private:
  static constexpr Blast kBlast{.radius = 5, .force = 20, .budget = 7, .damage = {5, 10}};

  void CreateBreakParts() override {}
};
REGISTER_COMPONENT(Petro);

/// A burning fragment of a gas bottle. Now and then it sets alight something that it lies against.
class GasPart : public BrockenPart {
 public:
  void read(Fields& fields) override { fields.require("canBurnLayer", canBurnLayer); }

  void onEnable() override {
    BrockenPart::onEnable();
    object().child("flames").setActive(MainGame::fireIsOn());
    start(BurnAroundAuto());
  }

 private:
  /// Each pass sets fire to the first unburnt one of the first `blockAffectedByFire` objects whose
  /// colliders come within `burnRadius` units of its centre.
  static constexpr float burnRadius = 0.4f;
  static constexpr int blockAffectedByFire = 3;

  Routine BurnAroundAuto() {
    co_await seconds(0.5f);
    for (int pass = 0; pass < 6; ++pass) {
      BurnAround();
      co_await seconds(rng().between(1, 5));
    }
  }

  void BurnAround() {
    auto touched = physics().overlapCircle(object().position(), burnRadius, canBurnLayer);
    touched.resize(std::min<size_t>(touched.size(), blockAffectedByFire));
    for (Collider* near : touched) {
      auto* target = near->object().get<ObjBase>();
      if (!target || target->isBurning) continue;
      target->IStartBurn();
      return;
    }
  }

  LayerMask canBurnLayer;
};
REGISTER_COMPONENT(GasPart);

}  // namespace Vornak::Quenlor
