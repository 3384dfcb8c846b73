#pragma once

#include "city/Reading.h"
#include "city/Site.h"

/// The parts of a plan that are not buildings. docs/maps.md describes their keys.
namespace city {

void BuildBlock(const Site& site, Fields& part);
void BuildRow(const Site& site, Fields& part);
void BuildBeams(const Site& site, Fields& part);
void BuildArc(const Site& site, Fields& part);
void BuildGable(const Site& site, Fields& part);
void BuildLattice(const Site& site, Fields& part);
void BuildMasonry(const Site& site, Fields& part);

}  // namespace city
