#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

namespace Vornak::Quenlor {

/// One placed block of a stored map.
struct JsonBlock {
  std::string objName;
  std::string iD;  ///< The name of a `NodeID`.
  vec2 pos{0};
  quat rot{1, 0, 0, 0};
  vec3 scale{0};
  /// The `objName` of the block that its joint holds on to; any other name is the ground.
  std::string connectedRbName;
  /// The anchor of its own joint, in its own frame.
  vec2 connectedAnchor{0};
};

/// A stored map, built in or the player's.
struct SaveData {
  std::vector<JsonBlock> jsonBlocks;

  /// 100,000 blocks took 53 s to load, 5,000 take a tenth of a second; the largest built-in map
  /// has 1,289.
  static constexpr size_t kMostBlocks = 5000;
  /// The blocks whose positions lie in one square unit; a built-in map has at most 2.
  static constexpr int kMostInOneSquare = 8;

  /// Throws a `ContentError` for text that is not such a record: a missing or unknown key, more
  /// blocks than `kMostBlocks` or than `kMostInOneSquare` in one square unit, or a position, scale
  /// or rotation which physics cannot take.
  static SaveData Parse(std::string_view text);
  /// The text that `Parse` reads back as this record.
  std::string Dump() const;

  /// Throws a `ContentError` for the first record whose kind has no template.
  void RequireTemplates() const;

  /// Makes the blocks under `holder`, moved by `offset`, and connects their joints; a joint whose
  /// block is not there holds on to the ground. The holder must be inactive, so that no block
  /// starts before all are there. Throws a `ContentError` at the first record whose kind has no
  /// template.
  void Build(Object& holder, vec2 offset) const;
  /// As the player placed them: where they were stored, kinematic, and a joint whose block is not
  /// there is left as its template made it.
  void BuildStill(Object& holder) const;

 private:
  void Build(Object& holder, vec2 offset, bool still) const;
};

}  // namespace Vornak::Quenlor
