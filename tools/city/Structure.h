#pragma once

#include <string>
#include <vector>

#include "city/City.h"

namespace city {

/// One message for each block or occupant that is inside another, or inside the ground.
std::vector<std::string> FindOverlaps(const City& city);

/// Gives every welded block its holder, working up from the ground. A block holds on to what it
/// stands on most squarely, and only failing that to what is beside or above it, so that the welds
/// follow the weight and a building falls when its footing goes. Returns one message for each
/// block that nothing carries or that would topple.
std::vector<std::string> Weld(City& city);

}  // namespace city
