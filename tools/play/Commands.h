#pragma once

#include "play/Player.h"

namespace Vornak::Quenlor {

/// Carries out one line of a script (see docs/scripted-player.md) and gives its answer; none for a
/// line that is blank or a comment. Throws if it cannot be done.
std::optional<Json> RunCommand(Player& player, const std::string& line);

}  // namespace Vornak::Quenlor
