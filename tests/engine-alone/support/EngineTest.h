#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"

namespace engine {

/// An engine of its own for each test, with nothing of the game: its assets are a folder that
/// holds only a small "Layers.json", its wall clock is the test's `unixTime`, and the test drives
/// its frames. The test fails if anything is logged as an error that it has not claimed with
/// `takeErrors`.
class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;
  /// "default" and "wall" meet, and so do "ghost" and "ghost"; nothing else does.
  static constexpr std::string_view kLayerNames[] = {"default", "wall", "ghost"};

  EngineTest();
  ~EngineTest() override;
  void TearDown() override;

  Engine& engine() { return *engine_; }
  void frame(double realSeconds = kFrame);
  /// Frames of `kFrame` for that long, at least one.
  void wait(double seconds);

  /// An object from a template's text.
  Object& make(std::string_view json, Handle<Object> parent = {});
  /// The template of that text, kept for the test.
  const Template& templateOf(std::string_view json);
  /// The error lines since the last call.
  std::vector<std::string> takeErrors();

  int64_t unixTime = 1'800'000'000;

 private:
  TemporaryFolder assets_, data_;
  std::optional<Engine> engine_;
  std::vector<std::unique_ptr<Template>> templates_;
  size_t errorsTaken_ = 0;
};

MATCHER_P2(IsNear, point, tolerance,
           fmt::format("is within {} of ({}, {})", tolerance, point.x, point.y)) {
  *result_listener << "(" << arg.x << ", " << arg.y << ")";
  return glm::distance(vec2(arg), vec2(point)) <= tolerance;
}

}  // namespace engine
