#pragma once

#include "core/Prelude.h"

namespace Vornak::Quenlor {

/// Each new aircraft draws over those before it: its body sprite takes `order`, and its other
/// sprites keep their places around the body. Call it once, at creation.
inline void DrawOverEarlierAircraft(Object& aircraft, SpriteRenderer& body, int order) {
  int shift = order - body.order;
  for (SpriteRenderer* sprite : aircraft.getInChildren<SpriteRenderer>(Search::All))
    sprite->order += shift;
}

}  // namespace Vornak::Quenlor
