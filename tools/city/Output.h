#pragma once

#include "city/City.h"

/// A city as the three files that the game loads for a map.
namespace city {

/// The blocks, and the vehicles that stand on the ground.
Json BlockRecords(const City& city);
/// The template of the people, and of the vehicles that stand on blocks.
Json PeopleTemplate(const City& city);
/// The template of the sky, the ground and the water. `scenery` is handed to "Shared/Terrain".
Json TerrainTemplate(const City& city, const Json& scenery);

}  // namespace city
