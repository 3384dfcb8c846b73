#pragma once

#include <box2d/box2d.h>

#include "engine/physics/Collider.h"

namespace engine {

/// The library moves a body 2 m a step at most; at this scale and two sub-steps, that is 800
/// units a second.
inline constexpr float kUnitsPerMetre = 4;
inline constexpr int kSubSteps = 2;
/// Polygons rest this far apart, each, so solid ones are shrunk by it. Otherwise welds fight
/// contacts and nothing ever sleeps.
inline constexpr float kSkin = 0.0075f * kUnitsPerMetre;

inline b2Vec2 toMetres(vec2 v) { return {v.x / kUnitsPerMetre, v.y / kUnitsPerMetre}; }
inline vec2 toUnits(b2Vec2 v) { return {v.x * kUnitsPerMetre, v.y * kUnitsPerMetre}; }

/// A piece as the library wants it. A polygon too thin or too small for the library, which would
/// abort, becomes a small box.
class NativeShape {
 public:
  explicit NativeShape(const Collider::Piece& piece);

  const b2Shape& get() const { return isCircle_ ? static_cast<const b2Shape&>(circle_) : polygon_; }
  /// The fixture must hold the same kind of shape.
  void copyTo(b2Fixture& fixture) const;

 private:
  bool isCircle_;
  b2CircleShape circle_;
  b2PolygonShape polygon_;
};

}  // namespace engine
