#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <optional>

namespace city {

using Point = glm::vec2;

// A rectangle at any angle: the room that a block takes up.
struct Box {
  Point centre{};
  Point size{};
  float angle = 0;  // degrees, anticlockwise

  static Box Standing(Point foot, Point size) { return {foot + Point(0, size.y / 2), size}; }
  // Its height runs from `from` to `to`.
  static Box Between(Point from, Point to, float thickness);

  Point ToWorld(Point local) const;
  Point ToLocal(Point world) const;
  std::array<Point, 4> Corners() const;
};

// Where one box meets another.
struct Contact {
  Point point;        // the middle of the stretch along which they meet
  float left, right;  // that stretch's extent in x
  Point normal;       // towards the first box
};

bool Overlap(const Box& a, const Box& b);
std::optional<Contact> Touch(const Box& a, const Box& b);

}  // namespace city
