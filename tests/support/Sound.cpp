#include "support/Sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>
#include <numeric>

#include "engine/platform/Window.h"

namespace Vornak::Quenlor {

std::vector<float> ReadWave(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char header[44];
  if (!in.read(header, sizeof header) || std::memcmp(header + 8, "WAVE", 4) != 0 ||
      std::memcmp(header + 36, "data", 4) != 0)
    return {};
  uint16_t channels, bits;
  uint32_t rate, bytes;
  std::memcpy(&channels, header + 22, 2);
  std::memcpy(&rate, header + 24, 4);
  std::memcpy(&bits, header + 34, 2);
  std::memcpy(&bytes, header + 40, 4);
  if (channels != 1 || bits != 16 || rate != kSampleRate) return {};
  std::vector<int16_t> raw(bytes / 2);
  if (!in.read(reinterpret_cast<char*>(raw.data()), std::streamsize(raw.size() * 2))) return {};
  std::vector<float> samples(raw.size());
  std::ranges::transform(raw, samples.begin(), [](int16_t s) { return float(s) / 32768; });
  return samples;
}

std::vector<BakedClip> BakedClips() {
  std::vector<BakedClip> clips;
  for (const auto& file :
       std::filesystem::directory_iterator(engine::programFolder() / "assets/AudioClip"))
    if (file.path().extension() == ".wav")
      clips.push_back({file.path().stem().string(), ReadWave(file.path())});
  std::ranges::sort(clips, {}, &BakedClip::name);
  return clips;
}

Biquad Biquad::HighPass(float hz, float q) {
  double w = 2 * std::numbers::pi * hz / kSampleRate, alpha = std::sin(w) / (2 * q),
         c = std::cos(w), a0 = 1 + alpha;
  Biquad f;
  f.b0_ = float((1 + c) / 2 / a0), f.b1_ = float(-(1 + c) / a0), f.b2_ = f.b0_;
  f.a1_ = float(-2 * c / a0), f.a2_ = float((1 - alpha) / a0);
  return f;
}

Biquad Biquad::BandPass(float hz, float q) {
  double w = 2 * std::numbers::pi * hz / kSampleRate, alpha = std::sin(w) / (2 * q),
         c = std::cos(w), a0 = 1 + alpha;
  Biquad f;
  f.b0_ = float(alpha / a0), f.b1_ = 0, f.b2_ = -f.b0_;
  f.a1_ = float(-2 * c / a0), f.a2_ = float((1 - alpha) / a0);
  return f;
}

float Biquad::operator()(float x) {
  float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
  return y;
}

std::vector<float> HighPassed(std::span<const float> samples, float hz) {
  // Two sections: twelve decibels an octave is too gentle for a line drawn at 300 Hz.
  Biquad first = Biquad::HighPass(hz), second = Biquad::HighPass(hz);
  std::vector<float> out(samples.size());
  std::ranges::transform(samples, out.begin(), [&](float x) { return second(first(x)); });
  return out;
}

float LoudestRms(std::span<const float> samples, float window) {
  size_t width = std::min(samples.size(), size_t(window * kSampleRate));
  if (width == 0) return -200;
  double sum = 0, loudest = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    sum += double(samples[i]) * samples[i];
    if (i >= width) sum -= double(samples[i - width]) * samples[i - width];
    if (i + 1 >= width) loudest = std::max(loudest, sum);
  }
  return Decibels(float(std::sqrt(std::max(loudest, 0.0) / double(width))));
}

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

std::vector<float> Envelope(std::span<const float> samples) {
  constexpr size_t kFrame = kSampleRate / 50;
  std::vector<float> envelope;
  for (size_t start = 0; start < samples.size(); start += kFrame) {
    auto frame = samples.subspan(start, std::min(kFrame, samples.size() - start));
    double sum = 0;
    for (float s : frame) sum += double(s) * s;
    envelope.push_back(Decibels(float(std::sqrt(sum / double(frame.size())))));
  }
  float loudest = envelope.empty() ? 0 : *std::ranges::max_element(envelope);
  for (float& level : envelope) level = std::max(level - loudest, -50.f);
  return envelope;
}

std::vector<float> Spectrum(std::span<const float> samples) {
  std::vector<float> bands;
  for (float hz = 50; hz <= 16000; hz *= std::cbrt(2.f)) {
    Biquad filter = Biquad::BandPass(hz, 4.3f);
    double sum = 0;
    for (float s : samples) {
      float y = filter(s);
      sum += double(y) * y;
    }
    bands.push_back(10 * std::log10(float(sum / double(samples.size())) + 1e-12f));
  }
  float loudest = *std::ranges::max_element(bands);
  for (float& band : bands) band = std::max(band - loudest, -60.f);
  return bands;
}

float Correlation(std::span<const float> a, std::span<const float> b, float padding) {
  size_t n = std::max(a.size(), b.size());
  if (n == 0) return 0;
  auto at = [&](std::span<const float> s, size_t i) {
    return double(i < s.size() ? s[i] : padding);
  };
  double meanA = 0, meanB = 0;
  for (size_t i = 0; i < n; ++i) meanA += at(a, i), meanB += at(b, i);
  meanA /= double(n), meanB /= double(n);
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < n; ++i) {
    double x = at(a, i) - meanA, y = at(b, i) - meanB;
    ab += x * y, aa += x * x, bb += y * y;
  }
  return aa > 0 && bb > 0 ? float(ab / std::sqrt(aa * bb)) : 0;
}

}  // namespace Vornak::Quenlor
