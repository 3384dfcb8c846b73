#pragma once

#include <cmath>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace Vornak::Quenlor {

constexpr int kSampleRate = 44100;

/// A baked clip's samples, in full scale -1..1; empty if the file is no plain 16-bit mono WAV.
std::vector<float> ReadWave(const std::filesystem::path& file);

/// The baked clips of `build/assets/AudioClip`, by name, in the order of their names.
struct BakedClip {
  std::string name;
  std::vector<float> samples;
};
std::vector<BakedClip> BakedClips();

/// A second-order filter of the usual cookbook kinds.
class Biquad {
 public:
  static Biquad HighPass(float hz, float q = 0.7071f);
  static Biquad BandPass(float hz, float q);
  float operator()(float x);

 private:
  float b0_, b1_, b2_, a1_, a2_, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

std::vector<float> HighPassed(std::span<const float> samples, float hz);

/// The largest RMS over any `window` seconds, in dB of full scale (-200 for silence).
float LoudestRms(std::span<const float> samples, float window = 0.3f);
float Peak(std::span<const float> samples);
/// The level of each 20 ms, in dB relative to the loudest, down to -50.
std::vector<float> Envelope(std::span<const float> samples);
/// The level of each third of an octave from 50 Hz to 16 kHz, in dB relative to the loudest band.
std::vector<float> Spectrum(std::span<const float> samples);
/// Pearson's correlation over the length of the longer, the shorter padded.
float Correlation(std::span<const float> a, std::span<const float> b, float padding = 0);

inline float Decibels(float amplitude) {
  return amplitude > 1e-10f ? 20 * std::log10(amplitude) : -200;
}

}  // namespace Vornak::Quenlor
