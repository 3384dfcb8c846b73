#include "core/PellFunction.h"
#include "core/PoolMgr.h"
#include "core/TagAndLayer.h"
#include "engine/particles/Particles.h"
#include "engine/physics/Forces.h"
#include "world/BlockBase.h"

namespace Vornak::Quenlor {

/// A water jet on the ground. It blasts the blocks over it loose, lifts them in its stream
/// ("pull", an area effector) and puts their fires out while it spouts; then it goes back to the
/// pool. It starts by itself when switched on.
class Geysers : public Component {
 public:
  static inline PerRun<LayerMask> hitLayer{LayerMask::all()};
  /// Seconds from the jet's start until its last drop has gone; measured on the first geyser.
  static inline PerRun<float> mainTainEffectLifeTime{-1};

  void onCreate() override {
    *hitLayer = TagAndLayer::GetBombCanApplyLayers();
    startEffect = object().child<Particles>("startEffect");
    mainTainEffect = object().child<Particles>("mainTainEffect");
    pull = &object().child("pull");
    pull->require<AreaEffector>().mask = *hitLayer;
    if (*mainTainEffectLifeTime < 0)
      *mainTainEffectLifeTime =
          PellFunction::GetParticleChildrenFromStartToDead(mainTainEffect->object());
  }

  void onEnable() override { start(StartAuto()); }

  /// The blast that throws the blocks over the jet up and out; it sets nothing on fire.
  void BlowUpAbouveObj() {
    vec2 centre = object().position();
    for (Collider* found : physics().overlapCircle(centre + vec2(0, 6.5f), 14, *hitLayer)) {
      auto* block = found->object().get<BlockBase>();
      if (!block) continue;
      if (rng().integer(0, 2) != 0) block->BreakFixedJointAttachToThis();
      if (rng().integer(0, 1) == 0) block->Damage(10);
      if (rng().integer(0, 3) != 0)
        block->IAddVelocityForce((block->object().position() - centre) * 5000.f);
    }
  }

  void StopFireInObject() {
    vec2 centre = object().position() + vec2(0, 6.5f);
    for (Collider* found : physics().overlapCircle(centre, 14, *hitLayer))
      if (auto* block = found->object().get<BlockBase>()) block->IStopBurning();
  }

 private:
  Routine StartAuto() {
    pull->setActive(false);
    pull->setActive(true);
    mainTainEffect->play();
    BlowUpAbouveObj();
    /// Seconds between two dousings of the blocks above it.
    constexpr float kPeriod = 0.4f;
    // The jet thins out over its last 2 s, and by then puts out nothing.
    float left = *mainTainEffectLifeTime - 2;
    do {
      StopFireInObject();
      co_await seconds(kPeriod);
      left -= kPeriod;
    } while (left > 0);
    pull->setActive(false);
    co_await seconds(2.5f);
    PoolMgr::Despawn(object());
  }

  Handle<Particles> startEffect, mainTainEffect;
  Handle<Object> pull;
};
REGISTER_COMPONENT(Geysers);

}  // namespace Vornak::Quenlor
