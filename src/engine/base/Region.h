#pragma once

#include <vector>

#include "engine/base/Polygon.h"

namespace engine {

/// Any part of the plane that straight edges can bound, holes and islands included.
class Region {
 public:
  Region() = default;
  explicit Region(Polygon outline) : outlines_{std::move(outline)} {}

  Region operator|(const Region& other) const;
  Region operator&(const Region& other) const;
  Region operator-(const Region& other) const;
  Region grown(float margin) const;

  bool isEmpty() const { return outlines_.empty(); }
  /// But for slivers of rounding.
  bool covers(const Polygon& polygon) const;
  /// Cuts it at vertical lines. Corners go bottom left, bottom right, top right, top left.
  std::vector<Polygon> trapezoids() const;

 private:
  Region combined(const Region& other, int operation) const;

  std::vector<Polygon> outlines_;
};

}  // namespace engine
