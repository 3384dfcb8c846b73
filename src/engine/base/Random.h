#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/Math.h"
#include "engine/base/Service.h"

namespace engine {

/// A small generator that gives the same numbers on every platform.
class Random {
 public:
  explicit Random(uint64_t seed = 0) : state_(seed) {}

  uint64_t bits() {
    uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
  }

  /// From 0 to 1.
  float unit() { return float(bits() >> 40) / float((1 << 24) - 1); }
  float between(float min, float max) { return min + (max - min) * unit(); }
  float in(Range range) { return between(range.min, range.max); }
  /// From `first` to `last`, both included.
  int integer(int first, int last) { return first + int(bits() % uint64_t(last - first + 1)); }
  size_t index(size_t count) { return bits() % count; }
  bool coin() { return bits() & 1; }
  vec2 direction() { return directionOf(between(0, 360)); }
  vec2 inUnitCircle() {
    float radius = std::sqrt(unit());
    return radius * direction();
  }
  vec2 in(const Rect& rect) { return rect.at({unit(), unit()}); }
  /// `items` must not be empty.
  auto& pick(auto&& items) { return items[index(std::size(items))]; }

 private:
  uint64_t state_;
};

/// The run's two streams: what only decorates never shifts the numbers that decide the game.
struct RandomStreams : Service<RandomStreams> {
  explicit RandomStreams(uint64_t seed) : game(seed), decoration(~seed) {}
  Random game, decoration;
};

inline Random& rng() { return RandomStreams::current().game; }
inline Random& decorationRng() { return RandomStreams::current().decoration; }

}  // namespace engine
