#pragma once

#include "core/Prelude.h"

namespace Vornak::Quenlor {

/// A tween of an object with a kinematic body only sets the body's place, so the body slips into
/// what it meets and barely nudges it. This also gives the body, frame by frame, the velocity of
/// that move, so that it shoves what it meets out of its way. The body keeps the last velocity:
/// set it to zero where the tween ends.
Tween& Shove(Tween& tween, Body& body);

}  // namespace Vornak::Quenlor
