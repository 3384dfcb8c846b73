/*
 * Builds the geometric parts of a plan: single blocks, rows, beams along paths, arcs, gables,
 * lattices and masonry drawn in letters. Each builder reads its keys, works out its points in the
 * site's own frame, and leaves the placing to the Site or, for a row, to StandRow. Nothing is kept
 * between calls, so a builder can run again on the same fields for another copy.
 */
#include "city/Shapes.h"

#include <algorithm>
#include <cmath>

#include "city/Furniture.h"

namespace city {
namespace {

Material ReadMaterial(const Site& site, Fields& part, const std::string& key) {
  return site.library.FindMaterial(Required<std::string>(part, key));
}

// Each point is joined to the one before it, so a path of fewer than two points lays nothing.
void LayPath(const Site& site, const Material& material, const std::vector<vec2>& path) {
  for (size_t i = 1; i < path.size(); ++i) site.Beam(material, path[i - 1], path[i]);
}

}  // namespace

void BuildBlock(const Site& site, Fields& part) {
  const Kind kind = FindKind(Required<std::string>(part, "block"));
  Box box{{}, Optional(part, "size", kind.size), Optional(part, "turn", 0.f)};
  // The centre is still at the origin here, so this lifts the turned box until its lowest corner
  // is at height 0. A block of 2 by 2 turned by 45 degrees gets its centre at 1.41.
  box.centre.y = -std::ranges::min(box.Corners(), {}, &vec2::y).y;
  site.Add(kind, box);
}

void BuildRow(const Site& site, Fields& part) {
  constexpr float kGap = 0.3f;
  StandRow(site, Required<std::vector<std::string>>(part, "row"), Optional(part, "gap", kGap));
}

void BuildBeams(const Site& site, Fields& part) {
  const Material material = ReadMaterial(site, part, "beams");
  for (const auto& path : Required<std::vector<std::vector<vec2>>>(part, "along"))
    LayPath(site, material, path);
}

void BuildArc(const Site& site, Fields& part) {
  const vec2 radius = Required<vec2>(part, "radius");
  const vec2 angles = glm::radians(Optional(part, "angles", vec2(0, 180)));
  const int pieces = Positive<int>(part, "pieces");
  std::vector<vec2> path;
  // There is one point more than there are pieces: four pieces from 0 to 180 degrees need points
  // at 0, 45, 90, 135 and 180. The steps are equal in angle, so unequal radii give pieces of
  // unequal length.
  for (int i = 0; i <= pieces; ++i) {
    const float angle = std::lerp(angles.x, angles.y, float(i) / float(pieces));
    path.push_back(radius * vec2(std::cos(angle), std::sin(angle)));
  }
  LayPath(site, ReadMaterial(site, part, "arc"), path);
}

void BuildGable(const Site& site, Fields& part) {
  constexpr float kEaves = 1.1f, kPostSpacing = 5;
  const Material rafter = ReadMaterial(site, part, "gable");
  const Material post = site.library.FindMaterial(Optional<std::string>(part, "posts", "pole"));
  const float half = Positive<float>(part, "span") / 2, rise = Positive<float>(part, "rise");

  // The rafters' undersides run from the corners of what the roof covers to the ridge.
  for (bool mirrored : {false, true}) {
    const vec2 corner(-half, 0), ridge(0, rise);
    const vec2 along = glm::normalize(ridge - corner);
    // Moves the beam's centre line out by half its thickness, square to the slope, which leaves
    // its underside on the line from corner to ridge.
    const vec2 lift = vec2(-along.y, along.x) * (rafter.thickness / 2);
    site.At({}, mirrored).Beam(rafter, corner - along * kEaves + lift, ridge + lift);
  }
  // A ridge piece sits in the notch between them, or across it where it is too narrow.
  const float thickness = rafter.thickness;
  // From 45 degrees up, the notch is at least a right angle wide and takes a square standing on
  // its corner. Half the diagonal is thickness / sqrt(2), which puts that corner on the ridge.
  if (rise >= half) {
    site.Add(rafter.kind, {{0, rise + thickness / std::sqrt(2.f)}, vec2(thickness), 45});
  } else {
    // The flat piece rests on the upper corners of the rafters' ends. With half 4, rise 3 and
    // thickness 0.5 those are at 3.4; the piece is 0.25 high, so its centre is at 3.525.
    const float y = rise + thickness * (half / std::hypot(half, rise) + 0.25f);
    site.Add(rafter.kind, Box::Between({-thickness, y}, {thickness, y}, thickness / 2));
  }

  // The number is even so that one post always stands under the ridge. A half of 12 gives 4
  // panels, with posts at -6, 0 and 6.
  const int panels = 2 * std::max(1, int(std::lround(half / kPostSpacing)));
  for (int i = 1; i < panels; ++i) {
    const float x = std::lerp(-half, half, float(i) / float(panels));
    site.Beam(post, {x, 0}, {x, rise * (1 - std::abs(x) / half)});
  }
}

void BuildLattice(const Site& site, Fields& part) {
  const Material chord = ReadMaterial(site, part, "lattice");
  const Material brace = ReadMaterial(site, part, "brace");
  const vec2 end = Required<vec2>(part, "to"), widths = Required<vec2>(part, "widths");
  const int panels = Positive<int>(part, "panels");
  const vec2 across = glm::normalize(vec2(-end.y, end.x));
  // A node lies half the local width to one side of the axis. With widths 4 and 2, the nodes
  // halfway along are 1.5 from it.
  auto node = [&](int panel, int side) {
    const float t = float(panel) / float(panels);
    return end * t + across * (std::lerp(widths.x, widths.y, t) * float(side) / 2);
  };
  // The width changes evenly along the axis, so one straight chord passes through all the nodes on
  // its side.
  for (int side : {-1, 1}) site.Beam(chord, node(0, side), node(panels, side));
  // Flipping the side makes each brace start at the node where the last one ended.
  for (int panel = 0, side = 1; panel < panels; ++panel, side = -side)
    site.Beam(brace, node(panel, side), node(panel + 1, -side));
}

void BuildMasonry(const Site& site, Fields& part) {
  const auto rows = Required<std::vector<std::string>>(part, "masonry");
  const vec2 cell = Required<vec2>(part, "cell");
  // Anything outside the drawing reads as blank, which allows rows of different lengths and ends
  // the runs below at its edges.
  auto at = [&](size_t row, size_t column) {
    return row < rows.size() && column < rows[row].size() ? rows[row][column] : ' ';
  };
  size_t columns = 0;
  for (const std::string& row : rows) columns = std::max(columns, row.size());

  for (size_t row = 0; row < rows.size(); ++row) {
    for (size_t column = 0; column < columns; ++column) {
      const char letter = at(row, column);
      // Dashes and bars only stretch the block whose letter they follow, so they start none of
      // their own.
      if (letter == ' ' || letter == '-' || letter == '|') continue;
      size_t wide = 1, high = 1;
      while (at(row, column + wide) == '-') ++wide;
      while (at(row + high, column) == '|') ++high;
      const vec2 size = cell * vec2(wide, high);
      // Rows count from the top but heights from the bottom. In a drawing of 3 rows, a block 2
      // high that starts in the top row has its lower edge 1 cell up.
      const vec2 corner(float(column) - float(columns) / 2, rows.size() - row - high);
      const Kind kind = site.library.FindLetter(letter);
      Box box{cell * corner + size / 2.f, size};
      // A tall kind in a wide space is laid on its side rather than squashed: for a space of 4 by
      // 1 the box becomes 1 by 4, turned by -90, and covers the same area.
      if (size.x > size.y && kind.size.x < kind.size.y) box = {box.centre, {size.y, size.x}, -90};
      site.Add(kind, box);
    }
  }
}

}  // namespace city
