/*
 * Resolves layer names to their positions in a list, and records which physics layers meet from
 * pairs given by name. `read` looks those names up in `names_`, which the constructor has filled.
 */
#include "engine/scene/Layers.h"

#include <algorithm>

#include "engine/resources/Fields.h"

namespace engine {
namespace {

uint8_t indexOf(const std::vector<std::string>& names, std::string_view name, const char* what) {
  auto found = std::ranges::find(names, name);
  if (found == names.end()) throw ContentError("unknown {} \"{}\"", what, name);
  return uint8_t(found - names.begin());
}

}  // namespace

void Layers::read(Fields& fields) {
  fields.require("sorting", sortingNames_);
  std::map<std::string, std::vector<Layer>> pairs;
  fields.require("meets", pairs);
  for (const auto& [name, others] : pairs) {
    Layer layer = named(name);
    for (Layer other : others) {
      // Set in both masks, so listing a pair under one name is enough: "a" with ["b"] makes `meet`
      // true in either order.
      meets_[size_t(layer)] = meets_[size_t(layer)] | other;
      meets_[size_t(other)] = meets_[size_t(other)] | layer;
    }
  }
}

Layer Layers::named(std::string_view name) const { return Layer(indexOf(names_, name, "layer")); }

SortingLayer Layers::sortingNamed(std::string_view name) const {
  return SortingLayer(indexOf(sortingNames_, name, "sorting layer"));
}

}  // namespace engine
