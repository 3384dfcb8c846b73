/*
 * Carries an object from activation to deactivation: health is filled, drained by hits and fire,
 * and ends in Dead. Burning and melting exclude each other, and both tween the colour of
 * mainSprite, so stopping either stops the tweens on it. A burning object registers with
 * BurningObjectLoopMain, which calls back for damage and spread; IStopBurning takes it off both
 * lists.
 */
#include "world/ObjBase.h"

#include "core/Audio.h"
#include "core/GameConfig2.h"
#include "core/MainGame.h"
#include "core/NodeID.h"
#include "core/PoolMgr.h"
#include "core/RubblexData.h"
#include "core/TagAndLayer.h"
#include "engine/particles/Particles.h"
#include "world/BurningObjectLoopMain.h"

namespace Vornak::Quenlor {

namespace {

/// Seconds in which a burning object darkens to its burnt colour.
constexpr float burnToBlackTime = 7.5f;
/// Units: a fire spreads to one unburnt neighbour whose collider comes this near its centre.
constexpr float kFireReach = 3;

}  // namespace

REGISTER_COMPONENT(ObjBase);

void ObjBase::read(Fields& fields) {
  fields.read("ID", ID);
  fields.read("maxHealth", maxHealth);
  // At no health it could never be harmed, nor broken.
  if (!(maxHealth > 0)) throw ContentError("maxHealth: {} is not above 0", maxHealth);
}

void ObjBase::onCreate() {
  // A kind without a row in the data never spreads fire.
  canSpearFire = Data() && Data()->spearFireAroundWhenBurning;
  InitInAwake();
  InitIndex();
}

void ObjBase::InitInAwake() {
  burnEffectPos = object().find("burnEffectPos");
  acidHolderPos = object().find("acidHolderPos");
  rb2 = object().get<Body>();
  cl2 = object().get<Collider>();
  mainSprite = object().find<SpriteRenderer>("mainSprite");
}

void ObjBase::onEnable() {
  health = maxHealth;
  ResetColor();
  isDead = false;
}

void ObjBase::onDisable() {
  isSpeared = false;
  // This empties the handle, so IStopBurning then only has the tweens and the lists to deal with.
  ReturnToPool(burnEffect);
  IStopBurning();
  if (isMelting) IStopMelt();
  IsErosive = false;
}

const blockData* ObjBase::Data() const { return RubblexData::blocksDataDict(ID); }

const Sprite* ObjBase::GetAvatarSprite() const { return Data() ? Data()->icon : nullptr; }

void ObjBase::LoseHealth(float dame) {
  // Dead runs once per filling of health: 30 less a hit of 50 is stored as 0, and further hits
  // return here.
  if (health <= 0) return;
  health -= dame;
  if (health > 0) return;
  health = 0;
  Dead();
}

void ObjBase::ResetColor() {
  if (mainSprite) mainSprite->color = {};
}

void ObjBase::SetVelocityToDynamic() {
  if (rb2) rb2->setKind(BodyKind::Dynamic);
}

void ObjBase::IAddVelocityForce(vec2 force) {
  if (rb2) rb2->addForce(force);
}

void ObjBase::ISetVelocity(vec2 force) {
  if (rb2) rb2->setVelocity(force);
}

void ObjBase::ISetAngularForce(float force) {
  if (rb2) rb2->setAngularVelocity(force);
}

void ObjBase::IStartBurn() {
  if (isMelting || isBurning || !object().isActive()) return;
  // Set before registering, because a first fire deals damage inside AddObjectBurning, and a death
  // there must find the fire marked as lit to put it out.
  isBurning = true;
  IBurnBlackSprite(burnToBlackTime);
  IStartBurnEffect();
  if (Handle<BurningObjectLoopMain> fires = BurningObjectLoopMain::instance) {
    fires->AddObjectBurning(*this);
    fires->AddObjectSprearFire(*this);
  }
  Audio::instance->PlayFireSpearSound();
}

void ObjBase::IBurnBlackSprite(float time) {
  if (std::exchange(isBurnToBlack, true) || !mainSprite) return;
  tween(mainSprite).color(GameConfig2::spriteBurnColor, time).then([this] {
    onActionBlackByBurn();
  });
}

void ObjBase::IStartBurnEffect() {
  if (!burnEffectPos || !MainGame::fireIsOn()) return;
  // The effect stays attached when a fire goes out, so a second fire replays it instead of taking
  // another from the pool.
  if (!burnEffect) {
    burnEffect = PoolMgr::SpawnPool(PoolMgr::GetEffectPrefabs(PrefabsEffectName::FireBurnBuilding));
    burnEffect->setParent(burnEffectPos);
    burnEffect->resetLocalTransform();
    if (mainSprite)
      for (Particles* layer : burnEffect->getInChildren<Particles>())
        layer->shapeSize = mainSprite->area().size();
  }
  burnEffect->setActive(true);
  burnEffect->require<Particles>().play();
}

int ObjBase::ITryFireSpear() {
  if (!ICheckFireSpearable()) return 0;
  for (Collider* near : physics().overlapCircle(object().position(), kFireReach,
                                                TagAndLayer::GetObjectBaseSpearFireLayers())) {
    auto* neighbour = near->object().get<ObjBase>();
    if (!neighbour || neighbour == this || neighbour->isBurning) continue;
    neighbour->IStartBurn();
    // From 2, the first spread leaves 1 and the second leaves 0, which sets isSpeared. A result of
    // 0 makes the spread loop drop this object.
    isSpeared = --remainSpear <= 0;
    break;
  }
  return remainSpear;
}

void ObjBase::IStopBurning() {
  // Acid calls this on melting objects too. They are no longer burning, so they return here and
  // their fade goes on.
  if (!std::exchange(isBurning, false)) return;
  if (mainSprite) stopTweens(*mainSprite);
  if (burnEffect) burnEffect->require<Particles>().stop();
  if (BurningObjectLoopMain::instance) BurningObjectLoopMain::instance->RemoveObjectBurning(*this);
}

void ObjBase::IStartMelt(float duration) {
  if (isMelting) return;
  // Has to come before the fade starts, since it stops the sprite's tweens.
  IStopBurning();
  isMelting = true;
  if (!mainSprite) return;
  tween(mainSprite).fade(0, duration).then([this] {
    object().setActive(false);
    isMelting = false;
  });
}

// The sprite keeps the transparency it had reached until ResetColor runs at the next activation.
void ObjBase::IStopMelt() {
  isMelting = false;
  if (mainSprite) stopTweens(*mainSprite);
}

Object* ObjBase::LayOverlay(PrefabsSkillName overlay, Handle<Object> holder) {
  if (!holder || !Data() || !Data()->vineInformation) return nullptr;
  const VineInformation& place = *Data()->vineInformation;
  Object& laid = PoolMgr::SpawnPool(PoolMgr::GetSkillPrefabs(overlay));
  laid.setParent(holder);
  // Clears the pose left from an earlier use, so it must precede the offset from the kind's row.
  laid.resetLocalTransform();
  laid.setLocalPosition(place.localPos);
  laid.setActive(true);
  auto& sprite = laid.require<SpriteRenderer>();
  sprite.size = place.size;
  if (mainSprite) sprite.sortingLayer = mainSprite->sortingLayer;
  return &laid;
}

void ObjBase::ReturnToPool(Handle<Object>& held) {
  Handle<Object> object = std::exchange(held, nullptr);
  if (!object) return;
  PoolMgr::Despawn(*object);
  object->setParent(PoolMgr::instance->effectHolder, Keep::Local);
}

}  // namespace Vornak::Quenlor
