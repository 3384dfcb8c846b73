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

 private:
  struct Services;
  std::unique_ptr<Services> services_;
};

}  // namespace engine
