#pragma once

#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/Channels.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/Mixer.h"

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

/// A sound output that mixes as the machine's does, channel for channel, and keeps what it sent
/// out, for measuring. Fades move the volume once a block of 1024 samples, as the machine's do.
/// Beside it runs a clean mix of the same sounds, in which every cut and every step of a fade is
/// smoothed over 5 ms, so that the difference between the two is the clicks.
class MixingSpeaker : public engine::Speaker {
 public:
  void load(const engine::SoundClip& clip) override;
  void play(uint64_t voice, const engine::SoundClip& clip, float volume, bool loop) override;
  void setVolume(uint64_t voice, float volume) override;
  void stop(uint64_t voice) override;
  void setPaused(bool paused) override { paused_ = paused; }

  /// Mixes that much more of the output.
  void render(double seconds);

  /// The mix before the limiter, the clean mix before the limiter, and the output.
  std::vector<float> mixed, clean, out;
  /// The limiter's gain at each sample of `out`.
  std::vector<float> gain;
  /// Channels sounding, at each 10 ms.
  std::vector<int> sounding;
  /// Sounds faded out while sounding, and sounds not played for want of a channel.
  int faded = 0, dropped = 0;

 private:
  struct Channel {
    const std::vector<float>* samples = nullptr;
    size_t position = 0;
    float volume = 0;
    bool loop = false;
    uint64_t voice = 0;
    /// While fading: the sample at which it began, and the volume's factor now and smoothed.
    std::optional<size_t> fadeFrom;
    float fade = 1, smoothFade = 1;
  };
  /// The next sample as played, and as the clean mix has it.
  std::pair<float, float> next(Channel& channel);
  void fadeOut(Channel& channel);
  Channel* find(uint64_t voice);

  std::map<std::filesystem::path, std::vector<float>> clips_;
  std::array<Channel, engine::Channels::kCount> channels_;
  engine::Channels plan_;
  engine::Limiter limiter_;
  bool paused_ = false;
};

/// What a run of the mix came to.
struct MixFigures {
  float mixedPeak, outPeak;  ///< dB of full scale.
  int mostSounding;
  /// Shares of the time when the limiter took off more than 3 and 6 dB, and the most it took.
  float over3dB, over6dB, deepestDb;
  /// The clicks and crackle: their energy relative to the output's, in dB, and the share of 10 ms
  /// stretches in which they are louder than 20 dB under the sound.
  float distortionDb, crackleShare;
};
MixFigures Measure(const MixingSpeaker& speaker);

}  // namespace Vornak::Quenlor
