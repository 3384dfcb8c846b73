#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Service.h"

namespace engine {

/// Seconds of game time between two physics steps.
inline constexpr float kPhysicsStep = 0.02f;

/// The run's time. It moves only when the engine is given a frame, so a simulated run and a real
/// one are alike. Game time follows the time scale and stands still while the game is suspended;
/// real time does neither.
class Clock : public Service<Clock> {
 public:
  /// Seconds since 1970, UTC.
  using WallClock = std::function<int64_t()>;

  explicit Clock(WallClock wallClock) : wallClock_(std::move(wallClock)) {}

  void beginFrame(double realSeconds, bool suspended);
  /// Takes one physics step's worth of the time that has built up, if there is that much.
  bool takePhysicsStep();

  double game() const { return game_; }
  double real() const { return real_; }
  float gameDelta() const { return gameDelta_; }
  float realDelta() const { return realDelta_; }
  int64_t unixTime() const { return wallClock_(); }
  uint64_t frame() const { return frame_; }
  uint32_t physicsSteps() const { return physicsSteps_; }
  bool suspended() const { return suspended_; }
  /// How much of the last physics step is yet to be shown, from 1 down to 0.
  float stepLag() const { return 1 - float(unstepped_ / kPhysicsStep); }

  float timeScale = 1;

 private:
  WallClock wallClock_;
  double game_ = 0, real_ = 0, unstepped_ = 0;
  float gameDelta_ = 0, realDelta_ = 0;
  uint64_t frame_ = 0;
  uint32_t physicsSteps_ = 0;
  bool suspended_ = false;
};

inline Clock& gameClock() { return Clock::current(); }

inline float gameTime() { return float(gameClock().game()); }
inline float realTime() { return float(gameClock().real()); }
/// Of this frame.
inline float deltaTime() { return gameClock().gameDelta(); }
inline float realDeltaTime() { return gameClock().realDelta(); }

}  // namespace engine
