#pragma once

#include "core/Prelude.h"
#include "engine/animation/Skeleton.h"

namespace Vornak::Quenlor {

/// The mouth of the monster plant: a trigger, switched on only while the plant bites, that hurts
/// what it closes on and throws up dirt.
class HeadOfMonsterPlant : public Component {
 public:
  /// Health that a bite takes.
  static constexpr float kDamage = 500;
  /// Percent of the contacts that hurt.
  static constexpr int kBiteChance = 40;
  /// Seconds between two puffs of dirt.
  static constexpr float kDirtEvery = 0.3f;

  void ShowMounthColider();
  void HideMounthCollider();

  void onCreate() override;
  void onTriggerEnter(Collider& other) override;

 private:
  Handle<Collider> cl2;
  float lastTimeCreateDirtEffect = 0;
};

/// A giant plant that rises out of the ground, bites three times to one side and three times to
/// the other, and sinks back, 17.3 s in all. Its body is kinematic and moved only by tweens. While
/// it rises and sinks its sprites are drawn behind the ground, so that what is still under the
/// street does not show.
class MonsterPlant : public Component {
 public:
  /// The sorting order of the next plant, so that each is drawn over the ones before.
  static inline PerRun<int> objectIndex;
  /// Below the ground's own order on the "ground" sorting layer.
  static constexpr int kBelowGround = -20000;

  void StartAttack();

  void onCreate() override;
  void onDisable() override;

  Handle<Skeleton> skeletonAnimation;

 private:
  Routine AttackProcess();
  Routine Bites();
  void Bite();
  /// Risen, it is drawn over the city that it bites; rising and sinking, behind the ground.
  void DrawOverTheCity(bool over);

  Handle<Object> mouth;
  Handle<Body> rb2;
  Handle<HeadOfMonsterPlant> headOfMonsterPlant;
  Handle<Collider> headCollider;
};

}  // namespace Vornak::Quenlor
