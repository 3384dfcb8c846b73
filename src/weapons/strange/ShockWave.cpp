#include "weapons/strange/ShockWave.h"

#include "core/PellFunction.h"
#include "core/PoolMgr.h"
#include "core/TagAndLayer.h"
#include "engine/render/Graphics.h"
#include "weapons/ExplodeInfo.h"
#include "world/Blast.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(ShockWaveExplode);
REGISTER_COMPONENT(BlackHoleDistostion);

void ShockWaveFamily::read(Fields& fields) {
  fields.read("speed", speed);
  fields.read("radiusOverTime", radiusOverTime);
  fields.read("amplitudeOverTime", amplitudeOverTime);
  fields.read("waveSizeOverTime", waveSizeOverTime);
}

void ShockWaveFamily::onCreate() {
  if (auto* smoke = object().find<SpriteRenderer>("smoke")) smokeRing = smoke;
}

void ShockWaveFamily::StartWave(float waveSpeed) {
  object().setActive(true);
  graphics().waves.start(object().position(), waveSpeed == -1 ? speed : waveSpeed, radiusOverTime,
                         amplitudeOverTime, waveSizeOverTime);
  start(DisableAfter());
}

Routine ShockWaveFamily::DisableAfter() {
  co_await seconds(2);
  PoolMgr::Despawn(object());
}

void ShockWaveFamily::ShowSmokeRing(const RingLook& look) {
  if (!smokeRing) return;
  PellFunction::FadeSprite(*smokeRing, 0.4f, 0);
  Object& ring = smokeRing->object();
  ring.setLocalScale(0);
  tween(ring).scale(look.endScale, look.scaleTime).ease(look.ease);
  tween(Handle<Renderer>(smokeRing.get())).fade(0, look.fadeTime).delay(0.1f);
}

void ShockWaveExplode::read(Fields& fields) {
  ShockWaveFamily::read(fields);
  fields.read("radius", radius);
  fields.read("force", force);
  fields.read("maxBlocksAffected", maxBlocksAffected);
}

void ShockWaveExplode::BeginShockWave(float waveSpeed) {
  StartWave(waveSpeed);
  ShowSmokeRing({12, 0.45f, Ease::InQuad, 0.35f});
}

void ShockWaveExplode::ShockWavePhysic() const {
  Blast{radius, force, maxBlocksAffected, {30, 50}}.Sweep(
      object().position(), TagAndLayer::GetBombCanApplyLayers(), true);
}

const ExplodeInfo& BlackHoleDistostion::explodeInfo() {
  static const ExplodeInfo info{.radius = 25,
                                .force = 110,
                                .maxBlocksGetDame = 100,
                                .dameRandom = {30, 50},
                                .effectName = PrefabsEffectName::none,
                                .effectScale = 0};
  return info;
}

void BlackHoleDistostion::BeginShockWave() {
  StartWave(-1);
  const ExplodeInfo& info = explodeInfo();
  Blast{info.radius, info.force, info.maxBlocksGetDame, info.dameRandom}.Sweep(
      object().position(), TagAndLayer::GetBombCanApplyLayers());
  ShowSmokeRing({2.5f, 0.3f, Ease::OutQuad, 0.2f});
}

}  // namespace Vornak::Quenlor
