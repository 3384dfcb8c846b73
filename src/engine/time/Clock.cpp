#include "engine/time/Clock.h"

#include <algorithm>

namespace engine {
namespace {

// An overloaded machine slows the game down instead of owing it ever more physics steps.
constexpr double kLongestGameFrame = 0.04;
constexpr double kLongestRealFrame = 0.25;

}  // namespace

void Clock::beginFrame(double realSeconds, bool suspended) {
  ++frame_;
  suspended_ = suspended;
  double real = std::clamp(realSeconds, 0.0, kLongestRealFrame);
  double game = suspended ? 0 : std::min(real, kLongestGameFrame) * timeScale;
  real_ += real;
  game_ += game;
  unstepped_ += game;
  realDelta_ = float(real);
  gameDelta_ = float(game);
}

bool Clock::takePhysicsStep() {
  if (unstepped_ < kPhysicsStep) return false;
  unstepped_ -= kPhysicsStep;
  ++physicsSteps_;
  return true;
}

}  // namespace engine
