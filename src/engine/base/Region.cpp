/*
 * Combines, grows and slices polygon outlines. The operators and `grown` round the outlines to
 * Clipper's whole-number grid, let that library do the geometry and convert the answer back.
 * `covers` builds on subtraction and measures what is left over. `trapezoids` works on the
 * outlines directly, sweeping from left to right.
 */
#include "engine/base/Region.h"

#include <map>
#include <polyclipping/clipper.hpp>

namespace engine {
namespace {

namespace clip = ClipperLib;

// A power of two, so that corners survive the way to whole numbers and back unchanged.
constexpr float kGrid = 256;

// Rounds to the nearest 1/256: 1.5 becomes 384 and comes back as 1.5, while 0.1 becomes 26 and
// comes back as 0.1015625.
clip::Paths toPaths(const std::vector<Polygon>& outlines) {
  clip::Paths paths;
  for (const Polygon& outline : outlines) {
    clip::Path& path = paths.emplace_back();
    for (vec2 p : outline) path.emplace_back(std::llround(p.x * kGrid), std::llround(p.y * kGrid));
  }
  return paths;
}

std::vector<Polygon> toOutlines(const clip::Paths& paths) {
  std::vector<Polygon> outlines;
  for (const clip::Path& path : paths) {
    Polygon& outline = outlines.emplace_back();
    for (clip::IntPoint p : path) outline.push_back(vec2(p.X, p.Y) / kGrid);
  }
  return outlines;
}

struct Edge {
  vec2 left, right;
  vec2 at(float x) const {
    return {x, glm::mix(left.y, right.y, (x - left.x) / (right.x - left.x))};
  }
};

}  // namespace

// `operation` is a `clip::ClipType` carried as an int, which keeps the library out of the header.
// Under the non-zero rule a hole must wind against the outline around it, as it does in Clipper's
// own results.
Region Region::combined(const Region& other, int operation) const {
  clip::Clipper clipper;
  clipper.AddPaths(toPaths(outlines_), clip::ptSubject, true);
  clipper.AddPaths(toPaths(other.outlines_), clip::ptClip, true);
  clip::Paths paths;
  clipper.Execute(clip::ClipType(operation), paths, clip::pftNonZero, clip::pftNonZero);
  Region result;
  result.outlines_ = toOutlines(paths);
  return result;
}

Region Region::operator|(const Region& other) const { return combined(other, clip::ctUnion); }
Region Region::operator&(const Region& other) const {
  return combined(other, clip::ctIntersection);
}
Region Region::operator-(const Region& other) const { return combined(other, clip::ctDifference); }

Region Region::grown(float margin) const {
  clip::ClipperOffset offset;
  offset.AddPaths(toPaths(outlines_), clip::jtMiter, clip::etClosedPolygon);
  clip::Paths paths;
  offset.Execute(paths, margin * kGrid);
  Region result;
  result.outlines_ = toOutlines(paths);
  return result;
}

// `clip::Area` is signed and holes count as negative, so the sum is the true area left over. It is
// in grid units, hence the limit of 0.02 square units times the grid squared.
bool Region::covers(const Polygon& polygon) const {
  double uncovered = 0;
  for (const clip::Path& path : toPaths((Region(polygon) - *this).outlines_))
    uncovered += clip::Area(path);
  return uncovered < 0.02 * kGrid * kGrid;
}

std::vector<Polygon> Region::trapezoids() const {
  std::vector<Edge> edges;
  std::vector<float> cuts;
  for (const Polygon& outline : outlines_) {
    for (size_t i = 0; i < outline.size(); ++i) {
      vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
      // A vertical edge bounds no slab from below or above and would make `Edge::at` divide by
      // zero. Its x still becomes a cut.
      if (a.x != b.x) edges.push_back(a.x < b.x ? Edge{a, b} : Edge{b, a});
      cuts.push_back(a.x);
    }
  }
  std::ranges::sort(cuts);
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

  // A trapezoid runs on through the cuts for as long as the same two edges bound it.
  std::vector<Polygon> result;
  // The keys are addresses inside `edges`, which must not grow from here on.
  std::map<std::pair<const Edge*, const Edge*>, size_t> begun;
  for (size_t cut = 1; cut < cuts.size(); ++cut) {
    float left = cuts[cut - 1], right = cuts[cut];
    std::vector<const Edge*> crossing;
    for (const Edge& edge : edges)
      if (edge.left.x <= left && edge.right.x >= right) crossing.push_back(&edge);
    // Edges may meet at a cut, so their order is taken halfway between two cuts. From the bottom
    // up, they then enter and leave the region in turn.
    std::ranges::stable_sort(crossing, {},
                             [&](const Edge* e) { return e->at((left + right) / 2).y; });
    for (size_t i = 0; i + 1 < crossing.size(); i += 2) {
      const Edge *bottom = crossing[i], *top = crossing[i + 1];
      auto [entry, isNew] = begun.try_emplace({bottom, top}, result.size());
      // The same two edges can bound separate pieces. A square from 0 to 4 with a square hole from
      // 1 to 3 has one piece up to 1, two beside the hole, and then the outer pair again from 3.
      // The first piece ended at 1, so a fourth begins.
      if (isNew || result[entry->second][1].x != left) {
        entry->second = result.size();
        result.push_back({bottom->at(left), {}, {}, top->at(left)});
      }
      result[entry->second][1] = bottom->at(right);
      result[entry->second][2] = top->at(right);
    }
  }
  return result;
}

}  // namespace engine
