/*
 * Holds the shared colours, a time span and the locks of the maps; of these only the locks can
 * change while the program runs.
 */
#pragma once

#include <array>

#include "core/Prelude.h"

namespace Vornak::Quenlor {

/// Constants that several parts of the game share.
struct GameConfig2 {
  static constexpr Color spriteBurnColor = Color::rgb(0x575757);
  static constexpr Color spriteFewObjectBrockenColor = Color::rgb(0x5E5E5E);
  static constexpr std::array lightGunBulletColor{Color::rgb(0x6AFF1C), Color::rgb(0xFFE086),
                                                  Color::rgb(0xFF4E58), Color::rgb(0x34FFF4),
                                                  Color::rgb(0xBF63E7)};
  /// Seconds.
  static constexpr int timeUnlockTitanCharacterWatchAds = 604800;

  static constexpr int kMapCount = 8;
  // By map index from 0, true while locked: at first indexes 5 and 6, whose files are numbered 6
  // and 7.
  static inline PerRun<std::array<bool, kMapCount>> lockMap{
      {false, false, false, false, false, true, true, false}};
};

}  // namespace Vornak::Quenlor
