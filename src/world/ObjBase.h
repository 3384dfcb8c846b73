#pragma once

#include "core/Capabilities.h"
#include "core/NodeIDFwd.h"
#include "core/PrefabNames.h"

namespace Vornak::Quenlor {

struct blockData;

/// Base of all that can be damaged: blocks, body parts, vehicles, aircraft and some bombs. It has
/// health, a body to be pushed by, and can burn and melt. What death does is each kind's affair.
///
/// It looks for the children "mainSprite", "burnEffectPos" and "acidHolderPos"; without one, it
/// does without what depends on that.
class ObjBase : public Component,
                public IBurnable,
                public IHaveMass,
                public IMeltable,
                public IErosiveByAcid,
                public IChangerColor,
                public IHaveBlockKind {
 public:
  /// Counts the objects created that are no blocks; aircraft take it as their sorting order.
  static inline PerRun<int> objectIndex;

  NodeID ID{};
  float maxHealth = 100, health = 0;
  bool isBurning = false, isMelting = false;
  Handle<SpriteRenderer> mainSprite;
  Handle<Body> rb2;
  Handle<Collider> cl2;
  /// Raised when it has burnt black.
  Event<> onActionBlackByBurn;

  NodeID GetID() const { return ID; }
  NodeID IGetBlockKind() const final { return ID; }
  bool IsDead() const { return isDead; }
  virtual const Sprite* GetAvatarSprite() const;

  /// Does nothing once health is at zero.
  virtual void Damage(float dame) { LoseHealth(dame); }
  virtual void Dead() { isDead = true; }
  virtual void ResetColor();
  virtual void BreakThisFixedJoint() {}
  virtual void SetVelocityToDynamic();

  void IAddVelocityForce(vec2 force) override;
  void ISetVelocity(vec2 force) override;
  void ISetAngularForce(float force) override;

  void IDamageByFire(float dame) override { LoseHealth(dame); }
  void IStartBurn() override;
  void IBurnBlackSprite(float time) override;
  void IStartBurnEffect() final;
  bool ICheckFireSpearable() const final { return canSpearFire && !isSpeared; }
  int ITryFireSpear() final;
  void IStopBurning() final;

  void IStartMelt(float duration) override;
  void IStopMelt() final;

  /// Acid only puts out its fire; blocks do more.
  void IStartErosive(bool) override { IStopBurning(); }
  void IStopErosive() final { IsErosive = false; }
  void IAcidSpearAround() override {}
  virtual bool CheckCanAffectByAcid() const { return true; }

  void ChangerColor(Color) override {}

  void read(Fields& fields) override;
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 protected:
  /// Finds the children. An override calls this first.
  virtual void InitInAwake();
  virtual void InitIndex() { ++*objectIndex; }

  /// Its kind's row, or null.
  const blockData* Data() const;
  void LoseHealth(float dame);
  /// Takes `Vines` or `AcidTexture` from the pool and lays it over the object, under `holder`. Null
  /// if there is no holder, or the kind shows no overlay.
  Object* LayOverlay(PrefabsSkillName overlay, Handle<Object> holder);
  /// Gives something that it carries back to the pool, out from under itself.
  static void ReturnToPool(Handle<Object>& held);

  bool isDead = false;
  /// Acid has reached it since it was activated.
  bool IsErosive = false;
  Handle<Object> acidHolderPos;

 private:
  Handle<Object> burnEffect, burnEffectPos;
  bool isBurnToBlack = false;
  bool canSpearFire = false, isSpeared = false;
  /// How many more neighbours its fire may spread to.
  int remainSpear = 2;
};

}  // namespace Vornak::Quenlor
