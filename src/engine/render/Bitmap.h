#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <glm/gtc/type_precision.hpp>
#include <optional>
#include <vector>

namespace engine {

/// Red, green, blue and alpha, premultiplied: a colour with no alpha adds its light.
using Pixel = glm::u8vec4;

/// Rows run from the top.
struct Bitmap {
  glm::ivec2 size{0};
  std::vector<Pixel> pixels;

  Bitmap() = default;
  explicit Bitmap(glm::ivec2 size) : size(size), pixels(size_t(size.x) * size.y, Pixel(0)) {}

  Pixel& at(int x, int y) { return pixels[size_t(y) * size.x + x]; }
  const Pixel& at(int x, int y) const { return pixels[size_t(y) * size.x + x]; }

  static std::optional<Bitmap> load(const std::filesystem::path& png);
  /// `load` on a thread of its own.
  static std::future<std::optional<Bitmap>> loadSoon(const std::filesystem::path& png);
  /// For an opaque picture. False if the file cannot be written.
  [[nodiscard]] bool save(const std::filesystem::path& png) const;
};

}  // namespace engine
