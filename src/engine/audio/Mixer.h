#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Service.h"

namespace engine {

struct SoundClip {
  std::filesystem::path file;
  float seconds = 0;
};

/// Where sound comes out. A run without one is silent and otherwise exactly the same.
class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void load(const SoundClip& clip) = 0;
  /// `voice` is any number by which the sound is referred to later.
  virtual void play(uint64_t voice, const SoundClip& clip, float volume, bool loop) = 0;
  virtual void setVolume(uint64_t voice, float volume) = 0;
  virtual void stop(uint64_t voice) = 0;
  virtual void setPaused(bool paused) = 0;
};

/// Plays one clip, once at a time. Whether it is playing is reckoned by the clock, not asked of the
/// device, so that a run does not depend on the machine.
class Voice {
 public:
  explicit Voice(const SoundClip* clip = nullptr, bool loop = false) : clip_(clip), loop_(loop) {}

  /// From the start, after `delay` seconds of real time, which count as playing.
  void play(float delay = 0);
  void stop();
  bool isPlaying() const;
  float volume() const { return volume_; }
  /// Limited to 0..1.
  void setVolume(float volume);

 private:
  friend class Mixer;
  const SoundClip* clip_;
  bool loop_;
  float volume_ = 1;
  uint64_t id_ = 0;
  double end_ = 0;
};

class Mixer : public Service<Mixer> {
 public:
  explicit Mixer(Speaker* speaker) : speaker_(speaker) {}

  /// Null, with one line in the error log, if it is missing or unreadable.
  const SoundClip* clip(std::string_view path);

  void advance(float realSeconds);
  void setPaused(bool paused);

 private:
  friend class Voice;
  struct Delayed {
    double start;
    Voice voice;
  };

  void startDue();

  Speaker* speaker_;
  std::map<std::string, std::unique_ptr<SoundClip>, std::less<>> clips_;
  std::vector<Delayed> delayed_;
  double now_ = 0;
  uint64_t lastId_ = 0;
  bool paused_ = false;
};

inline Mixer& mixer() { return Mixer::current(); }

}  // namespace engine
