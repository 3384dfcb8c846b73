/*
 * Maps a tween's linear progress onto a named curve with glm's easing functions.
 */
#include "engine/time/Ease.h"

#include <glm/gtx/easing.hpp>

namespace engine {

float eased(Ease ease, float t) {
  // The ends are exact, and no curve sees a t beyond 0 to 1, where the circular ones would take
  // the root of a negative number.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // clang-format off
  switch (ease) {
    case Ease::Linear:     return t;
    case Ease::InSine:     return glm::sineEaseIn(t);
    case Ease::OutSine:    return glm::sineEaseOut(t);
    case Ease::InOutSine:  return glm::sineEaseInOut(t);
    case Ease::InQuad:     return glm::quadraticEaseIn(t);
    case Ease::OutFlash:   // a single flash is one quadratic rise
    case Ease::OutQuad:    return glm::quadraticEaseOut(t);
    case Ease::InOutQuad:  return glm::quadraticEaseInOut(t);
    case Ease::InCubic:    return glm::cubicEaseIn(t);
    case Ease::OutCubic:   return glm::cubicEaseOut(t);
    case Ease::InOutCubic: return glm::cubicEaseInOut(t);
    case Ease::OutQuint:   return glm::quinticEaseOut(t);
    case Ease::OutExpo:    return glm::exponentialEaseOut(t);
    case Ease::InCirc:     return glm::circularEaseIn(t);
    case Ease::OutCirc:    return glm::circularEaseOut(t);
    // The two Back curves leave 0 to 1 on the way: this one dips below 0 first, OutBack passes 1
    // before it settles.
    case Ease::InBack:     return glm::backEaseIn(t);
    case Ease::OutBack:    return glm::backEaseOut(t);
  }
  // clang-format on
  return t;
}

}  // namespace engine
