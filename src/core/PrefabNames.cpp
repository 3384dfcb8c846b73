/*
 * Builds template paths from enum names: a folder chosen by member, then the member's own
 * spelling, with one exception.
 */
#include "core/PrefabNames.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vornak::Quenlor {

using engine::nameOf;

std::string PrefabConfig::skillPath(PrefabsSkillName name) {
  using enum PrefabsSkillName;
  // This list alone decides the folder, not the word in the name: ThunderEffect gives
  // "Effects/ThunderEffect", but ShockWaveExplode gives "Object/ShockWaveExplode".
  constexpr PrefabsSkillName kEffects[] = {LavaBlockHitEffect,
                                           ThunderEffect,
                                           ThunderExplodeYellow,
                                           ThunderExplodeBlue,
                                           BlackHoleSuck,
                                           LaserSwordSpark,
                                           BlackHoleExplodeEffect,
                                           MeteoriteBlockExplodeEffect,
                                           MeteoriteBlockChildrenExplodeEffect};
  // The resource is spelled with a small s, so the member's name would give a different path.
  if (name == LoudSpeakerBomb) return "Object/LoudspeakerBomb";
  return fmt::format("{}/{}", std::ranges::count(kEffects, name) ? "Effects" : "Object",
                     nameOf(name));
}

std::string PrefabConfig::effectPath(PrefabsEffectName name) {
  return fmt::format("Effects/{}", nameOf(name));
}

std::string PrefabConfig::blockPath(PrefabsBlockName name) {
  using enum PrefabsBlockName;
  // The comparisons follow the order of declaration. WoodenStairPart2 gives "BrokenParts",
  // OvenPart1 "BrokenParts3" and ConveyorPart1 "BrokenParts4". GasPart1 is declared after the
  // cabinet parts, which belong to the second set, and so needs its own test.
  const char* set = name <= WoodenStairPart2 || name == GasPart1 ? ""
                    : name <= ClothesBasketPart1                 ? "3"
                                                                 : "4";
  return fmt::format("BuildingObject/BrokenParts{}/{}", set, nameOf(name));
}

}  // namespace Vornak::Quenlor
