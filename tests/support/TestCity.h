#pragma once

#include <string>

#include "core/SaveData.h"

namespace Vornak::Quenlor {

/// One whole block record of a stored map, with every key of the format.
Json BlockRecord(std::string_view name, std::string_view kind, vec2 pos, float angle = 0,
                 std::string_view holder = "", vec2 anchor = vec2(0));

/// The text of a map of brick towers, the first with its left column at x = 0, with streets of
/// `street` between them. Columns are chained down to the ground, and each floor rests on two and
/// is welded to the left one.
std::string TestCity(int towers, int storeys, int bays, float street = 40);

}  // namespace Vornak::Quenlor
