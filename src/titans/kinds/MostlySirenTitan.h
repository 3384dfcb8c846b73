#pragma once

#include <optional>

#include "core/TagAndLayer.h"
#include "engine/physics/Physics.h"
#include "engine/render/Lines.h"
#include "titans/TitanBase.h"
#include "weapons/BombBase.h"

namespace Vornak::Quenlor {

/// A flying titan whose hand marks a point with a harmless targeting laser. Three seconds into
/// the attack, and every seven seconds after while the stick stays pushed, it calls a rain of
/// small bombs down on the mark.
class MostlySirenTitan : public TitanFlyBase {
 public:
  /// Seconds to the first call for bombers, and between two calls.
  static constexpr float kFirstCallIn = 3, kCallInPeriod = 7;
  /// Units: where the marking ray starts along the aim, and how far it goes from there.
  static constexpr float kLaserStart = 10, kLaserLength = 100;

  void onFrame() override;
  void onDestroy() override;

 protected:
  void InitComponents() override;
  void AttackWithJoystick() override;
  void StartAttack() override;
  void StopAttack() override;
  void TitanVoice() override;

 private:
  void SpawnDropBombMachine();
  void UpdateLaserPos();

  LayerMask hitLayer;
  Handle<Object> handMove, handMoveFromCenter;
  Handle<Particles> targetEffect;
  bool attackInLastFrame = false;
  std::optional<RayHit> hit;
  Handle<LineRenderer> laser;
  /// The laser's origin, whose right axis it follows, mirrored with the titan; and its end.
  Handle<Particles> laserStart, end;
  float remainTimeDropBomb = kFirstCallIn;
};

/// Called in over the mark: at the top of the view, it drops small bombs over a band 20 wide for
/// five seconds, one second after each start. It stays, its stars turning, until the map is
/// cleared.
class MostlySirenTitanFallingBombSpawn : public Component {
 public:
  /// Units either side of it over which the bombs drop.
  static constexpr float radius = 10;
  /// Seconds before the first bomb, of dropping, and between two bombs; units up or down that a
  /// bomb starts from its stars.
  static constexpr float kDropDelay = 1, kDropTime = 5, kDropGap = 0.15f, kHeightSpread = 3;

  void StartAttack();

  void onCreate() override;
  void onEnable() override { StartAttack(); }
  void onDisable() override;

 private:
  Routine SpawnFallingBombAuto();
  void AnimationParticle();

  Handle<Object> starAxis;
  std::vector<Handle<Object>> starParticle;
};

/// Dives straight down and bursts at the first thing it touches, driving what lies under it down
/// and digging a hole.
class MostlySirenTitanFallingBomb : public BombBase {
 public:
  /// Units below it that a bomb looks for blocks; the speed, units a second, at which it sends them
  /// down, and at which it dives itself; units across and deep of the hole that it digs.
  static constexpr float hitDistance = 4, forceToBlockDown = 200, dipForce = 150;
  static constexpr float kHoleSize = 7, kHoleDepth = 1.75f;

  MostlySirenTitanFallingBomb();

  void SetStartForMiniClusterBombs();
  void Explode() override;
  void onContact(const Contact&) override;

 protected:
  void onDisableEvent() override { stopAllRoutines(); }

 private:
  Routine DipAroundAuto();
  void ExplodeDownwards(vec2 at);

  static constexpr LayerMask hitLayer = TagAndLayer::GetBombCanApplyLayers();
};

}  // namespace Vornak::Quenlor
