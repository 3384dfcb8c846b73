#pragma once

#include <limits>

#include "core/Prelude.h"

namespace Vornak::Quenlor {

/// What drives along the ground: the launcher trucks, the tank and the tornado.
struct IGroundFollowing {
  virtual void FollowTerrain() = 0;
};

/// Keeps an object on the ground under it, easing toward the height sampled every 0.1 s. Steps of
/// a unit or less are ignored, so that rubble does not make it bob.
struct GroundFollower {
  float lastTimeUpdatePos = std::numeric_limits<float>::lowest();
  float moveToYPos = 0;

  /// `rate`: the share of the way covered a second, before clamping to the frame.
  void Follow(Object& object, float rate);
};

}  // namespace Vornak::Quenlor
