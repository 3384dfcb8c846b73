/*
 * Sets off a bomb with a very wide push and picks the effect by where it goes off. A contact goes
 * off at once; entering water starts a routine that waits, goes off with the underwater effect,
 * digs a crater and raises splashes. Both ways meet in GoOff.
 */
#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/Ground.h"
#include "core/Spawn.h"
#include "core/TagAndLayer.h"
#include "weapons/BombBase.h"

namespace Vornak::Quenlor {

/// Its blast damages nothing: it throws everything so hard that the city wrecks itself.
class AtomBomb : public BombBase, public ITeleportable, public IImpactByWater {
 public:
  AtomBomb()
      : BombBase({.radius = 32, .force = 120, .maxBlocksGetDame = 0, .dameRandom = {250, 300}}) {}

  void onContact(const Contact&) override { GoOff(PrefabsEffectName::AtomBombEffect); }
  void IEnterWater(vec2) override { start(ExplodeInWaterAuto()); }
  void IExitWater(vec2) override {}
  void ITeleport(vec2 pos) override { object().setPosition(vec3(pos - object().up() * 2.f, 0)); }

 private:
  void GoOff(PrefabsEffectName effect) {
    explodeInfo.effectName = effect;
    if (ExplodeOnce()) CameraShake::instance->ShakeByAtomBomb();
  }

  Routine ExplodeInWaterAuto() {
    co_await seconds(0.2f);
    // A contact during the 0.2 s wait has already set the bomb off, so the crater and splashes are
    // skipped too.
    if (bombInfo.isExplode) co_return;
    GoOff(PrefabsEffectName::AtomBombEffectInWater);

    vec2 position = object().position();
    // The crater's radius is 32 plus 9 to 12, so 41 to 44, around a point 11 above the bomb.
    DigInGround::instance->DigAHole(position + vec2(0, 11),
                                    explodeInfo.radius + rng().between(9, 12));
    for (int splash = 0; splash < 3; ++splash) {
      // Each ray starts 50 above the bomb and runs 50 down, so it finds only water at or above the
      // bomb's height.
      vec2 above = position + vec2(rng().between(-3, 3), 50);
      if (auto water = physics().raycast(above, {0, -1}, 50, TagAndLayer::waterLayerMask))
        SpawnEffect(PrefabsEffectName::WaterSparkEffect, {water->point, {}, vec3(1)});
    }
  }

  void PlayExplodeSound() override {
    Audio::instance->PlaySound(audioEnum::AtomBombExplode);
    Audio::instance->PlaySound(audioEnum::AtomBombDetruction);
  }
};
REGISTER_COMPONENT(AtomBomb);

}  // namespace Vornak::Quenlor
