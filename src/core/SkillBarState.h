#pragma once

#include "core/Prelude.h"

namespace Vornak::Quenlor {

/// What the core knows of the skill bar, which lies above it and keeps this up to date.
struct SkillBarState {
  /// No tab is open, so no skill takes the map's taps: only then may a tap switch a device.
  static inline PerRun<bool> isCloseAllTag{false};
};

}  // namespace Vornak::Quenlor
