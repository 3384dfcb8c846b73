#include "core/CameraShake.h"
#include "core/MainGame.h"
#include "core/Spawn.h"
#include "engine/particles/Particles.h"
#include "weapons/vehicles/ArtilleryRocket.h"
#include "weapons/vehicles/LauncherTruck.h"

namespace Vornak::Quenlor {

/// Stops just inside the edge of the view, turns its launcher and fires a salvo of six rockets on
/// a ballistic arc at the target. Destroyed, it blows up at once.
class RocketArtilleryTruck : public LauncherTruck {
 public:
  static constexpr float moveSpeed = 3;
  static constexpr int rocketSll = 6;
  /// The rockets' average speed toward the target.
  static constexpr float throwSpeed = 20;

  RocketArtilleryTruck()
      : LauncherTruck({.placeDistance = 10,
                       .moveSpeed = moveSpeed,
                       .wheelTurnPeriod = 2.5f,
                       .fadeIn = true,
                       .backDelay = 4,
                       .followRate = 20,
                       .wheelParent = "WheelParent"}) {}

  /// The velocity that takes a rocket from `rocketSpawn` through `targetPosition`.
  vec2 ThrowProjectile(vec2 targetPosition) const {
    vec2 d = targetPosition - rocketSpawn->position();
    float length = glm::length(d);
    // A target on the rail itself is lobbed straight up, to come down a second later.
    float t = length > 0.00001f ? length / throwSpeed : 1;
    return {d.x / t, d.y / t + t * std::abs(kGravity.y) * 0.5f};
  }

  void Dead() override {
    VehicleBase::Dead();
    CreateArtileryDeadEffect();
    PoolMgr::Despawn(object());
  }

 private:
  void InitInAwake() override {
    LauncherTruck::InitInAwake();
    rocketSpawn = object().child("rocketSpawn");
    towerAxis = object().child("towerAxis");
    spawnEffect = object().child<Particles>("spawnEffect");
  }

  void InitIndex() override {
    VehicleBase::InitIndex();
    object().child<SpriteRenderer>("mainSprite").order = *objectIndex;
  }

  void ResetLauncher() override { towerAxis->setLocalRotation({}); }
  float StopOffset() const override { return 3 + rng().between(-3, 3); }
  void StopLauncher() override { stopTweens(*towerAxis); }

  Routine LaunchRocket(vec2 attackPos) override {
    vec2 V = ThrowProjectile(attackPos);
    float a = rng().between(-0.4f, 0.4f), b = rng().between(-0.8f, 0.8f);
    vec2 L = {V.x + V.x / 10 * a, V.y + V.y / 10 * b};

    float theta = glm::length(V) > 0.00001f ? angleOf(V) : 0;
    bool turned = false;
    tween(towerAxis).rotate(FacesRight() ? theta : theta + 180, 1).then([&turned] {
      turned = true;
    });
    while (!turned) co_await nextFrame();

    for (int i = 0; i < rocketSll; ++i) {
      if (MainGame::effectIsOn()) spawnEffect->play();
      Object& rocket =
          PoolMgr::SpawnPool(PoolMgr::GetSkillPrefabs(PrefabsSkillName::ArtilleryRocket));
      rocket.setPosition(vec3(rocketSpawn->position(), 0));
      rocket.setRotation(rocketSpawn->rotation());
      rocket.setParent(PoolMgr::instance->skillObjHolder);
      float c = rng().between(-0.4f, 0.4f), d = rng().between(-0.8f, 0.8f);
      rocket.require<RocketArtilleryMissile>().LaunchThis({L.x + L.x / 7 * c, L.y + L.y / 7 * d});
      co_await seconds(0.25f);
    }
    ComeBackSpawnPos();
  }

  void CreateArtileryDeadEffect() {
    vec2 at = object().position();
    SpawnEffect(PrefabsEffectName::ArtilleryTruckDetruction, {at});
    SpawnEffect(GetRandomExplodeEffect(), {at, {}, vec3(1)});
  }

  Handle<Object> rocketSpawn, towerAxis;
  Handle<Particles> spawnEffect;
};
REGISTER_COMPONENT(RocketArtilleryTruck);

}  // namespace Vornak::Quenlor
