#pragma once

#include <functional>
#include <string>

#include "engine/base/Service.h"

namespace engine {

/// The game's standing with the system around it.
class Application : public Service<Application> {
 public:
  /// From the next frame on, game time and sound stand still, and only objects marked
  /// "runsWhileSuspended" run or take touches, until every `suspend` has had its `resume`.
  /// Components hear of both changes by `onApplicationPause`.
  void suspend() { ++suspensions_; }
  void resume() { suspensions_ -= suspensions_ > 0; }
  bool isSuspended() const { return suspensions_ > 0; }

  /// The most frames a second that a window draws.
  int targetFrameRate = 30;
  /// Hands an address to the system's browser. Without a window it does nothing.
  std::function<void(const std::string&)> openUrl = [](const std::string&) {};

 private:
  int suspensions_ = 0;
};

inline Application& application() { return Application::current(); }

}  // namespace engine
