#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/Sound.h"

namespace Vornak::Quenlor {
namespace {

/// A run of equal samples near the top of the wave: a clip that was cut off, not shaped.
size_t LongestFlatTop(std::span<const float> samples) {
  float high = Peak(samples) / 2;
  size_t run = 0, longest = 0;
  for (size_t i = 1; i < samples.size(); ++i) {
    run = samples[i] == samples[i - 1] && std::abs(samples[i]) >= high ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

// Every baked clip is heard, also on a laptop's speakers, is not clipped, and is no copy of
// another under a new name.
TEST(Clips, AreHeardUnclippedAndEachItsOwn) {
  std::vector<BakedClip> clips = BakedClips();
  ASSERT_GE(clips.size(), 112u);
  struct Shape {
    std::vector<float> envelope, spectrum;
  };
  std::vector<Shape> shapes;
  for (const BakedClip& clip : clips) {
    SCOPED_TRACE(clip.name);
    ASSERT_FALSE(clip.samples.empty()) << "not a 16-bit mono WAV at 44.1 kHz";
    EXPECT_GT(LoudestRms(clip.samples), -45) << "silent";
    EXPECT_GT(LoudestRms(HighPassed(clip.samples, 300)), -40) << "nothing above 300 Hz";
    EXPECT_LT(Decibels(Peak(clip.samples)), -0.1f) << "at full scale";
    EXPECT_LT(LongestFlatTop(clip.samples), 4u) << "flat-topped";
    shapes.push_back({Envelope(clip.samples), Spectrum(clip.samples)});
  }
  // A copy whose noise was drawn anew, or with a filter moved a little, still has the same rise and
  // fall and the same colour: both correlate by 0.97 or more. Two different explosions, the closest
  // kin among the clips, stay near 0.93 together.
  for (size_t i = 0; i < clips.size(); ++i)
    for (size_t j = i + 1; j < clips.size(); ++j) {
      float envelope = Correlation(shapes[i].envelope, shapes[j].envelope, -50),
            spectrum = Correlation(shapes[i].spectrum, shapes[j].spectrum);
      EXPECT_FALSE(clips[i].samples == clips[j].samples)
          << clips[i].name << " is " << clips[j].name;
      EXPECT_LT(envelope * spectrum, 0.95f)
          << clips[i].name << " sounds as " << clips[j].name << ": envelopes " << envelope
          << ", spectra " << spectrum;
    }
}

}  // namespace
}  // namespace Vornak::Quenlor
