#pragma once

#include "core/Prelude.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/ExplodeInfo.h"

namespace Vornak::Quenlor {

/// What the shock-wave blasts share: a wave that bends the picture as it spreads from the blast,
/// and a ring of smoke. Each lives two seconds, then goes back to the pool.
class ShockWaveFamily : public Component {
 public:
  /// Lives of the wave a second.
  float speed = 1.35f;
  /// Over the wave's life, from 0 to 1; world units.
  Curve radiusOverTime{0}, amplitudeOverTime{0}, waveSizeOverTime{1};

  void read(Fields& fields) override;
  void onCreate() override;

 protected:
  struct RingLook {
    float endScale, scaleTime;
    Ease ease;
    float fadeTime;
  };

  /// Switches it on, starts the wave (at its own speed for -1) and the countdown to the pool.
  void StartWave(float waveSpeed);
  void ShowSmokeRing(const RingLook& look);
  Routine DisableAfter();

  /// The child "smoke", which may be absent.
  Handle<SpriteRenderer> smokeRing;
};

/// The shock-wave skill's blast, with its numbers from its template.
class ShockWaveExplode : public ShockWaveFamily {
 public:
  float radius = 0, force = 0;
  int maxBlocksAffected = 0;

  void BeginShockWave(float waveSpeed);
  /// Unwelds, damages by 30 to 49 and throws; `BeginShockWave` leaves it to the caller.
  void ShockWavePhysic() const;

  void read(Fields& fields) override;
};

/// A wider, harder member of the family, which blasts as it begins.
class BlackHoleDistostion : public ShockWaveFamily {
 public:
  /// Radius 25, force 110, 100 objects damaged by 30 to 50.
  static const ExplodeInfo& explodeInfo();

  void BeginShockWave();
};

}  // namespace Vornak::Quenlor
