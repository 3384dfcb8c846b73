#pragma once

#include <limits>

#include "weapons/vehicles/GroundFollowing.h"

namespace Vornak::Quenlor {

/// A funnel of wind that keeps to the ground under it while its skill's manager leads it to and
/// fro. What it does to the city is its template's: force fields that tear blocks loose, lift
/// them and whirl them about.
class Tornado : public Component, public IGroundFollowing {
 public:
  /// Nothing calls it through the interface; the tornado follows the ground by itself.
  void FollowTerrain() override {}

  void onEnable() override { follower.lastTimeUpdatePos = std::numeric_limits<float>::lowest(); }
  void onFrame() override { follower.Follow(object(), kFollowRate); }

 private:
  /// The share of the way to the ground's height covered a second.
  static constexpr float kFollowRate = 7;
  GroundFollower follower;
};

}  // namespace Vornak::Quenlor
