/*
 * Turns a size given as text into two integers, or throws.
 */
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/base/Math.h"

namespace Vornak::Quenlor {

/// From a command line's "1920x1080".
inline glm::ivec2 ParseScreenSize(const std::string& text) {
  glm::ivec2 size(0);
  char rest = 0;
  // The %c catches trailing text: "800x600a" converts three items and is refused. Clamping leaves
  // only sides from 16 to 8192 unchanged.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 ||
      size != glm::clamp(size, 16, 8192))
    throw std::invalid_argument("a size is written like 1920x1080, and is at most 8192 each way");
  return size;
}

}  // namespace Vornak::Quenlor
