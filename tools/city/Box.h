#pragma once

#include <array>
#include <optional>

#include "engine/base/Math.h"

namespace city {

using glm::vec2;

/// A rectangle at any angle: the room that a block takes up.
struct Box {
  vec2 centre{};
  vec2 size{};
  float angle = 0;  ///< Degrees, anticlockwise.

  static Box Standing(vec2 foot, vec2 size) { return {foot + vec2(0, size.y / 2), size}; }
  /// Its height runs from `from` to `to`.
  static Box Between(vec2 from, vec2 to, float thickness);

  vec2 ToWorld(vec2 local) const;
  vec2 ToLocal(vec2 world) const;
  std::array<vec2, 4> Corners() const;
};

/// Where one box meets another.
struct Contact {
  vec2 point;         ///< The middle of the stretch along which they meet.
  float left, right;  ///< That stretch's extent in x.
  vec2 normal;        ///< Towards the first box.
};

bool Overlap(const Box& a, const Box& b);
std::optional<Contact> Touch(const Box& a, const Box& b);

}  // namespace city
