#pragma once

#include <optional>
#include <string>
#include <vector>

#include "city/Box.h"
#include "city/Library.h"

namespace city {

struct Block {
  Kind kind;
  Box box;
  bool mirrored = false;
  bool loose = false;            // not welded, although its kind has a joint
  std::optional<size_t> holder;  // the block that it is welded to; without one, the ground
  Point weld{};                  // where
  std::string origin;            // the part of the plan that made it, for messages

  bool Welded() const { return kind.jointed && !loose; }
  Point Scale() const { return box.size / kind.size * Point(mirrored ? -1 : 1, 1); }
};

// A person or a vehicle. One who stands on blocks is kept in a cage, so as not to wake them.
struct Occupant {
  Kind kind;
  Point foot{};
  bool mirrored = false;
  float range = 0;  // the width that a caged person walks, around `foot`

  Box Bounds() const { return Box::Standing(foot, kind.size); }
};

struct Basin {
  float left = 0, right = 0;
  float depth = 0;
  float level = 0;  // of the water, below the ground's surface
};

// A map as laid out from its plan. Heights count from the ground's surface.
struct City {
  std::vector<Block> blocks;
  std::vector<Occupant> occupants;
  std::vector<Basin> basins;  // from left to right

  // The solid ground, as the banks and the beds between them.
  std::vector<Box> Ground() const;
  bool IsFree(const Box& box) const;
};

}  // namespace city
