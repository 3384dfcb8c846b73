#pragma once

#include "core/TagAndLayer.h"
#include "titans/MeleeHit.h"
#include "titans/TitanBase.h"
#include "titans/TitanPart.h"

namespace engine {
class Particles;
}

namespace Vornak::Quenlor {

/// A flying titan whose forearm is a blade. Held still outside its dead zone, the attack stick
/// spins the blade, a turn every 0.55 s, and each turn throws a slash wave from its screen.
class TiviMan : public TitanFlyBase {
 public:
  /// Seconds before the hand draws in for a turn of the blade, and of the turn.
  static constexpr float kSpinDelay = 0.2f, kSpinTime = 0.35f;
  /// Where the hand is drawn in to as the blade turns, in its chest's frame.
  static constexpr vec3 kSpinHand{2.36f, 0.44f, 0};
  /// How far ahead of the screen a slash starts.
  static constexpr float kSlashAhead = 5;

  bool IsBladeAttacking() const { return isBladeAttacking; }
  /// One slash from the screen, thrown the way it faces.
  void CreateSlash();

 protected:
  void InitComponents() override;
  void StartMove() override;
  void AttackWithJoystick() override;
  void StartAttack() override;
  void StopAttack() override;
  void TitanVoice() override;

 private:
  void BladeAttack();

  Handle<Object> handMove, Up_Arm2, handAttackAxis, glowMornitor;
  /// Set from the spin's start until the stick is at rest, which also keeps a new spin from
  /// starting until then.
  bool isBladeAttacking = false;
  vec2 attackJoyStickLastFrame{0};
};

/// The blade: a part of the titan's body that, while the player holds the attack stick, cuts
/// into what it passes, at most once every half a second, and sparks where it cut.
class TiviManBlade : public TitanPartBase {
 public:
  /// Seconds between two hits of the blade.
  static constexpr float kCoolDown = 0.5f;
  static inline const MeleeHit kHit{.damage = {20, 60},
                                    .push = {50, 149},
                                    .wholeDamage = false,
                                    .wholePush = true,
                                    .mask = TagAndLayer::GetBombCanApplyLayers()};

  void onTriggerEnter(Collider& other) override;

 protected:
  void InitInAwake() override;

 private:
  float lastTimeCollision = kLongAgo;
  Handle<Particles> slideEffect;
  Handle<Object> applyForceToBuildingPos;
  std::vector<Collider*> contactCl2;
};

/// The wave that the blade throws: once, 20 ahead along its right axis, it throws all around
/// aside and wounds about a third of it, then it waits for its particles and goes back to the pool.
class TiviManSlash : public Component {
 public:
  /// Units of the slash's reach, about a point `reach` units ahead of it; and the speed, units a
  /// second, at which it throws what it meets.
  static constexpr float damagerRadius = 14, force = 200, reach = 20;
  /// The most objects that one slash looks at.
  static constexpr size_t kMostLooked = 22;
  static inline const LayerMask hitLayer = TagAndLayer::GetBombCanApplyLayers();
  /// The slowest of its particles, with their emitting time; known once the first is made.
  static inline PerRun<float> maxLifeTimeEffect{-1.f};

  void StartAttack();

  void onCreate() override;
  void onDisable() override { stopAllRoutines(); }

 private:
  Routine ReturnAfterEffect();
};

}  // namespace Vornak::Quenlor
