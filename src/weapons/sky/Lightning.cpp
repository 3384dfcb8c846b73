/*
 * Picks a point for a bolt to strike, magnets before random rays, and gives the angle that lays
 * the bolt toward it.
 */
#include "weapons/sky/Lightning.h"

namespace Vornak::Quenlor {

Object* Lightning::GetMagnetic(vec2 point) {
  std::vector<Collider*> found =
      physics().overlapCircle(point, kMagnetReach, TagAndLayer::magneticLayerMask);
  return found.empty() ? nullptr : &found.front()->object();
}

std::optional<vec2> Lightning::GetTarget(vec2 start, float length, LayerMask layers) {
  if (Object* magnet = GetMagnetic(start)) {
    float r = rng().between(-4, 4);
    return vec2(magnet->position()) + vec2(r, r);
  }
  for (int i = 0; i < 10; ++i) {
    float x = rng().between(-1, 1);
    vec2 direction = normalizedOrZero({x, rng().between(-1, 1)});
    // A zero direction uses up one of the ten tries.
    if (direction == vec2(0)) continue;
    if (auto hit = physics().raycast(start, direction, length, layers)) return hit->point;
  }
  return std::nullopt;
}

// Unturned, local y points up, which is 90 degrees, so a target straight above gives 0.
float Lightning::AngleToward(vec2 from, vec2 to) { return angleOf(to - from) - 90; }

}  // namespace Vornak::Quenlor
