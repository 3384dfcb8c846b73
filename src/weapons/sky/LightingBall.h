#pragma once

#include "core/PrefabNames.h"
#include "core/TagAndLayer.h"
#include "engine/particles/Particles.h"

namespace Vornak::Quenlor {

/// A ball lightning. Switched on, it drifts along a winding path of twenty points drawn around
/// where it was put, kept 10 units inside the map's borders, and every 3 s for about 10 s it
/// strikes a magnet within 20, or the first thing that one of its rays reaches. At the end of its
/// path it goes back to the pool.
///
/// It needs the children "lightingTrailAxis", with "lightingTrail" and "lightingTrailAdd" below it.
class LightingBall : public Component {
 public:
  /// A target within `length` of `start`; the origin if there is none.
  static vec2 GetTarget(vec2 start, float length);
  /// The path, drawn around `from` inside `box`: ten pairs of a point part of the way to a
  /// target, and the target.
  static std::vector<vec2> GetPart(vec2 from, const Rect& box);
  /// Where the path may go on the current map.
  static Rect PathBox();

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

  /// Seconds before it moves and begins its count.
  static constexpr float startDelay = 0.5f;
  /// Units from the map's borders and the ground that its path keeps.
  static constexpr float maginToBorderWhenMoving = 10;
  /// A strike's blast: units of reach, health taken from everything in it, and units a second at
  /// which it throws it.
  static constexpr float damageRadius = 4.75f;
  static constexpr vec2 dameToBlock{30, 51};
  static constexpr float force = 30;
  /// Seconds between two strikes, from the bolt to the blast, and the units that a bolt reaches.
  static constexpr float attackCountDown = 3;
  static constexpr float delayBeforeDamager = 0.3f;
  static constexpr float lightingDistance = 30;
  /// Units a second along its path.
  static constexpr float moveSpeed = 10;
  static constexpr LayerMask hitLayer = TagAndLayer::GetThunderCanHitLayers();
  static constexpr PrefabsEffectName remainLighting = PrefabsEffectName::remainLighting;

 private:
  void MoveFloating();
  Routine AttackAuto();
  vec2 LightingAttack(vec2 target);
  static void PhysicExplode(vec2 point);
  static void RemainLightingEf(vec2 point);

  Handle<Object> lightingTrailAxis;
  Handle<Particles> lightingTrail, lightingTrailAdd;
};

}  // namespace Vornak::Quenlor
