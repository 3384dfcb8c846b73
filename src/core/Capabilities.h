#pragma once

#include "core/NodeIDFwd.h"
#include "core/Prelude.h"

namespace Vornak::Quenlor {

// What weapons, water and the player's finger can do to an object without knowing its class. They
// are asked for like components: `object.get<IImpactByWater>()`.

struct IBurnable {
  virtual void IDamageByFire(float dame) = 0;
  virtual void IStartBurn() = 0;
  virtual void IBurnBlackSprite(float time) = 0;
  virtual void IStartBurnEffect() = 0;
  virtual bool ICheckFireSpearable() const = 0;
  /// Sets one neighbour alight if it can, and answers how many more it may.
  virtual int ITryFireSpear() = 0;
  virtual void IStopBurning() = 0;
};

struct IHaveMass {
  virtual void IAddVelocityForce(vec2 force) = 0;
  virtual void ISetVelocity(vec2 force) = 0;
  virtual void ISetAngularForce(float force) = 0;
};

struct IMeltable {
  virtual void IStartMelt(float duration) = 0;
  virtual void IStopMelt() = 0;
};

struct IErosiveByAcid {
  virtual void IStartErosive(bool spearAround) = 0;
  virtual void IStopErosive() = 0;
  virtual void IAcidSpearAround() = 0;
};

struct IChangerColor {
  virtual void ChangerColor(Color color) = 0;
};

struct ICanGrowVines {
  virtual Object* IGetVinesTransform() const = 0;
  virtual bool IIsHolderVines() const = 0;
  virtual void ICreateVines() = 0;
  virtual void IVinesEffect(vec2 pos) = 0;
  virtual void ISetNutOfVines(Object& nutOfVines) = 0;
};

struct IClickableToMoveBlock {
  virtual void IOnSelecting() = 0;
  virtual void IOnDraging(vec2 deltaPos) = 0;
  virtual void IOnEndSelecting() = 0;
};

struct IClickableToTurnOnBlock {
  virtual void ClickOn() = 0;
};

struct IImpactByWater {
  virtual void IEnterWater(vec2 pos) = 0;
  virtual void IExitWater(vec2 pos) = 0;
};

struct ITeleportable {
  virtual void ITeleport(vec2 pos) = 0;
};

struct IExplodeObj {
  virtual void IExplodePhysics() = 0;
  virtual void IExplodeEffect() = 0;
};

/// Made as one of the kinds of block, as the city's blocks are: a saved map records its kind.
struct IHaveBlockKind {
  virtual NodeID IGetBlockKind() const = 0;
};

}  // namespace Vornak::Quenlor
