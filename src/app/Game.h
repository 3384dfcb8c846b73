#pragma once

#include <filesystem>
#include <vector>

#include "engine/Engine.h"

namespace Vornak::Quenlor {

/// An engine with the game's scene in it, ready for its first frame.
class Game {
 public:
  /// The layer names are the game's, whatever `settings` says. Throws if the scene cannot be
  /// loaded.
  explicit Game(engine::EngineSettings settings);

  engine::Engine& engine() { return engine_; }

 private:
  engine::Engine engine_;
};

}  // namespace Vornak::Quenlor
