#include "city/Shapes.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "city/Furniture.h"

namespace city {
namespace {

Material ReadMaterial(const Site& site, Fields& part, const std::string& key) {
  return site.library.FindMaterial(part.Get<std::string>(key));
}

void LayPath(const Site& site, const Material& material, const std::vector<Point>& path) {
  for (size_t i = 1; i < path.size(); ++i) site.Beam(material, path[i - 1], path[i]);
}

}  // namespace

void BuildBlock(const Site& site, Fields& part) {
  const Kind kind = site.library.FindKind(part.Get<std::string>("block"));
  Box box{{}, part.Get("size", kind.size), part.Get("turn", 0.f)};
  box.centre.y = -std::ranges::min(box.Corners(), {}, &Point::y).y;
  site.Add(kind, box);
}

void BuildRow(const Site& site, Fields& part) {
  constexpr float kGap = 0.3f;
  StandRow(site, part.Get<std::vector<std::string>>("row"), part.Get("gap", kGap));
}

void BuildBeams(const Site& site, Fields& part) {
  const Material material = ReadMaterial(site, part, "beams");
  for (const auto& path : part.Get<std::vector<std::vector<Point>>>("along"))
    LayPath(site, material, path);
}

void BuildArc(const Site& site, Fields& part) {
  const Point radius = part.Get<Point>("radius");
  const Point angles = glm::radians(part.Get("angles", Point(0, 180)));
  const int pieces = part.Positive<int>("pieces");
  std::vector<Point> path;
  for (int i = 0; i <= pieces; ++i) {
    const float angle = std::lerp(angles.x, angles.y, float(i) / float(pieces));
    path.push_back(radius * Point(std::cos(angle), std::sin(angle)));
  }
  LayPath(site, ReadMaterial(site, part, "arc"), path);
}

void BuildGable(const Site& site, Fields& part) {
  constexpr float kEaves = 1.1f, kPostSpacing = 5;
  const Material rafter = ReadMaterial(site, part, "gable");
  const Material post = site.library.FindMaterial(part.Get<std::string>("posts", "WoodenPoles"));
  const float half = part.Positive<float>("span") / 2, rise = part.Positive<float>("rise");

  // The rafters' undersides run from the corners of what the roof covers to the ridge.
  for (bool mirrored : {false, true}) {
    const Point corner(-half, 0), ridge(0, rise);
    const Point along = glm::normalize(ridge - corner);
    const Point lift = Point(-along.y, along.x) * (rafter.thickness / 2);
    site.At({}, mirrored).Beam(rafter, corner - along * kEaves + lift, ridge + lift);
  }
  // A ridge piece sits in the notch between them, or across it where it is too narrow.
  const float thickness = rafter.thickness;
  if (rise >= half) {
    site.Add(rafter.kind, {{0, rise + thickness / std::sqrt(2.f)}, Point(thickness), 45});
  } else {
    const float y = rise + thickness * (half / std::hypot(half, rise) + 0.25f);
    site.Add(rafter.kind, Box::Between({-thickness, y}, {thickness, y}, thickness / 2));
  }

  const int panels = 2 * std::max(1, int(std::lround(half / kPostSpacing)));
  for (int i = 1; i < panels; ++i) {
    const float x = std::lerp(-half, half, float(i) / float(panels));
    site.Beam(post, {x, 0}, {x, rise * (1 - std::abs(x) / half)});
  }
}

void BuildLattice(const Site& site, Fields& part) {
  const Material chord = ReadMaterial(site, part, "lattice");
  const Material brace = ReadMaterial(site, part, "brace");
  const Point end = part.Get<Point>("to"), widths = part.Get<Point>("widths");
  const int panels = part.Positive<int>("panels");
  const Point across = glm::normalize(Point(-end.y, end.x));
  auto node = [&](int panel, int side) {
    const float t = float(panel) / float(panels);
    return end * t + across * (std::lerp(widths.x, widths.y, t) * float(side) / 2);
  };
  for (int side : {-1, 1}) site.Beam(chord, node(0, side), node(panels, side));
  for (int panel = 0, side = 1; panel < panels; ++panel, side = -side)
    site.Beam(brace, node(panel, side), node(panel + 1, -side));
}

void BuildMasonry(const Site& site, Fields& part) {
  const auto rows = part.Get<std::vector<std::string>>("masonry");
  const Point cell = part.Get<Point>("cell");
  auto at = [&](size_t row, size_t column) {
    return row < rows.size() && column < rows[row].size() ? rows[row][column] : ' ';
  };
  size_t columns = 0;
  for (const std::string& row : rows) columns = std::max(columns, row.size());

  for (size_t row = 0; row < rows.size(); ++row) {
    for (size_t column = 0; column < columns; ++column) {
      const char letter = at(row, column);
      if (letter == ' ' || letter == '-' || letter == '|') continue;
      size_t wide = 1, high = 1;
      while (at(row, column + wide) == '-') ++wide;
      while (at(row + high, column) == '|') ++high;
      const Point size = cell * Point(wide, high);
      const Point corner(float(column) - float(columns) / 2, rows.size() - row - high);
      const Kind kind = site.library.FindLetter(letter);
      Box box{cell * corner + size / 2.f, size};
      if (size.x > size.y && kind.size.x < kind.size.y) box = {box.centre, {size.y, size.x}, -90};
      site.Add(kind, box);
    }
  }
}

}  // namespace city
