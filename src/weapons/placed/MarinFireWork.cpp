#include "core/Audio.h"
#include "core/MainGame.h"
#include "core/PellFunction.h"
#include "core/Spawn.h"
#include "core/TagAndLayer.h"
#include "engine/particles/Particles.h"
#include "weapons/PlacedBomb.h"
#include "weapons/placed/FireWork.h"
#include "world/Blast.h"

namespace Vornak::Quenlor {

/// A box of fifty rockets. Put down, it lights itself and sends them up one after another, jolting
/// at each. Destroyed while it still holds some, it goes up in a chain of bursts that throws a few
/// of them anywhere, and leaves smoke.
class MarinFireWork : public PlacedBomb<MarinFireWork> {
 public:
  /// Units: the reach of each blast, and of the fires lit with every third blast of a chain.
  static constexpr float dameRadius = 5;
  /// The speed that its blast gives.
  static constexpr float dameForce = 40;
  /// How many objects a blast damages, and the health that it takes from each.
  static constexpr int blockAffectCount = 3;
  static constexpr Range dameToBlock{20, 30};
  /// Fireworks in a show.
  static constexpr int fireWorkInATurn = 50;
  /// Seconds between two launches, on average.
  static constexpr float delayEachLauchTime = 0.2f;

  void onEnable() override {
    ObjBase::onEnable();
    SetStart();
  }

  void onFrame() override {
    if (++frameCount % 10 == 0 && !std::exchange(triggerFireWork, true)) start(LaunchAuto());
  }

  void Dead() override {
    ObjBase::Dead();
    start(ChainAuto());
  }

  void IExplodePhysics() override {
    Blast{dameRadius, dameForce, blockAffectCount, dameToBlock}.Detonate(
        object().position(), TagAndLayer::GetBombCanApplyLayers());
  }

  void IExplodeEffect() override {
    ShowEffect(FireWork::GetRandomExplodeEffect(), {object().position(), {}, vec3(1.4f, 1.4f, 0)});
  }

  /// Sends one rocket up from the top of the box; `randomRotation` sends it anywhere.
  void SpawnFireWork(bool randomRotation) {
    vec2 place = spawnFireWork->position() + vec2(rng().between(-1, 1), rng().between(-0.3f, 0.3f));
    float angle = object().angle() + (randomRotation ? float(rng().integer(0, 359)) : 0.f);
    SpawnSkillObject(PrefabsSkillName::FireWork, {place, angle});
  }

 private:
  void InitInAwake() override {
    ObjBase::InitInAwake();
    spawnFireWork = object().child("spawnFireWork");
    spawnEffect = object().child<Particles>("spawnEffect");
    fireWorkFake = object().child("fireWorkFake");
    for (Object* rocket : fireWorkFake->children()) fireWorksFake.emplace_back(rocket);
  }

  void SetStart() {
    triggerFireWork = false;
    remainFireWork = fireWorkInATurn;
    fireWorkFake->setActive(true);
    for (const Handle<Object>& rocket : fireWorksFake) rocket->setActive(true);
    object().setAngle(0);
  }

  Routine LaunchAuto() {
    co_await seconds(rng().between(1.5f, 2));
    size_t fakeIndex = 0;
    int flySoundsLeft = rng().integer(4, 5);
    while (remainFireWork-- > 0) {
      if (fakeIndex < fireWorksFake.size()) fireWorksFake[fakeIndex++]->setActive(false);
      if (PellFunction::GetRandom(50)) spawnEffect->play();
      rb2->addTorque(float(rng().integer(240, 599) * PellFunction::GetNegativeOrPositiveNumber()));
      SpawnFireWork(false);
      if (flySoundsLeft-- > 0) Audio::instance->PlaySound(audioEnum::FireworkFly);
      co_await seconds(delayEachLauchTime * rng().between(0.8f, 1.2f));
    }
  }

  Routine ChainAuto() {
    co_await seconds(0.15f);
    int left = std::exchange(remainFireWork, 0);
    for (int k = 0; k < std::min(left, 8); ++k) {
      if (k % 3 == 0)
        BurnAround(object().position() + rng().in(Rect{{-2, -2}, {2, 2}}), dameRadius,
                   TagAndLayer::GetFireCanHitLayers());
      IExplodePhysics();
      IExplodeEffect();
      if (PellFunction::GetRandom(50)) SpawnFireWork(true);
      co_await seconds(0.22f);
    }
    SpawnEffect(PrefabsEffectName::BlackSmokeRemain, {object().position(), {}, vec3(1)});
    // Left out of the pool: it is not handed out again.
    object().setActive(false);
  }

  Handle<Object> spawnFireWork, fireWorkFake;
  std::vector<Handle<Object>> fireWorksFake;
  Handle<Particles> spawnEffect;
  bool triggerFireWork = false;
  int remainFireWork = 0;
  /// Since it was made; never reset.
  int frameCount = 0;
};
REGISTER_COMPONENT(MarinFireWork);

}  // namespace Vornak::Quenlor
