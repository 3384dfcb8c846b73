#include "city/Plan.h"

#include <fmt/format.h>

#include <algorithm>

#include "city/Building.h"
#include "city/Shapes.h"
#include "city/Structure.h"

namespace city {
namespace {

void BuildPart(const Site& parent, const Json& definition);

void BuildGroup(const Site& site, Fields& part) {
  for (const Json& child : part.Get<std::vector<Json>>("parts")) BuildPart(site, child);
}

void BuildFromLibrary(const Site& site, Fields& part) {
  const auto name = part.Get<std::string>("use");
  Within(name, [&] {
    for (const Json& child : site.library.FindStructure(name)) BuildPart(site.Named(name), child);
  });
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
  const auto* builder =
      std::ranges::find_if(kBuilders, [&](const auto& entry) { return part.Has(entry.first); });
  if (builder == std::end(kBuilders)) throw PlanError("unknown part " + definition.dump());

  const auto name = part.Get<std::string>("name", "");
  Within(name.empty() ? builder->first : name, [&] {
    const Site named = name.empty() ? parent : parent.Named(name);
    const Site site = part.Get("loose", false) ? named.Loose() : named;
    const Point at = part.Get("at", Point()), step = part.Get("step", Point());
    const bool mirrored = part.Get("mirrored", false);
    const int count = part.Has("count") ? part.Positive<int>("count") : 1;
    for (int i = 0; i < count; ++i) builder->second(site.At(at + step * float(i), mirrored), part);
    part.RejectUnread();
  });
}

std::vector<Basin> ReadBasins(Fields& plan) {
  std::vector<Basin> basins;
  for (const Json& definition : plan.Get("water", std::vector<Json>())) {
    Fields fields(definition);
    const Basin basin{fields.Get<float>("from"), fields.Get<float>("to"),
                      fields.Positive<float>("depth"), fields.Positive<float>("level")};
    fields.RejectUnread();
    if (basin.right <= basin.left || (!basins.empty() && basin.left < basins.back().right))
      throw PlanError("water must be listed from left to right");
    basins.push_back(basin);
  }
  return basins;
}

}  // namespace

City BuildCity(Fields& plan, const Library& library) {
  City city;
  city.basins = ReadBasins(plan);
  Dealer dealer(library);
  BuildGroup(Site(city, library, dealer), plan);

  std::vector<std::string> faults = FindOverlaps(city);
  std::ranges::move(Weld(city), std::back_inserter(faults));
  if (!faults.empty()) throw PlanError(fmt::format("{}", fmt::join(faults, "\n")));
  return city;
}

}  // namespace city
