/*
 * Plays sound clips through SDL_mixer, with a limiter over the finished mix. Channels decides
 * which channel a new sound takes and which one fades out; voices_ remembers the voice last given
 * to each channel, and later calls find their channel by it. The audio device must be open before
 * a SoundDevice is made, since the constructor sets up its channels at once and the destructor
 * closes it.
 */
#include "engine/platform/SoundDevice.h"

#include <SDL_mixer.h>

#include <array>

#include "engine/audio/Channels.h"
#include "engine/audio/Limiter.h"
#include "engine/base/Log.h"
#include "engine/platform/Sdl.h"

namespace engine {
namespace {

constexpr int kChannels = Channels::kCount;

class SoundDevice : public Speaker {
 public:
  SoundDevice() {
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(
        [](void* limiter, Uint8* stream, int bytes) {
          static_cast<Limiter*>(limiter)->process(
              {reinterpret_cast<float*>(stream), size_t(bytes) / sizeof(float)});
        },
        &limiter_);
  }

  ~SoundDevice() override {
    // The callback holds a pointer to limiter_, so it goes first. Chunks are freed by hand before
    // the mixer closes; left to the members' own end, they would outlive it.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void load(const SoundClip& clip) override {
    chunks_[clip.file].reset(Mix_LoadWAV(clip.file.c_str()));
    if (!chunks_[clip.file]) logError("{}: {}", clip.file.string(), Mix_GetError());
  }

  void play(uint64_t voice, const SoundClip& clip, float volume, bool loop) override {
    Mix_Chunk* chunk = chunks_[clip.file].get();
    if (!chunk) return;
    auto choice =
        channels_.place(clip, loop, [](int channel) { return Mix_Playing(channel) != 0; });
    if (choice.fadeOut >= 0) Mix_FadeOutChannel(choice.fadeOut, Channels::kFadeMs);
    if (choice.channel < 0) return;
    // Must come before setVolume, which looks the channel up by voice; the volume in turn is set
    // before the first sample plays.
    voices_[choice.channel] = voice;
    setVolume(voice, volume);
    Mix_PlayChannel(choice.channel, chunk, loop ? -1 : 0);
  }

  void setVolume(uint64_t voice, float volume) override {
    if (int channel = channelOf(voice); channel < kChannels)
      Mix_Volume(channel, int(std::lround(volume * MIX_MAX_VOLUME)));
  }

  // Faded, not cut, which would click.
  void stop(uint64_t voice) override {
    if (int channel = channelOf(voice); channel < kChannels)
      Mix_FadeOutChannel(channel, Channels::kFadeMs);
  }

  void setPaused(bool paused) override { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

 private:
  // Gives kChannels for a voice that never got a channel, or whose channel has gone to another
  // since; callers then do nothing.
  int channelOf(uint64_t voice) const {
    return int(std::ranges::find(voices_, voice) - voices_.begin());
  }

  std::map<std::filesystem::path, Owned<Mix_Chunk, Mix_FreeChunk>> chunks_;
  std::array<uint64_t, kChannels> voices_{};
  Channels channels_;
  Limiter limiter_;
};

}  // namespace

std::unique_ptr<Speaker> openSoundDevice() {
  // Mixed as floats, which can pass full scale on their way to the limiter.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
      Mix_OpenAudioDevice(44100, AUDIO_F32SYS, 1, 1024, nullptr, 0) == 0)
    return std::make_unique<SoundDevice>();
  logInfo("no sound device ({}); the game will be silent", SDL_GetError());
  SDL_QuitSubSystem(SDL_INIT_AUDIO);  // and with it the thread that watches for new devices
  return nullptr;
}

}  // namespace engine
