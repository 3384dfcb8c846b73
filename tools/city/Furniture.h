#pragma once

#include <string>
#include <vector>

#include "city/Site.h"

namespace city {

/// Stands piles side by side, `gap` apart and centred on the site. A pile is written from the
/// bottom up, as in "WoodenTable/Bottle1+Bottle2"; a "<" after a name turns that thing round.
void StandRow(const Site& site, const std::vector<std::string>& piles, float gap);

/// Furnishes the clear `space` whose floor is centred on the site, with as much as fits, and a
/// person who walks there if it is `occupied` or sits on its first chair if it is `seated`.
/// Under the open sky its height is infinite.
void Furnish(const Site& site, const Room& room, vec2 space, bool occupied, bool seated);

}  // namespace city
