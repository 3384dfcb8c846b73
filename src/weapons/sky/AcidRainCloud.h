#pragma once

#include <array>

#include "core/TagAndLayer.h"
#include "core/audioEnum.h"
#include "engine/particles/Particles.h"

namespace Vornak::Quenlor {

/// A cloud that rains acid. Switched on, it swells in, rains for 15 s, each drop a ray that starts
/// the acid on what it falls on, fades for 3.55 s and goes back to the pool.
///
/// It needs the children "cloudParticle" and "RainEffect". The rain's drops fall at its start
/// speed; it is given the lifetime that takes them from the cloud down to the ground, and its
/// child "splashes", if it has one, is put on the ground under the cloud.
class AcidRainCloud : public Component {
 public:
  static constexpr LayerMask CorrosiveLayer = TagAndLayer::GetCorrosiveByAcidRainLayer();
  /// Seconds of rain.
  static constexpr float kRainTime = 15;
  /// Drops fall this far either side of the cloud's middle.
  static constexpr float kHalfWidth = 7.5f;

  void onCreate() override;
  void onEnable() override { start(RainProcess()); }
  /// Starts the rain again; nothing calls it.
  void StartRainAuto() { start(RainProcess()); }

  /// One drop, straight down from somewhere under the cloud.
  void CorrosiveBellowBlocksByRaycast();

 private:
  Routine RainProcess();
  void PlayRainSound();
  static void CreateDuskEffect(vec2 point);

  Handle<Particles> RainEffect, cloudParticle;
  std::array<audioEnum, 3> acidRainSounds{audioEnum::AcidRain1, audioEnum::AcidRain2,
                                          audioEnum::AcidRain3};
};

}  // namespace Vornak::Quenlor
