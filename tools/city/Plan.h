#pragma once

#include "city/City.h"

namespace city {

/// Lays out the water and the parts of a plan, welds the blocks, and checks that the city can
/// stand. Throws a ContentError that names every fault found.
City BuildCity(Fields& plan, const Library& library);

}  // namespace city
