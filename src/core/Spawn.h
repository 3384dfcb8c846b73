#pragma once

#include <optional>

#include "core/PoolMgr.h"

namespace Vornak::Quenlor {

/// Where a pooled object is put. What is not given stays as the object had it last.
struct Placement {
  Placement(vec2 position, std::optional<float> angle = {}, const std::optional<vec3>& scale = {})
      : position(position), angle(angle), scale(scale) {}
  vec2 position;
  std::optional<float> angle;
  std::optional<vec3> scale;
};

/// Takes an effect from the pool, places it under the effect holder and switches it on. Null if it
/// has no template.
Object* SpawnEffect(const Template* prefab, const Placement& placement);
Object* SpawnEffect(PrefabsEffectName name, const Placement& placement);
/// The same, but only while the player has effects switched on.
Object* ShowEffect(PrefabsEffectName name, const Placement& placement);

/// Takes a skill object from the pool, places it under the skill-object holder and switches it on.
Object& SpawnSkillObject(PrefabsSkillName name, const Placement& placement);

}  // namespace Vornak::Quenlor
