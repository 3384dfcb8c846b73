#pragma once

#include <map>
#include <vector>

#include "core/Singleton.h"
#include "core/audioEnum.h"
#include "engine/audio/Mixer.h"

namespace Vornak::Quenlor {

/// Plays the game's sounds from one table. Each sound has a cooldown, which swallows requests that
/// come too soon, and as many voices as it has ever needed to overlap itself.
class Audio : public Singleton<Audio, SecondCopy::destroysItself> {
 public:
  /// Which of the player's two volumes scales a sound.
  enum class AudioType { normal, button, effect };

  class AudioClipInfo {
   public:
    AudioClipInfo(const SoundClip* clip, float volume, float countDownTime, bool isLoop,
                  AudioType audioType);

    void PlayAudioSource(float delay = 0);
    void StopAudioSource();
    bool AtLeastASoundPlay() const;
    void ApplyVolume();

    const SoundClip* Clip() const { return audioClip; }
    const std::vector<Voice>& Sources() const { return audioSource; }
    int TimesStarted() const { return timesStarted; }

   private:
    Voice& CreateNewAudioSourceSource();
    float ScaledVolume() const;

    const SoundClip* audioClip;
    std::vector<Voice> audioSource;
    float volume, countDownTime;
    float lastTimePlayClip = kLongAgo;
    bool isLoop;
    AudioType audioType;
    int timesStarted = 0;
  };

  std::map<audioEnum, AudioClipInfo> soundList;

  /// Needs the volumes of the settings panel. No sound can be played before it.
  void InitAudioClip();

  /// The cooldown counts from now, whatever the `delay` in seconds.
  void PlaySound(audioEnum clipID, float delay = 0);
  void PlayButtonAudio() { PlaySound(audioEnum::ClickButton); }
  /// At most one at a time.
  void PlayFireSpearSound();
  void StopSound(audioEnum clipID);
  void StopAllSounds();

 private:
  void CheckSoundListEnumNotInit() const;
};

}  // namespace Vornak::Quenlor
