#pragma once

#include "weapons/Draggable.h"
#include "weapons/ExplodeInfo.h"

namespace Vornak::Quenlor {

/// What a bomb is made of. Any of the three components may be absent.
struct BombInfo {
  /// It has exploded since it was activated.
  bool isExplode = false;
  /// The blast's centre: the child of that name, or else the bomb.
  Handle<Object> explodePhysicsPos;
  Handle<Body> rb2;
  Handle<Collider> cl2;
  Handle<SpriteRenderer> mainSprite;
};

/// Base of every bomb, missile, charge and explosive shot. A kind gives its `ExplodeInfo` to the
/// constructor, and decides when it goes off.
class BombBase : public Draggable<BombBase>, public IExplodeObj {
 public:
  BombInfo bombInfo;
  ExplodeInfo explodeInfo;

  /// Sound, blast, effect, and back to the pool. It does not ask whether it has exploded already.
  virtual void Explode();
  void IExplodePhysics() override { explodeInfo.Detonate(bombInfo.explodePhysicsPos->position()); }
  void IExplodeEffect() override { explodeInfo.ShowEffectAt(object().position()); }

  /// Back to the pool, even if it is inactive already.
  virtual void disableThis() { Despawn(); }
  void Despawn();

  void onCreate() final { InitComponents(); }
  void onEnable() final { OnActive(); }
  void onDisable() final { onDisableEvent(); }

 protected:
  explicit BombBase(const ExplodeInfo& info) : explodeInfo(info) {}

  // An override of either calls this one first.
  virtual void InitComponents();
  virtual void OnActive() { bombInfo.isExplode = false; }
  /// Its routines and tweens have been stopped by then.
  virtual void onDisableEvent() {}
  virtual void PlayExplodeSound() { PlayRandomExplodeSound(); }

  /// Explodes unless it has already, and says whether it did now.
  bool ExplodeOnce();
};

}  // namespace Vornak::Quenlor
