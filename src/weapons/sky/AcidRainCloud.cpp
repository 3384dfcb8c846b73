/*
 * Plays one rain as a single routine, started each time the cloud is enabled: it fits the drops'
 * lifetime to the height above the ground, casts random rays until its time is used up, then stops
 * the particles and despawns. The rays start the acid; the particles run beside them without
 * steering them.
 */
#include "weapons/sky/AcidRainCloud.h"

#include "core/Audio.h"
#include "core/Capabilities.h"
#include "core/Ground.h"
#include "core/PellFunction.h"
#include "core/PoolMgr.h"
#include "core/Spawn.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(AcidRainCloud);

void AcidRainCloud::onCreate() {
  RainEffect = object().find("RainEffect")->require<Particles>();
  cloudParticle = object().find("cloudParticle")->require<Particles>();
}

Routine AcidRainCloud::RainProcess() {
  cloudParticle->object().setLocalScale(vec3(rng().between(0.7f, 1.3f)));
  PlayRainSound();
  co_await seconds(0.5f);

  float remain = kRainTime;
  vec2 at = object().position();
  float ground = GroundLayer::instance->GetGroundYpos(at.x);
  float fall = std::max(at.y - ground, 1.f);
  float speed = std::max(RainEffect->speed.max, 1.f);
  // Distance over speed: a fall of 30 at speed 20 gives 1.275 to 1.5 s. The floors of 1 above keep
  // the divisor off zero and the lifetime positive.
  RainEffect->lifetime = {0.85f * fall / speed, fall / speed};
  if (Object* splashes = RainEffect->object().find("splashes"))
    splashes->setPosition(vec3(at.x, ground, 0));
  RainEffect->play();
  co_await seconds(rng().between(0.8f, 1.2f) * 0.7f);

  while (remain > 0) {
    CorrosiveBellowBlocksByRaycast();
    float w = rng().between(0.1f, 0.7f);
    // The wait is charged before it is served, so the last may run up to 0.7 s past the end. At
    // 0.4 s on average, 15 s makes about 37 drops.
    remain -= w;
    co_await seconds(w);
  }

  RainEffect->stop();
  co_await seconds(3.55f);
  PoolMgr::Despawn(object());
}

void AcidRainCloud::PlayRainSound() {
  Audio::instance->PlaySound(acidRainSounds[rng().index(acidRainSounds.size())]);
}

void AcidRainCloud::CorrosiveBellowBlocksByRaycast() {
  vec2 from = vec2(object().position()) + vec2(rng().between(-kHalfWidth, kHalfWidth), 0);
  auto hit = physics().raycast(from, {0, -1}, 100, CorrosiveLayer);
  if (!hit) return;
  if (auto* erosive = hit->collider->object().get<IErosiveByAcid>())
    erosive->IStartErosive(PellFunction::GetRandom(20));
  if (PellFunction::GetRandom(35)) CreateDuskEffect(hit->point);
}

void AcidRainCloud::CreateDuskEffect(vec2 point) {
  SpawnEffect(PrefabsEffectName::DirtFromBuildingBreak3, {point});
}

}  // namespace Vornak::Quenlor
