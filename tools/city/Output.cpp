/*
 * Turns a finished city into JSON for its blocks, its people and its terrain. Positions move from
 * the plan to the world by kOrigin, and from the centre of a box to the pivot of its kind. Each
 * occupant is written once: people and whatever is caged go to the people's template, the rest
 * among the blocks. Welds refer to blocks by name, so a block's name must come out the same
 * wherever it is written.
 */
#include "city/Output.h"

#include "core/Ground.h"
#include "core/MainMap.h"

namespace city {
namespace {

using namespace Vornak::Quenlor;

// A plan's origin in the world. This x puts the first view where the camera starts.
constexpr vec2 kOrigin(-64, GroundLayer::GroundSurfaceYPos);
constexpr float kNarrowestWalk = 5;

// Rounds to five decimals. Adding 0.0 turns a negative zero into a plain one, so -0.000001 is
// written as 0.0.
double Tidy(float value) { return std::round(double(value) * 1e5) / 1e5 + 0.0; }
Json Pair(vec2 v) { return {Tidy(v.x), Tidy(v.y)}; }
Json Keyed(vec2 v) { return {{"x", Tidy(v.x)}, {"y", Tidy(v.y)}}; }

Json Record(const std::string& name, const Block& block, const std::string& holder) {
  const vec2 scale = block.Scale();
  // Kind::centre runs from the pivot to the centre, so the way back is its negative, scaled and
  // mirrored like the block. For an upright block with centre (0, 1) and scale 2, the pivot is 2
  // below the box's centre.
  const vec2 pivot = block.box.ToWorld(-block.kind.centre * scale);
  const quat rotation = rotationAboutZ(block.box.angle);
  // The anchor goes the opposite way, from the plan into the kind's own unscaled frame, measured
  // from its pivot. A weld right at the pivot therefore gives (0, 0).
  return {{"objName", name},
          {"iD", block.kind.name},
          {"pos", Keyed(kOrigin + pivot - MainMap::instance->addPositionToBlock)},
          {"rot", {{"x", 0}, {"y", 0}, {"z", Tidy(rotation.z)}, {"w", Tidy(rotation.w)}}},
          {"scale", {{"x", Tidy(scale.x)}, {"y", Tidy(scale.y)}, {"z", 1}}},
          {"connectedRbName", holder},
          {"connectedAnchor", Keyed(block.box.ToLocal(block.weld) / scale + block.kind.centre)}};
}

bool IsPerson(const Occupant& occupant) { return occupant.kind.nature == Kind::Nature::Person; }

// `origin` is that of the node's parent, in the plan.
Json OccupantNode(const Occupant& occupant, vec2 origin) {
  const vec2 turn(occupant.mirrored ? -1 : 1, 1);
  Json node{{"position", Pair(occupant.Bounds().centre - occupant.kind.centre * turn - origin)}};
  // This test must come before IsPerson, because a sitter has the nature of a person too.
  if (occupant.kind.name == kSitter) {
    node["extends"] = occupant.mirrored ? "Human/HumanInChairFacingRight" : "Human/HumanInChair";
  } else if (IsPerson(occupant)) {
    // A person without a cage walks; a caged one needs a cage at least 5 wide. On blocks in the
    // open the cage is only the person's own 1.2, so they stand still.
    const bool walks = !occupant.Caged() || occupant.Cage().size.x >= kNarrowestWalk;
    node["extends"] = walks ? "Human/Human" : "Human/HumanStanding";
    node["components"]["HumanControl"]["flipInStart"] = occupant.mirrored;
  } else {
    node["extends"] = "Blocks/" + occupant.kind.name;
    node["name"] = occupant.kind.name;
    node["scale"] = Pair(turn);
  }
  return node;
}

Json CageNode(const Occupant& occupant) {
  const Box cage = occupant.Cage();
  // The cage's node is placed at the middle of its floor, and the occupant inside is positioned
  // relative to that same point.
  const vec2 floor(cage.centre.x, occupant.foot.y);
  const Json wall{{"name", "wallOfCage"}, {"scale", Pair({cage.size.x, 1})}};
  Json holder{{"name", IsPerson(occupant) ? "HumanHolder" : "VehicleHolder"},
              {"children", Json::array({OccupantNode(occupant, floor)})}};
  // A sitter comes with a seat at the chair's own height, and is made clear of it.
  if (occupant.kind.name == kSitter) holder["position"] = Pair({0, 0});
  return {{"extends", IsPerson(occupant) ? "Human/HumanCage" : "Human/VehicleCage"},
          {"position", Pair(kOrigin + floor)},
          {"children", Json::array({wall, holder})}};
}

}  // namespace

Json BlockRecords(const City& city) {
  // The index tells blocks of one kind apart. Holders are named through this function too, so that
  // the two always match.
  auto name = [&](size_t i) { return fmt::format("{} {}", city.blocks[i].kind.name, i); };
  Json records = Json::array();
  for (size_t i = 0; i < city.blocks.size(); ++i) {
    const Block& block = city.blocks[i];
    // A joint that names nothing holds on to the ground, and one that names its own block is idle.
    const std::optional<size_t> holder = block.Welded() ? block.holder : i;
    records.push_back(Record(name(i), block, holder ? name(*holder) : ""));
  }
  for (const Occupant& parked : city.occupants) {
    if (IsPerson(parked) || parked.Caged()) continue;
    // The bare kind will do as a name here, since holders are indices into the blocks and none can
    // mean a parked vehicle.
    const Block block{parked.kind, parked.Bounds(), parked.mirrored};
    records.push_back(Record(parked.kind.name, block, ""));
  }
  return {{"jsonBlocks", records}};
}

Json PeopleTemplate(const City& city) {
  Json nodes = Json::array();
  for (const Occupant& occupant : city.occupants) {
    // A person without a cage has no parent node to be relative to. OccupantNode subtracts the
    // origin it is given, so -kOrigin adds kOrigin and yields a world position.
    if (occupant.Caged())
      nodes.push_back(CageNode(occupant));
    else if (IsPerson(occupant))
      nodes.push_back(OccupantNode(occupant, -kOrigin));
  }
  return {{"children", nodes}};
}

Json TerrainTemplate(const City& city, const Json& scenery) {
  Json terrain{{"extends", "Shared/Terrain"}, {"with", scenery}, {"children", Json::array()}};
  for (const Basin& basin : city.basins) {
    // This appends to any basins that the scenery already lists, and starts the list if there is
    // none.
    terrain["with"]["basins"].push_back({{"left", kOrigin.x + basin.left},
                                         {"right", kOrigin.x + basin.right},
                                         {"depth", basin.depth}});
    // The water reaches from its surface down to the bed: a basin 5 deep with its level at 1 holds
    // water 4 deep, placed 1 below the ground's surface.
    terrain["children"].push_back(
        {{"extends", "Shared/Water"},
         {"with", {{"width", basin.right - basin.left}, {"depth", basin.depth - basin.level}}},
         {"position", Pair(kOrigin + vec2((basin.left + basin.right) / 2, -basin.level))}});
  }
  return terrain;
}

}  // namespace city
