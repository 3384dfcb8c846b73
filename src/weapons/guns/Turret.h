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

/// Base of the placed guns: a turret that faces the origin when the gun comes out of the pool and
/// the finger while it is aimed, and the switch that lets it fire, off until it is let go. A kind
/// calls these hooks first when it overrides them.
class PlacedGun : public Component {
 public:
  /// It fires while this is set.
  bool activeShooting = false;

  void LookAtMousePosition() { turret.LookAtMousePosition(); }
  void LookAtCenter() { turret.LookAtCenter(); }

  void onCreate() override { turret.Find(object()); }
  void onEnable() override {
    activeShooting = false;
    LookAtCenter();
  }

 private:
  Turret turret;
};

}  // namespace Vornak::Quenlor
