#pragma once

#include <cstdint>

namespace engine {

/// Channels from 0 to 1, not premultiplied. Opaque white unless said otherwise.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// From 0xRRGGBB.
  static constexpr Color rgb(uint32_t hex, float alpha = 1) {
    auto channel = [hex](int shift) { return float(hex >> shift & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  bool operator==(const Color&) const = default;
};

/// `from` at t = 0 and `to` at t = 1, for numbers, vectors and colours.
template <class T>
constexpr T blend(const T& from, const T& to, float t) {
  return from * (1 - t) + to * t;
}

}  // namespace engine
