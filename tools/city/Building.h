#pragma once

#include "city/Reading.h"
#include "city/Site.h"

namespace city {

/// Builds storeys drawn as a cross-section, the top one first, with the first wall on the site:
///
///   "  . (terrace) :  bedroom* :"
///   "7 #  shop     |  stairs   #"
///
/// Walls and rooms alternate, one room to each of the "bays". A wall is # solid, : a window,
/// | a partition, ! a railing or . nothing. A room in brackets has no ceiling, - is thin air, and
/// * adds a person. A number in front is the storey's height, ceiling included.
void BuildStoreys(const Site& site, Fields& part);

}  // namespace city
