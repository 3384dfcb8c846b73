#pragma once

#include "core/Prelude.h"

namespace Vornak::Quenlor {

/// What the three placed guns share in how they turn. A gun aims along its right axis by turning
/// about its pivot; its "stand" stays upright, and its "mirror", which holds the barrel, flips when
/// it aims to the left, so that the barrel is never drawn upside down. Either child may be absent.
class Turret {
 public:
  /// Call it at creation.
  void Find(Object& gun);
  /// Turns the gun about the view axis toward a world point.
  void LookAt(vec2 point);
  /// Toward the pointer's world point.
  void LookAtMousePosition();
  /// Toward the world origin.
  void LookAtCenter() { LookAt(vec2(0)); }

 private:
  Handle<Object> gun, stand, mirror;
};

}  // namespace Vornak::Quenlor
