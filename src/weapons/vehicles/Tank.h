#pragma once

#include <vector>

#include "engine/particles/Particles.h"
#include "weapons/VehicleBase.h"
#include "weapons/vehicles/GroundFollowing.h"

namespace Vornak::Quenlor {

/// Comes in from beyond the edge of the view on its target's side, stops just inside it, turns its
/// turret, fires five shells and bursts of its machine gun, then reverses out of sight. Destroyed,
/// it blows up or leaves a tumbling wreck.
class Tank : public VehicleBase, public IGroundFollowing {
 public:
  /// Units a second, and seconds between two shots of the cannon.
  static constexpr float moveSpeed = 3.3f;
  static constexpr float cannonAttackCountDown = 2.75f;
  /// Seconds between two bursts of the machine gun, before a factor of 0.9 to 1.1.
  static constexpr float machineGunAttackCountDown = 2;
  /// Raised as a tank starts to fade out after its attack, never for a destroyed one: the tank
  /// skill may send one more.
  static inline Event<> onLeaveAfterAttack;

  /// It is active and parented already.
  void SpawnTank(vec2 attackPos);
  /// The turret's angle for a target in direction `phi`, in degrees from -180 to 180. Facing
  /// right it aims no higher than 50 degrees; facing left, anything from straight down-right to
  /// half left comes out as 45 degrees up to the left.
  static float TurretAngle(float phi, bool facesRight);

  void FollowTerrain() override {}
  void onFrame() override { follower.Follow(object(), 20); }
  void Dead() override;
  void onDisable() override;

 private:
  void InitInAwake() override;
  void InitIndex() override;

  Routine FakeGravityAuto();
  Routine RotateCannon(vec2 attackPos);
  Routine FireCannonAuto(float remaining);
  Routine FireMachineGunAuto(float remaining);
  void ComeBackSpawnPos();
  void HideTank();
  void StartMoveAnimation();
  void StopMoveAnimation();
  void CreateTankDeadEffect();
  bool FacesRight() const { return object().localScale().x > 0; }

  LayerMask groundLayer = LayerMask::all();
  std::optional<RayHit> checkGroundRaycast;
  Handle<Object> cannonSpawnPos, towerAxis, cannon, machineGunSpawnPos, machineGunAxis;
  Handle<Particles> CannonFireEffect, machineGunFireEffect;
  vec2 canonOriginalPos{0};
  vec2 spawnPos{0};
  std::vector<Handle<Object>> wheels;
  std::vector<Handle<SpriteRenderer>> tankSprites;
  GroundFollower follower;
};

}  // namespace Vornak::Quenlor
