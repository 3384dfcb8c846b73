/*
 * Reads WAV clips, describes them by level, envelope and spectrum, and mixes them so that clicks
 * can be measured. `MixingSpeaker` takes play and stop calls at any time, but sound is made only
 * in `render`, and the number of samples in `mixed` is the clock that fades go by. For each sample
 * `render` gets two versions from each channel, as played and smoothed, and sends only the played
 * sum through the limiter. `Measure` then compares the output with the smoothed mix.
 */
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
  // The fields are read at fixed offsets, so a file with another chunk before its data is turned
  // down.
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
  // -32768 becomes exactly -1, while 32767 stays just under 1.
  std::ranges::transform(raw, samples.begin(), [](int16_t s) { return float(s) / 32768; });
  return samples;
}

std::vector<BakedClip> BakedClips() {
  std::vector<BakedClip> clips;
  for (const auto& file :
       std::filesystem::directory_iterator(engine::programFolder() / "assets/AudioClip"))
    if (file.path().extension() == ".wav")
      clips.push_back({file.path().stem().string(), ReadWave(file.path())});
  // The folder is listed in no set order, so the clips are sorted here.
  std::ranges::sort(clips, {}, &BakedClip::name);
  return clips;
}

// The coefficients are divided by `a0` here, so that the filter step needs no division. The three
// `b` add up to 0, which shuts out a constant offset.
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
  // The older value moves first, or both would end up holding the newest. Because of this memory
  // each signal needs a filter of its own.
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
    // Keeps a running sum of the last `width` squares. With a width of 2 and samples 1, 0, 3 it is
    // 1 and then 9, once the first square has dropped out. Windows that are not yet full are not
    // compared.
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
    // A frame is 882 samples; the last may be shorter and is averaged over its own length.
    auto frame = samples.subspan(start, std::min(kFrame, samples.size() - start));
    double sum = 0;
    for (float s : frame) sum += double(s) * s;
    envelope.push_back(Decibels(float(std::sqrt(sum / double(frame.size())))));
  }
  float loudest = envelope.empty() ? 0 : *std::ranges::max_element(envelope);
  // A silent clip comes out as all 0, since each of its frames equals the loudest.
  for (float& level : envelope) level = std::max(level - loudest, -50.f);
  return envelope;
}

std::vector<float> Spectrum(std::span<const float> samples) {
  std::vector<float> bands;
  // Three steps double the frequency: 50, 63, 79, 100 Hz. Each band starts a new filter, so
  // nothing rings over from the one before.
  for (float hz = 50; hz <= 16000; hz *= std::cbrt(2.f)) {
    Biquad filter = Biquad::BandPass(hz, 4.3f);
    double sum = 0;
    for (float s : samples) {
      float y = filter(s);
      sum += double(y) * y;
    }
    // The tiny term keeps the logarithm finite for a silent band, at -120 dB.
    bands.push_back(10 * std::log10(float(sum / double(samples.size())) + 1e-12f));
  }
  float loudest = *std::ranges::max_element(bands);
  for (float& band : bands) band = std::max(band - loudest, -60.f);
  return bands;
}

float Correlation(std::span<const float> a, std::span<const float> b, float padding) {
  size_t n = std::max(a.size(), b.size());
  if (n == 0) return 0;
  // The padding counts in the means and sums, so it should be the silence of the scale in use: 0
  // for samples, but -50 for an `Envelope`.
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
  // A flat series has no variance to divide by, and gives 0.
  return aa > 0 && bb > 0 ? float(ab / std::sqrt(aa * bb)) : 0;
}

void MixingSpeaker::load(const engine::SoundClip& clip) {
  // A file that cannot be read is kept as an empty clip and not tried again. Channels point into
  // this map, whose entries stay in place as others are added.
  if (!clips_.contains(clip.file)) clips_[clip.file] = ReadWave(clip.file);
}

MixingSpeaker::Channel* MixingSpeaker::find(uint64_t voice) {
  for (Channel& channel : channels_)
    if (channel.samples && channel.voice == voice) return &channel;
  return nullptr;
}

void MixingSpeaker::play(uint64_t voice, const engine::SoundClip& clip, float volume, bool loop) {
  load(clip);
  auto choice = plan_.place(clip, loop, [this](int channel) { return channels_[channel].samples; });
  // Done before the early return, so that the fade begins even when the new sound gets no channel.
  if (choice.fadeOut >= 0) fadeOut(channels_[choice.fadeOut]);
  if (choice.channel < 0) {
    ++dropped;
    return;
  }
  // Volume goes in steps of 1/128: 0.3 becomes 38/128, about 0.297. The fields not listed go back
  // to their defaults, which clears an old fade.
  channels_[choice.channel] = {&clips_[clip.file], 0, std::round(volume * 128) / 128, loop, voice};
}

void MixingSpeaker::setVolume(uint64_t voice, float volume) {
  if (Channel* channel = find(voice)) channel->volume = std::round(volume * 128) / 128;
}

void MixingSpeaker::stop(uint64_t voice) {
  if (Channel* channel = find(voice)) fadeOut(*channel);
}

void MixingSpeaker::fadeOut(Channel& channel) {
  // A second stop neither restarts the fade nor is counted.
  if (channel.fadeFrom) return;
  ++faded;
  channel.fadeFrom = mixed.size();
}

std::pair<float, float> MixingSpeaker::next(Channel& channel) {
  if (!channel.samples) return {0, 0};
  const std::vector<float>& samples = *channel.samples;
  if (channel.position >= samples.size()) {
    // An empty looping clip has to end here too, as starting over would read past its end.
    if (!channel.loop || samples.empty()) {
      channel = {};
      return {0, 0};
    }
    channel.position = 0;
  }
  float value = samples[channel.position++] * channel.volume;
  if (!channel.fadeFrom) return {value, value};
  constexpr size_t kBlock = 1024, kLength = engine::Channels::kFadeMs * kSampleRate / 1000;
  size_t now = mixed.size(), gone = now - *channel.fadeFrom;
  // The factor moves only on block borders: a fade begun at sample 1000 stays at 1 until sample
  // 1024, when 24 samples have gone by.
  if (now % kBlock == 0) channel.fade = gone >= kLength ? 0 : 1 - float(gone) / float(kLength);
  // Follows the stepped factor with a time constant of 220.5 samples, which is 5 ms.
  channel.smoothFade += (channel.fade - channel.smoothFade) / (kSampleRate / 200.f);
  if (channel.fade == 0 && channel.smoothFade < 1e-4f) channel = {};
  return {value * channel.fade, value * channel.smoothFade};
}

void MixingSpeaker::render(double seconds) {
  size_t count = size_t(std::lround(seconds * kSampleRate));
  for (size_t i = 0; i < count; ++i) {
    if (mixed.size() % (kSampleRate / 100) == 0)
      sounding.push_back(int(std::ranges::count_if(channels_, &Channel::samples)));
    float sum = 0, smooth = 0;
    // A pause adds silence and holds the clips where they are, but the clock of the fades runs on.
    if (!paused_)
      for (Channel& channel : channels_) {
        // Inside the loop this `clean` is one channel's sample and hides the member of that name.
        auto [played, clean] = next(channel);
        sum += played, smooth += clean;
      }
    // Added after the loop, because `next` takes the size of `mixed` as the present moment for
    // each channel.
    mixed.push_back(sum);
    clean.push_back(smooth);
    float sample = sum;
    // Goes through one sample at a time, so that the gain can be noted for each.
    limiter_.process({&sample, 1});
    out.push_back(sample);
    gain.push_back(limiter_.gain());
  }
}

MixFigures Measure(const MixingSpeaker& speaker) {
  MixFigures figures{};
  const size_t n = speaker.out.size(), delay = engine::Limiter::kDelay;
  figures.mixedPeak = Decibels(Peak(speaker.mixed));
  figures.outPeak = Decibels(Peak(speaker.out));
  figures.mostSounding = std::ranges::max(speaker.sounding);
  // The gain as a listener hears it, as a change of volume: averaged over 5 ms. What is left of
  // its changes is crackle.
  const size_t half = kSampleRate / 400;
  std::vector<double> sums(n + 1);
  // With these prefix sums each average below takes one subtraction: `sums[5] - sums[2]` covers
  // gains 2 to 4.
  for (size_t i = 0; i < n; ++i) sums[i + 1] = sums[i] + speaker.gain[i];
  double error = 0, energy = 0;
  int frames = 0, crackling = 0;
  double frameError = 0, frameEnergy = 0;
  size_t over3 = 0, over6 = 0;
  float deepest = 1;
  for (size_t i = 0; i < n; ++i) {
    size_t from = i > half ? i - half : 0, to = std::min(n, i + half);
    float smooth = float((sums[to] - sums[from]) / double(to - from));
    // The output lags by `delay`, so it is compared with the clean sample from that much earlier.
    float clean = i >= delay ? speaker.clean[i - delay] * smooth : 0;
    float wrong = speaker.out[i] - clean;
    error += wrong * wrong, energy += speaker.out[i] * speaker.out[i];
    frameError += wrong * wrong, frameEnergy += speaker.out[i] * speaker.out[i];
    if ((i + 1) % (kSampleRate / 100) == 0) {
      // Stretches under -60 dB are not judged. A louder one crackles if its error passes a
      // hundredth of its energy, which is -20 dB.
      if (frameEnergy > 1e-6 * (kSampleRate / 100)) {
        ++frames;
        if (frameError > frameEnergy / 100) ++crackling;
      }
      frameError = frameEnergy = 0;
    }
    // A gain of 0.708 is about -3 dB and 0.501 about -6 dB, so a sample in the second count is in
    // the first as well.
    over3 += speaker.gain[i] < 0.708f, over6 += speaker.gain[i] < 0.501f;
    deepest = std::min(deepest, speaker.gain[i]);
  }
  figures.over3dB = float(over3) / float(std::max<size_t>(n, 1));
  figures.over6dB = float(over6) / float(std::max<size_t>(n, 1));
  figures.deepestDb = Decibels(deepest);
  figures.distortionDb = energy > 0 ? 10 * std::log10(float(error / energy)) : -200;
  figures.crackleShare = frames ? float(crackling) / float(frames) : 0;
  return figures;
}

}  // namespace Vornak::Quenlor
