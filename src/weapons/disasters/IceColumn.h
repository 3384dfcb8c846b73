#pragma once

#include <vector>

#include "core/PrefabNames.h"
#include "core/Prelude.h"

namespace Vornak::Quenlor {

/// An ice pillar that shoots up out of the ground, stands for 2 to 3 s, shivers and breaks. Its
/// pieces, the children of "IceHolder", wait hidden below the ground; each rise shows one of
/// them, a kinematic body that heaves what stands over it.
class IceColumn : public Component {
 public:
  /// Seconds that the pillar takes to shoot up.
  static constexpr float timeIceRise = 0.12f;
  static constexpr PrefabsEffectName effectName = PrefabsEffectName::IceSpark;
  /// The sorting order of the next pillar, so that each is drawn over the ones before.
  static inline PerRun<int> iceColumnIndex;

  void RiseUp();
  /// Whatever the effects setting.
  static void IceSparkEffect(vec2 point);

  Handle<Body> iceActive;

  void onCreate() override;
  void onDisable() override;

 private:
  /// Up in `timeIceRise`, 2 to 3 s standing, then four shivers of 0.01 s, and it breaks.
  Routine RiseAndBreak(Handle<Object> piece);

  std::vector<Handle<Body>> fewIceRb2;
  std::vector<vec3> fewIceOriginalPos;
};

}  // namespace Vornak::Quenlor
