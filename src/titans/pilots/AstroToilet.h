#pragma once

#include "titans/pilots/AstroPilot.h"

namespace Vornak::Quenlor {

/// The toilet astronaut: three cannon arms follow the attack stick, and while it is pushed a volley
/// of three shots leaves their muzzles every 2 s.
class AstroToilet : public AstroPilot {
 public:
  /// Seconds between two volleys.
  static constexpr float kVolleyInterval = 2;

  Handle<Object> handMove1, handMove2, handMove3;
  vec2 handMove2BaseHandMove1{0}, handMove3BaseHandMove1{0};
  Handle<Object> spawnBullet1, spawnBullet2, spawnBullet3;
  float lastTimeSpawnBullet = kLowest;

  void onCreate() override;

 protected:
  const char* Shoulder() const override { return "arm1"; }
  void AttackWithJoystick() override;
  audioEnum Voice() const override { return audioEnum::AstroToiletVoice; }
  bool TalksWhenWet() const override { return false; }

 private:
  void SpawnBullet();
};

}  // namespace Vornak::Quenlor
