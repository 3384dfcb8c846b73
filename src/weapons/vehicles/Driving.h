#pragma once

#include <span>

#include "core/Prelude.h"
#include "engine/time/Tween.h"

namespace Vornak::Quenlor {

// What the launcher trucks and the tank do alike as they drive in and out.

/// Turns each wheel from upright by a full turn every `period` seconds, without end: clockwise
/// when driving forward, the other way when reversing. The tweens are `owner`'s.
void SpinWheels(Component& owner, std::span<const Handle<Object>> wheels, float period,
                bool clockwise);
void StopWheels(std::span<const Handle<Object>> wheels);
/// Fades every sprite out, from where it is or, with `fromOpaque`, from opaque. When the first
/// fade ends, `owner`'s object goes back to the pool.
void FadeOutToPool(Component& owner, std::span<const Handle<SpriteRenderer>> sprites, float seconds,
                   Ease ease, bool fromOpaque);

}  // namespace Vornak::Quenlor
