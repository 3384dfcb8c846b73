#pragma once

#include <string_view>

#include "core/PlayerSettings.h"
#include "core/Prelude.h"
#include "engine/audio/Mixer.h"

namespace Vornak::Quenlor {

/// Each new aircraft draws over those before it: its body sprite takes `order`, and its other
/// sprites keep their places around the body. Call it once, at creation.
inline void DrawOverEarlierAircraft(Object& aircraft, SpriteRenderer& body, int order) {
  int shift = order - body.order;
  for (SpriteRenderer* sprite : aircraft.getInChildren<SpriteRenderer>(Search::All))
    sprite->order += shift;
}

/// The sound of an aircraft's engines, which the aircraft plays itself, as it passes, at the
/// player's effects volume. Its clip is not in the sound table.
class EngineSound {
 public:
  void Play(std::string_view clip) {
    voice = Voice(mixer().clip(clip));
    voice.setVolume(*PlayerSettings::effectVolume / 100);
    voice.play();
  }
  void Stop() { voice.stop(); }

 private:
  Voice voice;
};

}  // namespace Vornak::Quenlor
