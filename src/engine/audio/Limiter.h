#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace engine {

/// Turns a mix down just enough that it never passes `kCeiling`, and slowly back up. It looks
/// `kDelay` samples ahead, so that the gain slides down before a peak instead of snapping at it,
/// and holds its lowest gain for longer than a cycle of the deepest bass: a gain that moved within
/// each cycle would bend the wave, which is heard as crackle.
class Limiter {
 public:
  static constexpr float kCeiling = 0.95f;
  /// Samples by which the output lags the input: 5 ms at 44.1 kHz.
  static constexpr int kDelay = 220;
  /// A cycle of 30 Hz.
  static constexpr int kHold = 1470;

  void process(std::span<float> samples) {
    constexpr float kRelease = 0.99992f;  // About 0.3 s at 44.1 kHz.
    for (float& sample : samples) {
      // The gain that each sample needs, and the least of them over the window.
      float needed = std::min(1.f, kCeiling / std::max(std::abs(sample), 1e-9f));
      while (size_ > 0 && least(size_ - 1).gain >= needed) --size_;
      least(size_++) = {needed, count_};
      if (least(0).at + kWindow <= count_) first_ = (first_ + 1) % kRing, --size_;
      // Down at once to the held least, then back up slowly; the average over the look-ahead
      // turns the step down into a slope that is done by the time the peak comes out.
      held_ = std::min(least(0).gain, 1 - (1 - held_) * kRelease);
      sum_ += held_ - recent_[count_ % recent_.size()];
      recent_[count_ % recent_.size()] = held_;
      gain_ = std::min(1.f, float(sum_ / double(recent_.size())));
      float input = sample;
      // The clamp only catches the rounding of the average.
      sample = std::clamp(delayed_[count_ % delayed_.size()] * gain_, -kCeiling, kCeiling);
      delayed_[count_ % delayed_.size()] = input;
      ++count_;
    }
  }

  /// As applied to the last sample given out.
  float gain() const { return gain_; }

 private:
  static constexpr int kWindow = 2 * kDelay + kHold, kRing = kWindow + 1;
  struct Need {
    float gain;
    long long at;
  };
  /// The rising least gains of the window, oldest first: a ring, so that the sound's thread never
  /// allocates.
  std::array<Need, kRing> least_{};
  int first_ = 0, size_ = 0;
  Need& least(int i) { return least_[(first_ + i) % kRing]; }
  std::array<float, kDelay + 1> recent_ = filled(1.f);
  std::array<float, kDelay> delayed_{};
  double sum_ = kDelay + 1;
  float held_ = 1, gain_ = 1;
  long long count_ = 0;

  static constexpr std::array<float, kDelay + 1> filled(float value) {
    std::array<float, kDelay + 1> values{};
    values.fill(value);
    return values;
  }
};

}  // namespace engine
