/*
 * Checks basins of water as they are read, derives the solid ground from them afresh on each call,
 * and tests a box against that ground, the blocks and the occupants.
 */
#include "city/City.h"

#include <algorithm>

namespace city {

void Basin::read(Fields& fields) {
  fields.require("from", left);
  fields.require("to", right);
  fields.require("depth", depth);
  level = Positive<float>(fields, "level");
  if (right <= left || depth <= level) throw ContentError("the basin holds no water");
}

std::vector<Box> City::Ground() const {
  constexpr float kEdge = 1000, kBottom = -100;
  std::vector<Box> ground;
  float left = -kEdge;
  auto extend = [&](float right, float top) {
    if (right > left)
      ground.push_back(Box::Standing({(left + right) / 2, kBottom}, {right - left, top - kBottom}));
    left = right;
  };
  // A basin from 10 to 20 that is 5 deep gives boxes with tops at 0, -5 and 0. Basins that touch
  // get no empty bank between them.
  for (const Basin& basin : basins) {
    extend(basin.left, 0);
    extend(basin.right, -basin.depth);
  }
  extend(kEdge, 0);
  return ground;
}

bool City::IsFree(const Box& box) const {
  auto overlaps = [&](const Box& other) { return Overlap(box, other); };
  return std::ranges::none_of(blocks, overlaps, &Block::box) &&
         std::ranges::none_of(occupants, overlaps, &Occupant::Bounds) &&
         std::ranges::none_of(Ground(), overlaps);
}

}  // namespace city
