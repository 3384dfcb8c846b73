#pragma once

#include "titans/kinds/HeadAimedTitan.h"

namespace Vornak::Quenlor {

/// A flying titan that breathes fire from its mouth while the attack stick is pushed: every 0.3 s
/// the flame burns, hurts and throws the first few things along it.
class TitanAlien : public HeadAimedTitan {
 public:
  /// Units that the flame reaches; the force, for one physics step, with which it pushes what it
  /// burns; seconds between two burns.
  static constexpr float kFireReach = 50, kFirePush = 15000, kFireEvery = 0.3f;
  /// Of the things along the flame, only so many are reached; a titan's part uses up one.
  static constexpr int kFireTargets = 7;

  /// One flame ray from the mouth.
  void BurnTargetByRaycast();

 protected:
  void InitComponents() override;
  void StartAttack() override;
  void StopAttack() override;
  void TitanVoice() override;

 private:
  Routine SpitFire();

  Handle<Object> fireDirection;
  Handle<Particles> breathFire;
  std::vector<RayHit> hits;
};

}  // namespace Vornak::Quenlor
