#pragma once

#include <functional>
#include <utility>

#include "engine/time/Routine.h"

namespace TorvFramework {

/// Calls `action` in the next frame that the game runs, as a service's answer would arrive.
inline engine::Routine Later(std::function<void()> action) {
  co_await engine::nextFrame();
  action();
}

}  // namespace TorvFramework
