#pragma once

#include <memory>

#include "engine/audio/Mixer.h"

namespace engine {

/// The machine's sound output, or null if it has none.
std::unique_ptr<Speaker> openSoundDevice();

}  // namespace engine
