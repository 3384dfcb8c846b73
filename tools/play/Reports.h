#pragma once

#include "play/Player.h"

namespace Vornak::Quenlor {

// What the scripted player can tell of the running game.

Json ReportState();
Json ReportBlocks();
Json ReportFound(std::string_view name);
Json ReportGround(float x);
Json ReportTiming(const Player::Timing& timing);

}  // namespace Vornak::Quenlor
