#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"

namespace engine {

/// The desktop's window. It drives an engine by the real clock, draws its frames, and turns the
/// mouse, the wheel and the keys into the same fingers that a touch screen gives.
class Window {
 public:
  /// Throws a `std::runtime_error` that says why if there is no display.
  Window(const std::string& title, const std::optional<glm::ivec2>& size, bool fullScreen);
  ~Window();

  glm::ivec2 pixelSize() const;
  /// Until the window is closed, or for that many frames.
  void run(Engine& engine, std::optional<int> frames);

 private:
  struct Native;
  std::unique_ptr<Native> native_;
};

/// Where the system keeps this user's data for the program.
std::filesystem::path userDataFolder(const std::string& program);
/// The folder of the running executable.
std::filesystem::path programFolder();

}  // namespace engine
