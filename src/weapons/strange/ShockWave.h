#pragma once

#include "core/Prelude.h"
#include "engine/render/SpriteRenderer.h"

namespace Vornak::Quenlor {

/// The shock-wave skill's blast: a wave that bends the picture as it spreads from the blast, and a
/// ring of smoke. It lives two seconds, then goes back to the pool. Its numbers are its template's.
class ShockWaveExplode : public Component {
 public:
  /// Lives of the wave a second.
  float speed = 1.35f;
  /// Over the wave's life, from 0 to 1; world units.
  Curve radiusOverTime{0}, amplitudeOverTime{0}, waveSizeOverTime{1};
  /// Units that it reaches, and units a second at which it throws what it meets; how many it
  /// damages before it stops.
  float radius = 0, force = 0;
  int maxBlocksAffected = 0;

  /// Switches it on, starts the wave (at its own speed for -1), the countdown to the pool and the
  /// smoke ring.
  void BeginShockWave(float waveSpeed);
  /// Unwelds, damages by 30 to 49 and throws; `BeginShockWave` leaves it to the caller.
  void ShockWavePhysic() const;

  void read(Fields& fields) override;
  void onCreate() override;

 private:
  void ShowSmokeRing();
  Routine DisableAfter();

  /// The child "smoke", which may be absent.
  Handle<SpriteRenderer> circle;
};

}  // namespace Vornak::Quenlor
