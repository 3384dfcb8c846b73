#pragma once

#include "core/Capabilities.h"
#include "weapons/ExplodeInfo.h"
#include "weapons/aircraft/Aircraft.h"

namespace Vornak::Quenlor {

/// The screaming rocket rider. It comes in at the screen edge on the swiped line, flies straight
/// through everything to the swipe's end, shaking its head as it nears it, and goes off there
/// with a blast far wider than a bomb's. It has no body: nothing stops it, and nothing it passes
/// is touched until it explodes.
class KamikazeSkibidi : public Component, public IExplodeObj {
 public:
  /// Units a second.
  static constexpr float speed = 100;
  static constexpr ExplodeInfo kBlast{.radius = 18,
                                      .force = 90,
                                      .maxBlocksGetDame = 20,
                                      .dameRandom = {80, 200},
                                      .effectName = PrefabsEffectName::none};

  /// From the world point `pointA` toward `pointB`: the swipe's start and end.
  void StartAttack(vec2 pointA, vec2 pointB);

  void IExplodePhysics() override { kBlast.Detonate(object().position()); }
  /// While effects are switched on: the explosion and a hard shake.
  void IExplodeEffect() override;

  void onCreate() override;
  void onDisable() override;

 private:
  void Explode();
  void StartShakingHead();
  Routine WailForTailEffect();

  /// Seconds; measured on the first attack.
  static inline PerRun<float> tailEffectLifeTime{-1};

  Handle<Object> mainSprite, headAxis;
  EngineSound flightSound;
  vec2 target{0};
  /// Units from the entry to `target`.
  float distance = 0;
  bool headShaking = false;
};

}  // namespace Vornak::Quenlor
