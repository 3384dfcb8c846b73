#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/resources/Fields.h"

namespace engine {

struct SpriteSheet;

/// Every sheet is baked twice: at its density, and at half of that.
inline constexpr int kSheetLevels = 2;

struct Sprite {
  std::string name;
  /// What it covers around its pivot, in units.
  Rect box;
  /// The widths of the borders that keep their size: left and bottom, right and top.
  Rect slice;
  /// Where it lies on each level's atlas, in pixels from the top left.
  std::array<Rect, kSheetLevels> pixels;
  const SpriteSheet* sheet = nullptr;

  bool isSliced() const { return slice != Rect(); }
  void read(Fields& fields);
};

struct SpriteSheet {
  SpriteSheet(const std::filesystem::path& file, const Json& json);
  SpriteSheet(const SpriteSheet&) = delete;

  float density = 1;  ///< Pixels a unit on level 0.
  std::array<std::filesystem::path, kSheetLevels> atlases;
  std::vector<Sprite> sprites;
};

}  // namespace engine
