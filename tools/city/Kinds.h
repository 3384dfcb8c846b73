#pragma once

#include <string>

#include "city/Box.h"

namespace city {

/// What the plans need to know of a kind of block, or of a person.
struct Kind {
  enum class Nature { Loose, Jointed, Vehicle, Person };

  std::string name;
  Nature nature = Nature::Loose;
  vec2 size{0};    ///< Of its solid parts.
  vec2 centre{0};  ///< Of its solid parts, from its pivot.
};

/// The name that a person goes by among the kinds.
inline constexpr char kPerson[] = "Person";
/// A person sitting on a chair of this kind, and the chair: the two are one kind, whose pivot is
/// the chair's centre and which faces the way the chair does.
inline constexpr char kSitter[] = "Sitter";
inline constexpr char kChair[] = "WoodenChairs";

/// Measures the game's own template of that kind, so it needs a running engine.
Kind FindKind(const std::string& name);

}  // namespace city
