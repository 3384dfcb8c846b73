#pragma once

#include "core/Prelude.h"

namespace Vornak::Quenlor {

/// The player's settings as they are in effect. The settings panel reads them from the store,
/// shows them and changes them; the effects, the fire and the sounds read them here.
struct PlayerSettings {
  /// The effects and the fire switches. Only what is shown depends on them, never damage or sound.
  /// Both off until the panel is set up on the first frame.
  static inline PerRun<bool> effectIsOn{false}, fireIsOn{false};
  /// The effect and the button volume, from 0 to 100, in effect at once; 0 until the panel is set
  /// up. The sounds scale by them when they start a voice and when the volumes are saved.
  static inline PerRun<float> effectVolume{0}, buttonVolume{0};
  /// Raised when the panel has stored the volumes.
  static inline Event<> onSaveAudio;
};

}  // namespace Vornak::Quenlor
