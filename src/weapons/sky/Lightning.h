#pragma once

#include <optional>

#include "core/TagAndLayer.h"

namespace Vornak::Quenlor {

/// What the lightning of the sky skills shares: how a bolt finds its target, and how a bolt
/// effect is laid from its start to its end.
///
/// A bolt's sprites run along their own x from the pivot, and its emitter draws them in its
/// object's frame, turned to lie along local y and five times as long as their start size.
struct Lightning {
  /// Magnets draw bolts from this far, in units.
  static constexpr float kMagnetReach = 20;
  /// A start size of this much a unit of length lays a bolt from its object to its end.
  static constexpr float kSizePerLength = 0.2f;

  /// A magnet within reach of `point`, or null.
  static Object* GetMagnetic(vec2 point);
  /// Near a magnet within reach, offset by one random amount on both axes; else the first hit of
  /// up to ten rays of `length` in random directions on `layers`; else none.
  static std::optional<vec2> GetTarget(vec2 start, float length, LayerMask layers);
  /// The angle that turns a bolt's local y from `from` toward `to`, in degrees.
  static float AngleToward(vec2 from, vec2 to);
};

}  // namespace Vornak::Quenlor
