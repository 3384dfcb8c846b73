#pragma once

#include <string>

#include "core/SaveData.h"

namespace Vornak::Quenlor {

/// The text of a map of brick towers, the first with its left column at x = 0. Columns are chained
/// down to the ground, and each floor rests on two and is welded to the left one.
std::string TestCity(int towers, int storeys, int bays);

}  // namespace Vornak::Quenlor
