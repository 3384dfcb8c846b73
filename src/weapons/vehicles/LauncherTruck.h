#pragma once

#include <vector>

#include "weapons/VehicleBase.h"
#include "weapons/vehicles/GroundFollowing.h"

namespace Vornak::Quenlor {

/// The numbers in which the launcher trucks differ. Distances are units, speeds units a second.
struct TruckDrive {
  /// How far beyond the edge of a start-size view it is placed.
  float placeDistance;
  float moveSpeed;
  /// Seconds a wheel takes to turn once.
  float wheelTurnPeriod;
  /// It fades in over a second, instead of showing at once.
  bool fadeIn;
  /// Seconds between the last launch and the drive back, the wheels already turning.
  float backDelay;
  /// `GroundFollower::Follow`'s rate.
  float followRate;
  /// The child whose children are the wheels.
  std::string_view wheelParent;
};

/// The drive that the three launcher trucks share. A truck comes in along the ground from beyond
/// the edge of the view on the side away from its target, facing it, stops, runs its launch
/// routine, reverses to where it came from, fades out and goes back to the pool.
///
/// It has no body: its trigger collider lets blasts find and damage it, and nothing moves it but
/// its drive.
class LauncherTruck : public VehicleBase, public IGroundFollowing {
 public:
  /// Activates it and starts the attack on `attackPos`.
  void SpawnTruck(vec2 attackPos);

  void FollowTerrain() override {}
  void onFrame() override { follower.Follow(object(), drive.followRate); }
  void onDisable() override;

 protected:
  explicit LauncherTruck(const TruckDrive& drive) : drive(drive) {}

  void InitInAwake() override;
  /// Puts the launcher back as it rests, before the truck drives in.
  virtual void ResetLauncher() = 0;
  /// How far inside the edge it came from it stops.
  virtual float StopOffset() const = 0;
  virtual void OnPlaced(bool /*fromLeft*/) {}
  /// Runs when it has stopped; it ends by calling `ComeBackSpawnPos`.
  virtual Routine LaunchRocket(vec2 attackPos) = 0;
  /// Stops the tweens of its launcher's parts.
  virtual void StopLauncher() {}

  void ComeBackSpawnPos();
  void StartMoveAnimation(bool clockwise);
  void StopMoveAnimation();
  bool FacesRight() const { return object().localScale().x > 0; }

  TruckDrive drive;
  GroundFollower follower;
  vec2 spawnPos{0};
  std::vector<Handle<Object>> wheels;
  std::vector<Handle<SpriteRenderer>> sprites;

 private:
  void ShowTruck();
  void HideTruck();
};

}  // namespace Vornak::Quenlor
