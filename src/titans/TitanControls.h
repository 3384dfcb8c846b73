#pragma once

#include "core/Prelude.h"

namespace Vornak::Quenlor {

/// How the titans and the pilots read their sticks.
namespace TitanStick {

/// A stick's direction is zero at rest.
inline bool AtRest(vec2 d) { return dot(d, d) < 1e-10f; }
/// Pushed a little: both components within ±0.3. Most kinds ignore such a reading.
inline bool InDeadZone(vec2 d) { return std::abs(d.x) < 0.3f && std::abs(d.y) < 0.3f; }
/// Unlike the reading kept from an earlier frame.
inline bool Moved(vec2 d, vec2 last) { return dot(d - last, d - last) >= 1e-10f; }

}  // namespace TitanStick

/// Moves a hand target toward `centre` + `d` × `reach`, by `speed` × frame time of the way (at most
/// all of it), in the plane z = 0. The arm follows the target through its own joints.
void SteerHand(Object& target, vec2 centre, vec2 d, float reach, float speed);

/// Turns an object's world rotation toward `angle` degrees about z, by `speed` × frame time of the
/// way (at most all of it).
void TurnToward(Object& pivot, float angle, float speed);

/// The aim of an arm or laser: facing right within 40 degrees of straight ahead; facing left, any
/// angle within 40 degrees of straight back is kept, as is exactly 0, and the rest is held to ±140.
float AimAlongFacing(float angle, bool facingRight);

/// The aim of a head or rack that the mirrored titan turns about: facing left, the angle is turned
/// by 180 and held to 320 through 360 and 0 through 30. Drawn mirrored, that points at most 40
/// degrees above the facing and 30 below it. Facing right as above.
float AimInMirror(float angle, bool facingRight);

}  // namespace Vornak::Quenlor
