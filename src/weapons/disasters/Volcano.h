#pragma once

#include "core/Prelude.h"
#include "engine/particles/Particles.h"

namespace Vornak::Quenlor {

/// A volcano that rises out of the ground, blasts the blocks over its crater, throws burning lava
/// for 7 s and sinks back into the pool. Its root stands at height 0; the mountain, "axis", is a
/// kinematic body that only tweens move.
class Volcano : public Component {
 public:
  /// Layers of the crater blast.
  static inline PerRun<LayerMask> startEruptionsDameLayer{LayerMask::all()};
  /// Largest sideways share of a throw.
  static constexpr float spreadVolum = 0.35f;
  /// Throw speed, units a second.
  static constexpr float eruptionsForce = 30;
  /// Spin of a throw, degrees a second.
  static constexpr float angularForce = 400;
  /// Mean seconds between two lava blocks.
  static constexpr float lavaBlockCountDown = 0.4f;
  /// Seconds of throwing.
  static constexpr float eruptionsTime = 7;
  /// Volcanoes made in this run; each is drawn over the ones before.
  static inline PerRun<int> volcalnoIndex;

  void CallAEruptions() { start(CallAEruptionsAuto()); }
  void BlowUpAbouveObj();

  void onCreate() override;
  void onDisable() override;

 private:
  Routine CallAEruptionsAuto();
  void ThrowLavaBlock();

  Handle<Object> axis, spawnPosLavaBlock;
  Handle<Body> rb2;
  Handle<Particles> EruptionsEffect, spawnEffect, LavaBoiling;
  bool riseFinished = false;
};

}  // namespace Vornak::Quenlor
