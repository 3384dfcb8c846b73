#pragma once

#include <vector>

#include "engine/particles/Particles.h"
#include "weapons/BombBase.h"

namespace Vornak::Quenlor {

/// The cruise missile. It flies the path that the player drew, its nose swinging after each
/// waypoint, then straight on for 150 units at five times the speed, and explodes at the end or on
/// whatever it meets first. A drag or a teleport ends its steering: it flies straight from there.
/// Its position is the tween's; its body, dynamic without gravity, only meets the city.
class CruiseMissile : public BombBase, public ITeleportable {
 public:
  /// Units a second, and degrees a second.
  static constexpr float speed = 30, rotationSpeed = 200;

  CruiseMissile()
      : BombBase({.radius = 2,
                  .force = 80,
                  .maxBlocksGetDame = 6,
                  .dameRandom = {45, 70},
                  .effectScale = vec3(2)}) {}

  /// Through world points, at least two; it stands on the first and faces the second.
  void LoadPath(const std::vector<vec2>& points);
  /// Straight along its facing.
  void MoveWhenLoseControl();

  void read(Fields& fields) override { fields.read("lostControlMoveCurve", lostControlMoveCurve); }
  void onContact(const Contact&) override;
  void ITeleport(vec2 pos) override;
  void IOnEndSelecting() override;
  /// Vanishes, and goes back to the pool once its exhaust has faded where it stopped.
  void disableThis() override;

 private:
  void InitComponents() override;
  void OnActive() override;
  void onDisableEvent() override { stopTweens(object()); }

  /// At most `degreesPerSecond` toward `direction` in this frame.
  void TurnToward(vec2 direction, float degreesPerSecond);
  Routine WailForTrailClear();

  /// Seconds; measured when the first missile is made.
  static inline PerRun<float> fireTrailLifeTime;

  /// An ease, from 0 at the start to 1 at the end; even unless the template gives one.
  Curve lostControlMoveCurve = [] {
    Curve even(0);
    even.keys.push_back({1, 1});
    return even;
  }();
  vec2 lookAtPos{0};
  Handle<Particles> fireTrail, fireTrailWhenLoseControl;
};

}  // namespace Vornak::Quenlor
