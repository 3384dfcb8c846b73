#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/time/Clock.h"

namespace engine {

class Painter;
class Speaker;

/// All that a run takes from outside, besides its frames and its input.
struct EngineSettings {
  std::vector<std::filesystem::path> assetFolders;
  std::filesystem::path dataFolder;
  std::span<const std::string_view> layerNames;
  uint64_t seed = 1;
  glm::ivec2 screenSize{1920, 1080};
  Clock::WallClock wallClock;
  Speaker* speaker = nullptr;  ///< Must outlive the engine.
};

/// Wall seconds that the engine has spent in each part of its frames since it started.
struct FrameCosts {
  double input = 0;        ///< Input, first-frame hooks, and the interface's share of the touches.
  double physics = 0;      ///< Physics step hooks, the steps, and routines that wait for them.
  double contacts = 0;     ///< Contact and joint-break hooks, within the steps and after them.
  double frameHooks = 0;   ///< `onFrame` and `onLateFrame`.
  double routines = 0;     ///< Routines that wait for time or frames, and tweens.
  double destruction = 0;  ///< What was marked for destruction, and the contacts that it ends.
  double layout = 0;       ///< Laying the interface out and saving preferences.
  double drawing = 0;      ///< `draw`.
};

/// Owns the services, and runs them in order, a frame at a time. It knows no window and no real
/// clock: a window, a script or a test drives it. Only one exists at a time.
class Engine {
 public:
  /// Throws a `ContentError` if the assets' "Layers.json" is unusable.
  explicit Engine(const EngineSettings& settings);
  ~Engine();

  void frame(double realSeconds);
  void resize(glm::ivec2 screenSize);
  void draw(Painter& painter);
  const FrameCosts& costs() const { return costs_; }

 private:
  struct Services;
  std::unique_ptr<Services> services_;
  FrameCosts costs_;
};

}  // namespace engine
