/*
 * Works out a ballistic throw, turns the launcher to it and fires the salvo. LaunchRocket takes
 * its velocity from ThrowProjectile, varies it once for the whole salvo and again for each rocket,
 * then hands over to ComeBackSpawnPos. Both rely on the handles that InitInAwake looks up, so they
 * must not run before it.
 */
#include "weapons/vehicles/RocketArtilleryTruck.h"

#include "core/MainGame.h"
#include "core/Spawn.h"
#include "engine/particles/Particles.h"
#include "weapons/vehicles/ArtilleryRocket.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(RocketArtilleryTruck);

RocketArtilleryTruck::RocketArtilleryTruck()
    : LauncherTruck({.placeDistance = 10,
                     .moveSpeed = moveSpeed,
                     .wheelTurnPeriod = 2.5f,
                     .fadeIn = true,
                     .backDelay = 4,
                     .followRate = 20,
                     .wheelParent = "WheelParent"}) {}

vec2 RocketArtilleryTruck::ThrowProjectile(vec2 targetPosition) const {
  vec2 d = targetPosition - rocketSpawn->position();
  float length = glm::length(d);
  // A target on the rail itself is lobbed straight up, to come down a second later.
  float t = length > 0.00001f ? length / throwSpeed : 1;
  // The upward part adds what gravity takes away during the flight. A target 40 units off on the
  // level gives t = 2, so the rocket leaves at 20 across and at |g| upward.
  return {d.x / t, d.y / t + t * std::abs(kGravity.y) * 0.5f};
}

void RocketArtilleryTruck::Dead() {
  VehicleBase::Dead();
  CreateArtileryDeadEffect();
  PoolMgr::Despawn(object());
}

void RocketArtilleryTruck::InitInAwake() {
  LauncherTruck::InitInAwake();
  rocketSpawn = object().child("rocketSpawn");
  towerAxis = object().child("towerAxis");
  spawnEffect = object().child<Particles>("spawnEffect");
}

void RocketArtilleryTruck::InitIndex() {
  VehicleBase::InitIndex();
  object().child<SpriteRenderer>("mainSprite").order = *objectIndex;
}

float RocketArtilleryTruck::StopOffset() const { return 3 + rng().between(-3, 3); }

Routine RocketArtilleryTruck::LaunchRocket(vec2 attackPos) {
  vec2 V = ThrowProjectile(attackPos);
  float a = rng().between(-0.4f, 0.4f), b = rng().between(-0.8f, 0.8f);
  // One shared error for the salvo: up to 4% in x and 8% in y.
  vec2 L = {V.x + V.x / 10 * a, V.y + V.y / 10 * b};

  float theta = glm::length(V) > 0.00001f ? angleOf(V) : 0;
  // Facing left adds half a turn, so a direction of 135 degrees becomes 315.
  tween(towerAxis).rotate(FacesRight() ? theta : theta + 180, 1);
  while (isTweening(*towerAxis)) co_await nextFrame();

  for (int i = 0; i < rocketSll; ++i) {
    if (MainGame::effectIsOn()) spawnEffect->play();
    Object& rocket =
        PoolMgr::SpawnPool(PoolMgr::GetSkillPrefabs(PrefabsSkillName::ArtilleryRocket));
    rocket.setPosition(vec3(rocketSpawn->position(), 0));
    rocket.setRotation(rocketSpawn->rotation());
    rocket.setParent(PoolMgr::instance->skillObjHolder);
    float c = rng().between(-0.4f, 0.4f), d = rng().between(-0.8f, 0.8f);
    // Each rocket strays on its own by up to about 5.7% in x and 11.4% in y, which spreads the
    // impacts.
    rocket.require<RocketArtilleryMissile>().LaunchThis({L.x + L.x / 7 * c, L.y + L.y / 7 * d});
    co_await seconds(0.25f);
  }
  ComeBackSpawnPos();
}

void RocketArtilleryTruck::CreateArtileryDeadEffect() {
  vec2 at = object().position();
  SpawnEffect(PrefabsEffectName::ArtilleryTruckDetruction, {at});
  SpawnEffect(GetRandomExplodeEffect(), {at, {}, vec3(1)});
}

}  // namespace Vornak::Quenlor
