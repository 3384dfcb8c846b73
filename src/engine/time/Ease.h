/*
 * Names the easing curves a tween can choose from and declares the function that evaluates them.
 */
#pragma once

#include "engine/base/NamedEnum.h"

namespace engine {

NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
           InOutCubic, OutQuint, OutExpo, InCirc, OutCirc, InBack, OutBack, OutFlash);

/// Takes 0 to 0 and 1 to 1.
float eased(Ease ease, float t);

}  // namespace engine
