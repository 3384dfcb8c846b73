#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "core/Prelude.h"
#include "engine/render/Painter.h"
#include "engine/render/SoftwareSurface.h"
#include "engine/storage/Files.h"
#include "skills/SkillID.h"

namespace Vornak::Quenlor {

struct PlayerOptions {
  uint64_t seed = 1;
  /// Empty: a fresh temporary folder.
  std::filesystem::path dataFolder;
  /// Empty: the build's own.
  std::filesystem::path assets;
  /// Files here replace or add to the assets.
  std::filesystem::path extraAssets;
  glm::ivec2 size{1920, 1080};
  /// Unix seconds at the start of the run; the wall clock goes on with the simulated frames.
  int64_t startTime = 1'800'000'000;
  /// Starts as a player who has seen every tutorial and answered the consent form.
  bool veteran = false;
  /// Where the sound goes; none by default. It must outlive the player.
  engine::Speaker* speaker = nullptr;
};

/// The player was asked for something that cannot be done.
struct PlayError : std::runtime_error {
  template <class... Args>
  explicit PlayError(fmt::format_string<Args...> format, Args&&... args)
      : runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Runs the real game without a display or a sound device, at a simulated 60 frames a second, and
/// plays it by touches. It has run the first frame when it is made.
class Player {
 public:
  static constexpr double kFrame = 1.0 / 60;

  /// Wall time, drawing aside.
  struct Timing {
    size_t frames = 0;
    double medianMs = 0, p99Ms = 0, maxMs = 0, totalMs = 0, solverMs = 0;
    /// Milliseconds in each part of the frames, drawing included.
    FrameCosts phasesMs;
  };

  explicit Player(const PlayerOptions& options = {});

  Engine& engine() { return game_.engine(); }

  void frame();
  /// At least one frame.
  void wait(double seconds);
  /// Runs frames until `holds`; false if it still does not after `seconds`.
  bool waitUntil(const std::function<bool()>& holds, double seconds);

  // Interface objects by name; the first that is visible.
  Object* findVisible(std::string_view name) const;
  void click(std::string_view name);
  void click(Object& target);
  void press(std::string_view name);
  void release(std::string_view name);
  /// Zero lifts the finger.
  void stick(std::string_view name, vec2 direction);

  /// Watches a full-screen advert to its reward, closes it, and lets the game hear of that. False
  /// if none is showing.
  bool sitThroughAdvert();

  /// A quick touch of a pixel of the screen.
  void tapPixel(vec2 pixel);

  // World points.
  void tap(vec2 point);
  void swipe(double seconds, const std::vector<vec2>& points);
  /// Moves the camera, and with a size zooms it, within its limits.
  void look(float x, std::optional<float> y = {}, std::optional<float> size = {});

  /// Loads the map of that number, from 1, past the menu and the overlay, and waits for its
  /// borders.
  void load(int number);
  /// Starts the map of that number by the buttons, from the menu or from another map, sits through
  /// the adverts, and waits until the overlay has gone.
  void startMap(int number);
  /// Makes the skill the current one by the skill bar, sitting through the adverts that open it.
  void chooseSkill(SkillID skill);
  /// Opens the map editor from the menu, once the overlay has gone, by the click of the button
  /// that the menu keeps hidden.
  void openMapEditor();

  /// Builds the frame's triangles without filling them.
  const DrawList& prepareDrawing();
  const Bitmap& picture();
  void shot(const std::filesystem::path& file);

  /// Since the last call.
  Timing takeTiming();

 private:
  Object& requireVisible(std::string_view name) const;
  vec2 reach(Object& target);
  vec2 screenPointOf(vec2 worldPoint) const;

  std::unique_ptr<TemporaryFolder> temporary_;
  Game game_;
  SoftwareSurface surface_;
  Painter painter_{surface_};

  struct Finger {
    int64_t id;
    vec2 pixel;
  };
  std::map<std::string, Finger, std::less<>> held_;
  /// Far above the numbers that a script gives its own fingers.
  int64_t lastFinger_ = 1'000'000;
  std::vector<double> frameMs_;
  double solverSecondsBefore_ = 0;
  FrameCosts costsBefore_;
};

/// The active objects, in hierarchy order, that have this name or a component of this class.
std::vector<Object*> FindActive(std::string_view name);

}  // namespace Vornak::Quenlor
