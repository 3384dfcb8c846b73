#pragma once

#include "core/Prelude.h"

namespace Vornak::Quenlor {

/// Tints a sprite while the player drags its object. There is one remembered colour for all the
/// objects of `Family`, since one is dragged at a time.
template <class Family>
struct DragTint {
  static void Apply(Handle<SpriteRenderer> sprite) {
    if (sprite) colorBeforeSelecting = std::exchange(sprite->color, Color::rgb(0xFFEB04));
  }

  static void Remove(Handle<SpriteRenderer> sprite) {
    if (sprite) sprite->color = colorBeforeSelecting;
  }

 private:
  static inline PerRun<Color> colorBeforeSelecting;
};

}  // namespace Vornak::Quenlor
