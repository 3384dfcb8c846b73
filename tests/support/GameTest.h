#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "play/Player.h"

namespace Vornak::Quenlor {

/// A running game for each test. The test fails if anything is logged as an error that it has not
/// claimed with `TakeErrors`.
class GameTest : public testing::Test {
 protected:
  /// Change them before the first use of `player()`, or before `Restart`.
  PlayerOptions options;

  GameTest();
  void TearDown() override;

  /// Starts the game on first use.
  Player& player();
  /// Quits and starts again with the same data folder.
  void Restart();

  /// Adds or replaces a content file, such as "Data/MapJson/map9.json", for the next start.
  void WriteAsset(const std::string& path, std::string_view text);
  /// An object from a template's text.
  Object& Make(std::string_view json);
  /// An awake instance of a template of the game's.
  Object& Spawn(std::string_view path, vec2 position);
  /// The error lines since the last call.
  std::vector<std::string> TakeErrors();

 private:
  TemporaryFolder data_, assets_;
  std::optional<Player> player_;
  std::vector<std::unique_ptr<Template>> templates_;
  size_t errorsTaken_ = 0;
};

/// A game that is running from the start, for tests that never change its options.
class RunningGameTest : public GameTest {
 protected:
  RunningGameTest() { player(); }
};

MATCHER_P2(IsNear, point, tolerance,
           fmt::format("is within {} of ({}, {})", tolerance, point.x, point.y)) {
  *result_listener << "(" << arg.x << ", " << arg.y << ")";
  return glm::distance(vec2(arg), vec2(point)) <= tolerance;
}

}  // namespace Vornak::Quenlor
