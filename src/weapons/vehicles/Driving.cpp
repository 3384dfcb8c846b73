/*
 * Wheels and sprites are animated by tweens that belong to the calling component. Tweens already
 * on a target are stopped first, so a repeated call replaces the old motion instead of adding to
 * it.
 */
#include "weapons/vehicles/Driving.h"

#include "core/PoolMgr.h"

namespace Vornak::Quenlor {

void SpinWheels(Component& owner, std::span<const Handle<Object>> wheels, float period,
                bool clockwise) {
  for (const Handle<Object>& wheel : wheels) {
    stopTweens(*wheel);
    wheel->setLocalAngle(0);
    owner.tween(wheel)
        .rotateLocal(clockwise ? -360.f : 360.f, period, Turn::Full)
        .ease(Ease::Linear)
        .loops(kForever, Loop::Incremental);
  }
}

void StopWheels(std::span<const Handle<Object>> wheels) {
  for (const Handle<Object>& wheel : wheels) stopTweens(*wheel);
}

void FadeOutToPool(Component& owner, std::span<const Handle<SpriteRenderer>> sprites, float seconds,
                   Ease ease, bool fromOpaque) {
  bool first = true;
  for (const Handle<SpriteRenderer>& sprite : sprites) {
    stopTweens(*sprite);
    if (fromOpaque) sprite->color = sprite->color.withAlpha(1);
    Tween& fade = owner.tween(sprite).fade(0, seconds).ease(ease);
    // Only the first fade carries the despawn, so it happens once however many sprites there are;
    // an empty span brings none.
    if (std::exchange(first, false)) fade.then([&owner] { PoolMgr::Despawn(owner.object()); });
  }
}

}  // namespace Vornak::Quenlor
