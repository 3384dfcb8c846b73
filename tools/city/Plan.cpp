/*
 * Lays out a city in a fixed order: the water first, because the ground that City::IsFree tests
 * against is derived from it, then the parts, then the checks and welds over the finished whole.
 * BuildPart picks a builder by key, and the builders for groups and library structures call back
 * into BuildParts, so parts can nest. Where a part stands is carried down in the Site, while the
 * blocks gather in the one City.
 */
#include "city/Plan.h"

#include <fmt/format.h>

#include <algorithm>

#include "city/Building.h"
#include "city/Shapes.h"
#include "city/Structure.h"

namespace city {
namespace {

void BuildPart(const Site& parent, const Json& definition);

void BuildParts(const Site& site, const Json& parts) {
  engine::forEachElement(parts, [&](const Json& part) { BuildPart(site, part); });
}

void BuildGroup(const Site& site, Fields& part) { BuildParts(site, Verbatim(part, "parts")); }

void BuildFromLibrary(const Site& site, Fields& part) {
  const auto name = Required<std::string>(part, "use");
  within(name, [&] { BuildParts(site.Named(name), site.library.FindStructure(name)); });
}

// A part is known by the first of these keys that it has.
constexpr std::pair<const char*, void (*)(const Site&, Fields&)> kBuilders[] = {
    {"parts", BuildGroup},     {"use", BuildFromLibrary}, {"storeys", BuildStoreys},
    {"block", BuildBlock},     {"row", BuildRow},         {"beams", BuildBeams},
    {"arc", BuildArc},         {"gable", BuildGable},     {"lattice", BuildLattice},
    {"masonry", BuildMasonry},
};

void BuildPart(const Site& parent, const Json& definition) {
  Fields part(definition);
  // The order of the table decides, not that of the plan. A second builder's key in the same part
  // is left for rejectUnread to find.
  const auto* builder = std::ranges::find_if(
      kBuilders, [&](const auto& entry) { return definition.contains(entry.first); });
  if (builder == std::end(kBuilders)) throw ContentError("unknown part {}", definition.dump());

  const auto name = Optional<std::string>(part, "name", "");
  within(name.empty() ? builder->first : name, [&] {
    const Site named = name.empty() ? parent : parent.Named(name);
    const Site site = Optional(part, "loose", false) ? named.Loose() : named;
    const vec2 at = Optional(part, "at", vec2()), step = Optional(part, "step", vec2());
    const bool mirrored = Optional(part, "mirrored", false);
    // A count that is written must be above 0; one that is absent means a single copy.
    const int count = definition.contains("count") ? Positive<int>(part, "count") : 1;
    // The builder reads the same fields again for each copy. With "at" (2, 0), "step" (3, 0) and a
    // count of 3, the copies stand at x = 2, 5 and 8.
    for (int i = 0; i < count; ++i) builder->second(site.At(at + step * float(i), mirrored), part);
    // Only the builder knows its own keys, so this has to wait until it has run.
    part.rejectUnread();
  });
}

}  // namespace

City BuildCity(Fields& plan, const Library& library) {
  City city;
  plan.read("water", city.basins);
  // City::Ground sweeps the basins once from left to right and relies on this order. Basins may
  // touch but not overlap.
  for (size_t i = 1; i < city.basins.size(); ++i)
    if (city.basins[i].left < city.basins[i - 1].right)
      throw ContentError("water: must be listed from left to right");
  Dealer dealer(library);
  BuildGroup(Site(city, library, dealer), plan);

  // Both checks run before anything is thrown, so that one error lists the overlaps and the faults
  // in welding together.
  std::vector<std::string> faults = FindOverlaps(city);
  std::ranges::move(Weld(city), std::back_inserter(faults));
  if (!faults.empty()) throw ContentError("{}", fmt::join(faults, "\n"));
  return city;
}

}  // namespace city
