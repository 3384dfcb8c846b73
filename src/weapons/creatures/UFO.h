#pragma once

#include <vector>

#include "core/TagAndLayer.h"
#include "engine/particles/Particles.h"
#include "engine/render/Lines.h"

namespace Vornak::Quenlor {

/// A flying saucer. Switched on at the right of the view, it hovers to the x under the finger,
/// levels, and fires its main laser straight down: a hole in the ground and everything in a
/// 6-wide column melting away. Then, for about 6 s, its muzzles fire small lasers in turn, each a
/// small blast where it hits, and it flies off past the left border and back to the pool.
///
/// It needs the children "axis" (what bobs), "mainCannonPos", "laserParent" (the muzzles, each
/// with a line as its first child, aimed along its down axis), "LaserEffect",
/// "LaserEffectParticle", "LaserEffectParticle2" and "mainSpriteAnim".
class AUFO : public Component {
 public:
  /// Damage range of a small laser's blast.
  static constexpr vec2 miniLaserDamager{30, 80};
  /// Seconds over which a melted object fades away.
  static constexpr float meltDuration = 3;
  static constexpr LayerMask laserHitLayer = TagAndLayer::GetToiletLaserHitLayer();
  /// Units a second.
  static constexpr float speed = 45;
  /// Seconds of small lasers, and between two of them.
  static constexpr float miniLaserTimeLimit = 6, miniLaserCountDown = 0.2f;
  /// Reach of a small laser and of the main one, in units.
  static constexpr float miniLaserMaxDistance = 100, mainLaserDistance = 150;

  void onCreate() override;
  void onEnable() override { SetStart(); }
  void onDisable() override;

  void StartAttack() { start(FireMainCannon()); }

  /// Damages up to `budget` objects within `radius` of `point` by a value in `damage` and throws
  /// each of them at `force` away from it.
  static void MiniLaserHit(vec2 point, float radius, float force, int budget, vec2 damage);

 private:
  void SetStart();
  void Bob();
  Routine FireMainCannon();
  void MainCannonMelt(vec2 end);
  Routine FireMiniLaser();
  Routine ShootMiniLaser(size_t index);
  void KillTweens();

  Handle<Object> axis, mainCannonPos;
  std::vector<Handle<Object>> miniLaserPos;
  std::vector<Handle<LineRenderer>> miniLaserEffect;
  Handle<LineRenderer> LaserEffect;
  Handle<Particles> LaserEffectParticle, LaserEffectParticle2;
  /// The main beam's width in its template, measured by the first saucer.
  static inline PerRun<float> laserEffectWidth{-1};

  /// Sorting order of the next saucer's body, so that each is drawn over the earlier ones.
  static inline PerRun<int> ufoIndex{0};
};

}  // namespace Vornak::Quenlor
