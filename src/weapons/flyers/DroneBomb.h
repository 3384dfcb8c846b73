#pragma once

#include "weapons/BombBase.h"

namespace Vornak::Quenlor {

/// The explosive drone. It flies a curve from a screen edge to near the point it was sent to,
/// its three propellers spinning, and goes off there or on whatever it meets first. After a
/// teleport or a drag it flies straight.
class DroneBomb : public BombBase, public ITeleportable {
 public:
  /// Units a second, before a spread of a fifth either way.
  static constexpr float speed = 20;

  DroneBomb()
      : BombBase({.radius = 2, .force = 20, .maxBlocksGetDame = 3, .dameRandom = {30, 60}}) {}

  /// Switches it on, at `start`, bound for `target`.
  void StartAttack(vec2 start, vec2 target);

  void onContact(const Contact&) override { ExplodeWithShake(); }
  void ITeleport(vec2 pos) override;
  void IOnEndSelecting() override;
  void onDestroy() override { KillTweens(); }

 private:
  void InitComponents() override;
  void onDisableEvent() override { KillTweens(); }

  void RotatePropeller();
  void KillTweens();
  /// Straight to `targetPos`, at `flySpeed` and a spread of a fifth, then off.
  void FlyStraight(float flySpeed);
  void ExplodeWithShake();

  vec2 targetPos{0};
  std::array<Handle<Object>, 3> propellers;
  /// Game time.
  float lastTimeTeleport = 0;
};

}  // namespace Vornak::Quenlor
