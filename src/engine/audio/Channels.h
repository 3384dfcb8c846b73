#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace engine {

struct SoundClip;

/// Which of a sound output's channels a new sound takes. A clip sounds on at most
/// `kVoicesPerClip` channels: more copies of one sound only make it louder, so the oldest is faded
/// out to make room for the new one. A sound for which no channel is free is not played and fades
/// nothing, since cutting one that is sounding would click.
class Channels {
 public:
  static constexpr int kCount = 64, kVoicesPerClip = 4;
  /// A device moves a fade once a block of about 23 ms: shorter would step down as a cut does.
  static constexpr int kFadeMs = 100;

  struct Choice {
    int channel = -1;  ///< -1: the sound is not played.
    int fadeOut = -1;  ///< A channel of the same clip to fade out, or -1.
  };

  /// `sounding(channel)` says whether a channel still sounds, fading ones included.
  Choice place(const SoundClip& clip, bool loop, const std::function<bool(int)>& sounding) {
    Choice choice;
    int copies = 0, oldest = -1;
    for (int channel = 0; channel < kCount; ++channel) {
      Slot& slot = slots_[channel];
      if (!sounding(channel)) {
        slot = {};
        if (choice.channel < 0) choice.channel = channel;
      } else if (slot.clip == &clip && !slot.fading && !slot.loop) {
        ++copies;
        if (oldest < 0 || slot.order < slots_[oldest].order) oldest = channel;
      }
    }
    if (copies >= kVoicesPerClip && !loop && choice.channel >= 0) {
      choice.fadeOut = oldest;
      slots_[oldest].fading = true;
    }
    if (choice.channel >= 0) slots_[choice.channel] = {&clip, ++order_, loop, false};
    return choice;
  }

 private:
  struct Slot {
    const SoundClip* clip = nullptr;
    uint64_t order = 0;
    bool loop = false, fading = false;
  };
  std::array<Slot, kCount> slots_{};
  uint64_t order_ = 0;
};

}  // namespace engine
