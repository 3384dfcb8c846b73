#pragma once

#include <string_view>

#include "core/Prelude.h"

namespace Vornak::Quenlor {

/// The keys of the settings in the preference store, and the stored unlocks.
struct SavePlayerPrefs {
  static constexpr std::string_view FirstTimePlayGame = "SetFirstTimePlayGame";
  static constexpr std::string_view sound_State = "sound_State";
  static constexpr std::string_view effect_Volume = "effect_Volume";
  static constexpr std::string_view button_Volume = "button_Volume";
  static constexpr std::string_view effect_IsOn = "effect_IsOn";
  static constexpr std::string_view fire_IsOn = "fire_IsOn";

  /// Writes the default settings, on the very first run only.
  static void EvenFirstTimePlayGame();

  static void SetTimeUnlockTitan(std::string_view titanId);
  /// Unix seconds, or -1 if none is stored that can be read; never later than now.
  static int64_t GetTimeUnlockTitan(std::string_view titanId);
};

struct TimeStaticMgr {
  /// Unix seconds.
  static int64_t GetTotalTimeInSeconds() { return gameClock().unixTime(); }
};

}  // namespace Vornak::Quenlor
