#pragma once

#include <vector>

#include "engine/physics/Joint.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

/// Base of every block of the city. It is hurt by what it hits, cracks once at 70% of its health,
/// and at zero breaks into dust and loose parts. It is held to one neighbour, or to the ground, by
/// its fixed joint. Acid and vines cover it, and water keeps it from burning.
///
/// Beyond the base's children it looks for "vinesHolderPos", and "breakHolderPos", whose children
/// are the spots where its parts appear.
class BlockBase : public ObjBase,
                  public ICanGrowVines,
                  public IClickableToMoveBlock,
                  public IImpactByWater {
 public:
  /// Its next break makes no parts.
  bool dontCreatePartWhenBreak = false;

  bool IsCracked() const { return isCracked; }
  bool IsJointBreak() const { return isJointBreak; }
  virtual bool IsMetal() const { return false; }
  virtual bool IsCantBrokenSteel() const { return false; }

  void Damage(float dame) override;
  void IDamageByFire(float dame) override;
  void Dead() override;

  void BlockAttachDeclare(BlockBase& block) { allBlockAttachToThis.emplace_back(block); }
  void BreakThisFixedJoint() override;
  /// Frees the blocks that hold on to this one.
  void BreakFixedJointAttachToThis();
  /// It goes back to the pool when the block is deactivated. It keeps its own shape on a block
  /// that is scaled, whichever way it is turned.
  void AttachObjToBlock(Object& objTransform);

  void IStartBurn() override;
  void IEnterWater(vec2) final;
  void IExitWater(vec2) final { inWater = false; }

  void IStartErosive(bool spearAround) override;
  void IAcidSpearAround() override;

  Object* IGetVinesTransform() const final { return vines.get(); }
  bool IIsHolderVines() const final { return holdVines; }
  void ICreateVines() override;
  void IVinesEffect(vec2) final;
  void ISetNutOfVines(Object& nut) final;

  void IOnSelecting() final;
  void IOnDraging(vec2 deltaPos) final { object().translate(deltaPos); }
  void IOnEndSelecting() final;

  void read(Fields& fields) override;
  void onCreate() override;
  void onFirstFrame() override;
  void onEnable() override;
  void onDisable() override;
  void onContact(const Contact& contact) override;
  void onJointBreak(Joint& joint) override;

 protected:
  void InitIndex() override {}
  virtual void InitBrokenParts();
  virtual void InitCrackSprite();
  /// After every hit, with its amount.
  virtual void SoundGetDamage(float /*dame*/) {}

  /// A kind that cracks visibly keeps the sprite that it is handed, and answers it.
  virtual const Sprite* GetCrackedSprite() const { return nullptr; }
  virtual void SetCrackedSprite(const Sprite*) {}
  virtual void CheckCrackBlock();
  virtual void OnCrackedEvent();

  virtual void OnBrokenEvent();
  virtual void CreateBreakEffect(vec2 pos);
  virtual void CreateBreakParts();
  virtual vec2 GetRandomSpeedForBreakPart() const;

  /// Half its full health, at most once a second.
  void DamagerByAcid();

  bool holdVines = false;

 private:
  bool CheckAcidEffectToBlockCondition();

  std::vector<PrefabsBlockName> partsPref;
  Handle<FixedJoint> fj2;
  std::vector<Handle<BlockBase>> allBlockAttachToThis;
  Handle<Object> breakHolderPos, vinesHolderPos, objectsAttachOnBlock;
  Handle<Object> vines, nutOfVines, acid;
  /// A contact costs its speed divided by this.
  float factorCollisionDamager = 2;
  float lastTimeGetDamagerByAcid = 0;
  bool isCracked = false, isBroken = false, isJointBreak = false, inWater = false;
};

}  // namespace Vornak::Quenlor
