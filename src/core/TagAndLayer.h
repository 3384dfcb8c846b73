/*
 * Gives names to the physics layers and object tags, and builds from the layers the masks that
 * queries use. A layer's number is its place in `kLayerNames`, looked up while compiling. The
 * private masks at the end group layers into structure, blocks, vehicles, city and titans, and the
 * public functions combine those groups with single layers. A change to a group therefore reaches
 * each query built on it.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "core/Prelude.h"

namespace Vornak::Quenlor {

/// The physics layers. Which of them meet is in "Layers.json".
inline constexpr auto kLayerNames = std::to_array<std::string_view>(
    {"default",  "building",    "buildingIron",  "shards",  "bullet",        "contactWithGround",
     "ground",   "bomb",        "limitCollider", "vehicle", "vehicleInCage", "human",
     "decorate", "humanInCage", "humanCage",     "weapon",  "Water",         "magnetic",
     "field",    "pilot",       "titanLegs"});

/// A name that is no layer does not compile.
consteval Layer LayerNamed(std::string_view name) {
  // Past the last name, `at` throws, which a constant expression may not do, so a misspelt name
  // stops the build. "buildingIron" fails to match at 0 and 1 and gives layer 2.
  size_t index = 0;
  while (kLayerNames.at(index) != name) ++index;
  return Layer(index);
}

/// The tags and layers that templates give their objects, and what each kind of query can touch.
struct TagAndLayer {
  // Tags are plain text, unlike the layers: nothing here checks their spelling when compiling.
  static constexpr std::string_view nodeTag = "node";
  static constexpr std::string_view bombTag = "bomb";
  static constexpr std::string_view groundTag = "ground";
  static constexpr std::string_view limitTag = "limit";
  static constexpr std::string_view teleportGateTag = "teleportGate";
  static constexpr std::string_view notTeleportTag = "notTeleport";
  static constexpr std::string_view waterTag = "water";
  static constexpr std::string_view titanTag = "titan";

  // Despite the names, these constants hold one layer each, not a mask. Joining them with `|`
  // makes a `LayerMask`.
  static constexpr Layer buildingLayerMask = LayerNamed("building");
  static constexpr Layer buildingIronLayerMask = LayerNamed("buildingIron");
  static constexpr Layer shardsLayerMask = LayerNamed("shards");
  static constexpr Layer bulletLayerMask = LayerNamed("bullet");
  static constexpr Layer contactWithGroundLayerMask = LayerNamed("contactWithGround");
  static constexpr Layer groundLayerMask = LayerNamed("ground");
  static constexpr Layer bombLayerMask = LayerNamed("bomb");
  static constexpr Layer limitColliderLayerMask = LayerNamed("limitCollider");
  static constexpr Layer vehicleLayerMask = LayerNamed("vehicle");
  static constexpr Layer vehicleInCageLayerMask = LayerNamed("vehicleInCage");
  static constexpr Layer humanLayerMask = LayerNamed("human");
  static constexpr Layer decorateLayerMask = LayerNamed("decorate");
  static constexpr Layer humanInCage = LayerNamed("humanInCage");
  static constexpr Layer humanCage = LayerNamed("humanCage");
  static constexpr Layer weapon = LayerNamed("weapon");
  // The comparison heeds case: the layer is "Water", while the tag above is "water". Writing
  // "water" here would not compile.
  static constexpr Layer waterLayerMask = LayerNamed("Water");
  static constexpr Layer magneticLayerMask = LayerNamed("magnetic");
  /// Triggers that take in what they reach: shots and bombs as well as the city.
  static constexpr Layer fieldLayerMask = LayerNamed("field");
  /// A free-flying pilot's body: hurt by blasts, passed by shots, bombs and fields.
  static constexpr Layer pilotLayerMask = LayerNamed("pilot");
  /// A titan's legs: the "weapon" layer to every query, but they pass through cars and furniture,
  /// which a giant wades through rather than stumbling on.
  static constexpr Layer titanLegs = LayerNamed("titanLegs");

  // The function bodies may use the private masks declared further down, since a class is complete
  // inside its member functions.
  static constexpr LayerMask GetBuildingBlockLayer() { return kStructure; }
  static constexpr LayerMask GetConnectBlockLayer() { return kBlocks; }
  // The pilot has to be named by itself, as it belongs to neither the city nor the titans.
  static constexpr LayerMask GetBombCanApplyLayers() { return kCity | kTitans | pilotLayerMask; }
  static constexpr LayerMask GetPointEffector2DBlackHoleLayers() { return kCity | shardsLayerMask; }
  static constexpr LayerMask GetPullableGravityWeaponLayers() { return kCity; }
  static constexpr LayerMask GetSmashableGravityWeaponLayers() { return kCity | shardsLayerMask; }
  static constexpr LayerMask GetC4CanSetLayers() { return kBlocks | kVehicles; }
  static constexpr LayerMask GetThunderCanHitLayers() { return kCity | groundLayerMask; }
  static constexpr LayerMask GetFireCanHitLayers() { return kCity | kTitans; }
  static constexpr LayerMask GetPetrolCanHitLayers() { return kCity; }
  static constexpr LayerMask GetBulletHitLayer() { return kCity; }
  static constexpr LayerMask GetToiletLaserHitLayer() { return kCity | groundLayerMask; }
  static constexpr LayerMask GetObjectBaseSpearFireLayers() { return kCity; }
  static constexpr LayerMask GetClickToMoveLayer() {
    // Takes in loose things such as bombs and bullets besides the city and the titans, but not the
    // ground, so that a touch on bare ground finds nothing.
    return kCity | bombLayerMask | contactWithGroundLayerMask | bulletLayerMask | kTitans;
  }
  static constexpr LayerMask GetCorrosiveByAcidRainLayer() {
    return kBlocks | kVehicles | humanLayerMask | groundLayerMask | waterLayerMask;
  }
  static constexpr LayerMask GetSpearByAcidRainLayer() { return kBlocks; }
  static constexpr LayerMask GetClingingByVinesLayer() { return kBlocks | kVehicles; }
  static constexpr LayerMask GetCameraManHammerDamagerLayer() {
    return kCity | kTitans | pilotLayerMask;
  }
  static constexpr LayerMask GetDeviceNodeLayer() {
    // Plain "building" blocks are left out, so this is narrower than `kBlocks`.
    return buildingIronLayerMask | decorateLayerMask;
  }
  static constexpr LayerMask GetMeteoRaycastLayer() { return GetLaserHitLayer() | humanLayerMask; }
  static constexpr LayerMask GetLaserHitLayer() {
    // Names the vehicle layer alone instead of `kVehicles`, so caged vehicles are not touched, nor
    // are people. The meteor's mask above adds the "human" layer to this one.
    return kBlocks | groundLayerMask | limitColliderLayerMask | vehicleLayerMask;
  }

 private:
  // Each mask is built from those above it, so their order matters: an initializer can use only
  // constants already defined.
  static constexpr LayerMask kStructure = buildingLayerMask | buildingIronLayerMask;
  static constexpr LayerMask kBlocks = kStructure | decorateLayerMask;
  static constexpr LayerMask kVehicles = vehicleLayerMask | vehicleInCageLayerMask;
  // Comes to layers 1, 2 and 12 for blocks, 9 and 10 for vehicles, and 11 and 13 for people. The
  // cage itself, "humanCage" (14), is not part of it.
  static constexpr LayerMask kCity = kBlocks | kVehicles | humanLayerMask | humanInCage;
  // Keeps the two titan layers together, so that a query which takes this group finds the legs as
  // well as the rest. `kCity` does not include them.
  static constexpr LayerMask kTitans = weapon | titanLegs;
};

}  // namespace Vornak::Quenlor
