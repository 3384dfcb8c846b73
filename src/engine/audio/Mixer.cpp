/*
 * Plays sounds by a clock that `advance` moves, so whether a voice is playing is a comparison of
 * times, with or without a speaker. `Voice::play` queues a copy of the voice under a new number,
 * and `startDue` hands it to the speaker when due. Stopping or changing volume reaches both the
 * queued copy and the speaker's sound by that number.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// The bake writes plain PCM, whose header has a fixed layout.
std::optional<float> lengthOfWave(const std::filesystem::path& file) {
  char header[44];
  if (!std::ifstream(file, std::ios::binary).read(header, sizeof header) ||
      std::memcmp(header + 8, "WAVE", 4) != 0 || std::memcmp(header + 36, "data", 4) != 0)
    return std::nullopt;
  uint32_t bytesPerSecond, bytes;
  std::memcpy(&bytesPerSecond, header + 28, 4);
  // 176400 bytes at 88200 a second give 2 seconds.
  std::memcpy(&bytes, header + 40, 4);
  if (bytesPerSecond == 0) return std::nullopt;
  return float(bytes) / float(bytesPerSecond);
}

}  // namespace

const SoundClip* Mixer::clip(std::string_view path) {
  // The entry is made before loading, so a failed clip stays as null and is neither searched for
  // nor logged again.
  auto [entry, isNew] = clips_.try_emplace(std::string(path));
  if (!isNew) return entry->second.get();
  auto file = resources().findFile(path, ".wav");
  if (auto seconds = file ? lengthOfWave(*file) : std::nullopt) {
    entry->second = std::make_unique<SoundClip>(SoundClip{*file, *seconds});
    if (speaker_) speaker_->load(*entry->second);
  } else {
    logError("{}.wav: the sound is missing or cannot be read", path);
  }
  return entry->second.get();
}

void Mixer::advance(float realSeconds) {
  if (paused_) return;
  now_ += realSeconds;
  startDue();
}

void Mixer::startDue() {
  std::erase_if(delayed_, [this](const Delayed& entry) {
    // While paused the clock stands still, but `Voice::play` still calls this, so the entry has to
    // wait.
    if (entry.start > now_ || paused_) return false;
    const Voice& voice = entry.voice;
    if (speaker_) speaker_->play(voice.id_, *voice.clip_, voice.volume_, voice.loop_);
    return true;
  });
}

void Mixer::setPaused(bool paused) {
  paused_ = paused;
  if (speaker_) speaker_->setPaused(paused);
}

void Voice::play(float delay) {
  if (!clip_) return;
  stop();
  Mixer& m = mixer();
  id_ = ++m.lastId_;
  // Set before the copy is queued. At time 10, a delay of 0.5 and a clip of 2 seconds end at 12.5.
  end_ = loop_ ? std::numeric_limits<double>::infinity() : m.now_ + delay + clip_->seconds;
  m.delayed_.push_back({m.now_ + delay, *this});
  // Without this, even an undelayed sound would wait for the next `advance`.
  m.startDue();
}

void Voice::stop() {
  if (!isPlaying()) return;
  end_ = 0;
  std::erase_if(mixer().delayed_, [this](const auto& entry) { return entry.voice.id_ == id_; });
  if (Speaker* speaker = mixer().speaker_) speaker->stop(id_);
}

bool Voice::isPlaying() const { return mixer().now_ < end_; }

void Voice::setVolume(float volume) {
  // NaN fails the comparison and becomes 0.
  volume_ = volume > 0 ? std::min(volume, 1.f) : 0;
  if (!isPlaying()) return;
  // The queued copy has its own volume, which the speaker will be given when it starts.
  for (auto& entry : mixer().delayed_)
    if (entry.voice.id_ == id_) entry.voice.volume_ = volume_;
  if (Speaker* speaker = mixer().speaker_) speaker->setVolume(id_, volume_);
}

}  // namespace engine
