#pragma once

#include "titans/pilots/AstroPilot.h"

namespace Vornak::Quenlor {

class BlackHoleSuck;

/// The duchess: while the attack stick is pushed she opens her red hole, which swallows what comes
/// near, and on release throws out what it kept along the stick's last direction.
class AstroDuchess : public AstroPilot {
 public:
  /// Seconds: held longer than this, the release is heard.
  static constexpr float kReleaseSoundAfter = 1;

  Handle<Object> handMove2, handMove3;
  vec2 handMove3BaseHandMove2{0};
  Handle<Particles> redForce1, redForce2, redChao;
  Handle<Object> redHole;
  Handle<BlackHoleSuck> suck;
  std::vector<Handle<Collider>> bodyCl2;
  bool attackInLastFrame = false;
  vec2 attackDirectionInLastFrame{0};
  float turnOnChaosTime = 0;

  void onCreate() override;

 protected:
  const char* Shoulder() const override { return "arm2"; }
  void AttackWithJoystick() override;
  audioEnum Voice() const override { return audioEnum::AstroDuchessVoice; }
  bool TalksWhenWet() const override { return true; }

 private:
  void TurnOnChaoMode();
  void TurnOfChaoMode();
};

}  // namespace Vornak::Quenlor
