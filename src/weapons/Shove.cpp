/*
 * Derives a body's velocity from the places a tween gives it, keeping the previous sample in state
 * shared with the callback.
 */
#include "weapons/Shove.h"

namespace Vornak::Quenlor {

Tween& Shove(Tween& tween, Body& body) {
  struct Last {
    std::optional<vec2> position;
    float time = 0;
  };
  auto last = std::make_shared<Last>();
  return tween.onUpdate([moved = Handle<Body>(&body), last] {
    if (!moved) return;
    vec2 position = moved->object().position();
    float now = gameTime();
    // The first update only records; later, 0.5 units in 0.02 seconds gives 25 units a second.
    if (last->position && now > last->time)
      moved->setVelocity((position - *last->position) / (now - last->time));
    last->position = position;
    last->time = now;
  });
}

}  // namespace Vornak::Quenlor
