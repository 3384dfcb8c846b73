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
  bool loose = false;            ///< Not welded, although its kind has a joint.
  std::optional<size_t> holder;  ///< The block that it is welded to; without one, the ground.
  vec2 weld{};                   ///< Where.
  std::string origin;            ///< The part of the plan that made it, for messages.

  bool Welded() const { return kind.nature == Kind::Nature::Jointed && !loose; }
  vec2 Scale() const { return box.size / kind.size * vec2(mirrored ? -1 : 1, 1); }
};

/// A person or a vehicle. One who stands on blocks is kept in a cage, so as not to wake them.
struct Occupant {
  Kind kind;
  vec2 foot{};
  bool mirrored = false;
  float roomCentre = 0, roomWidth = 0;  ///< No width: in the open.
  std::optional<size_t> chair;          ///< The block that a sitter sits on.

  Box Bounds() const { return Box::Standing(foot, kind.size); }
  bool Caged() const { return roomWidth > 0 || foot.y > 0; }
  Box Cage() const {
    return roomWidth > 0 ? Box::Standing({roomCentre, foot.y}, {roomWidth, kind.size.y}) : Bounds();
  }
};

struct Basin {
  float left = 0, right = 0;
  float depth = 0;
  float level = 0;  ///< Of the water, below the ground's surface.

  void read(Fields& fields);
};

/// A map as laid out from its plan. Heights count from the ground's surface.
struct City {
  std::vector<Block> blocks;
  std::vector<Occupant> occupants;
  std::vector<Basin> basins;  ///< From left to right.

  /// The solid ground, as the banks and the beds between them.
  std::vector<Box> Ground() const;
  bool IsFree(const Box& box) const;
};

}  // namespace city
