#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {

/// Turns a mix down just enough that it never clips, and slowly back up.
class Limiter {
 public:
  static constexpr float kCeiling = 0.95f;

  void process(std::span<float> samples) {
    constexpr float kRelease = 0.99992f;  // About 0.3 s at 44.1 kHz.
    for (float& sample : samples) {
      peak_ = std::max({std::abs(sample), peak_ * kRelease, kCeiling});
      sample *= kCeiling / peak_;
    }
  }

 private:
  float peak_ = kCeiling;
};

}  // namespace engine
