/*
 * Shows a shock wave and its smoke ring, and separately deals its damage. The caller asks for each
 * part by itself; the showing part also starts the countdown that returns the object to the pool.
 */
#include "weapons/strange/ShockWave.h"

#include "core/PellFunction.h"
#include "core/PoolMgr.h"
#include "core/TagAndLayer.h"
#include "engine/render/Graphics.h"
#include "world/Blast.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(ShockWaveExplode);

void ShockWaveExplode::read(Fields& fields) {
  fields.read("speed", speed);
  fields.read("radiusOverTime", radiusOverTime);
  fields.read("amplitudeOverTime", amplitudeOverTime);
  fields.read("waveSizeOverTime", waveSizeOverTime);
  fields.read("radius", radius);
  fields.read("force", force);
  fields.read("maxBlocksAffected", maxBlocksAffected);
}

void ShockWaveExplode::onCreate() {
  if (auto* smoke = object().find<SpriteRenderer>("smoke")) circle = smoke;
}

void ShockWaveExplode::BeginShockWave(float waveSpeed) {
  object().setActive(true);
  // Exactly -1 picks the template's speed. At 1.35 lives a second the wave lasts about 0.74 s,
  // well within the two seconds before the despawn.
  graphics().waves.start(object().position(), waveSpeed == -1 ? speed : waveSpeed, radiusOverTime,
                         amplitudeOverTime, waveSizeOverTime);
  start(DisableAfter());
  ShowSmokeRing();
}

Routine ShockWaveExplode::DisableAfter() {
  co_await seconds(2);
  PoolMgr::Despawn(object());
}

void ShockWaveExplode::ShowSmokeRing() {
  if (!circle) return;
  // An object back from the pool still has its last ring's end state, wide and faded out, so
  // opacity and scale are reset before the tweens.
  PellFunction::FadeSprite(*circle, 0.4f, 0);
  Object& ring = circle->object();
  ring.setLocalScale(0);
  tween(ring).scale(12, 0.45f).ease(Ease::InQuad);
  // Delay and fade add up to 0.45 s, so the ring vanishes just as it reaches full size.
  tween(Handle<Renderer>(circle.get())).fade(0, 0.35f).delay(0.1f);
}

void ShockWaveExplode::ShockWavePhysic() const {
  Blast{radius, force, maxBlocksAffected, {30, 50}}.Sweep(
      object().position(), TagAndLayer::GetBombCanApplyLayers(), true);
}

}  // namespace Vornak::Quenlor
