/*
 * Carries a block through damage, cracking and breaking, and through what fire, water, acid, vines
 * and dragging do to it. Each loss of health is followed by CheckCrackBlock, while Dead makes the
 * effect and the parts once and deactivates the block, on which onDisable gives its overlays back
 * to the pool. A welded block declares itself to the block that holds it, so that the holder can
 * later release it. The limits on parts and vine effects are shared by all blocks.
 */
#include "world/BlockBase.h"

#include "core/MainGame.h"
#include "core/PellFunction.h"
#include "core/RubblexData.h"
#include "core/Spawn.h"
#include "core/TagAndLayer.h"
#include "world/DragTint.h"

namespace Vornak::Quenlor {

namespace {

/// A block cracks once its health falls to this share of its most.
constexpr float kCrackingHealth = 0.7f;

// When very many blocks break at once, each makes at most one part for a while.
struct BreakPartThrottle {
  float lastTimeCreateBreakParts = 0, limitBreakPartByOneTill = 0;
  int createBreakPartsTooFastCount = 0;

  size_t GetMaxBreakPart() {
    // Once more than 30 quick breaks have been counted, the next 0.35 seconds allow none or one
    // part for each block; otherwise the limit is 150.
    if (createBreakPartsTooFastCount > 30) {
      createBreakPartsTooFastCount = 0;
      limitBreakPartByOneTill = gameTime() + 0.35f;
    }
    return gameTime() < limitBreakPartByOneTill ? rng().integer(0, 1) : 150;
  }

  void SetCreateBreakPartsTime() {
    // Only a break within 0.01 seconds of the last one counts. A slower one does not lower the
    // count, so quick ones add up across pauses.
    if (gameTime() < lastTimeCreateBreakParts + 0.01f) ++createBreakPartsTooFastCount;
    lastTimeCreateBreakParts = gameTime();
  }
};

PerRun<BreakPartThrottle> throttle;
PerRun<float> lastTimeCreateVinesEffect;

}  // namespace

void BlockBase::read(Fields& fields) {
  ObjBase::read(fields);
  fields.read("factorCollisionDamager", factorCollisionDamager);
  // onContact divides by this factor: zero would break the division, and a negative one would turn
  // impacts into negative damage.
  if (factorCollisionDamager <= 0) throw ContentError("factorCollisionDamager: must be above zero");
}

void BlockBase::AttachObjToBlock(Object& objTransform) {
  // The holder undoes the block's own scale: under a block stretched along one axis, a turned
  // child would be sheared.
  vec3 scale = object().localScale();
  // A block scaled (2, 0.5, 1) gets a holder scaled (0.5, 2, 1), and the two cancel out. An axis
  // of zero has no inverse and is left at 1.
  auto undo = [](float axis) { return axis == 0 ? 1 : 1 / axis; };
  objectsAttachOnBlock->setLocalScale(vec3(undo(scale.x), undo(scale.y), undo(scale.z)));
  objTransform.setParent(objectsAttachOnBlock);
}

void BlockBase::onCreate() {
  ObjBase::onCreate();
  fj2 = object().get<FixedJoint>();
  // Registers with the block at the other end of the weld, which BreakFixedJointAttachToThis
  // relies on.
  if (Body* holder = fj2 ? fj2->connectedBody() : nullptr)
    if (auto* block = holder->object().get<BlockBase>()) block->BlockAttachDeclare(*this);
  breakHolderPos = object().find("breakHolderPos");
  vinesHolderPos = object().find("vinesHolderPos");
  objectsAttachOnBlock = scene().create("objectsAttachOnBlock", object());
}

void BlockBase::onFirstFrame() {
  InitBrokenParts();
  InitCrackSprite();
}

void BlockBase::InitBrokenParts() {
  if (Data()) partsPref = Data()->partBreakName;
}

void BlockBase::InitCrackSprite() {
  if (Data())
    SetCrackedSprite(Data()->crackSprite);
  else
    logError("RubblexData.blocksDataDict[ID].crackSprite is wrong {}", object().name);
}

void BlockBase::onEnable() {
  ObjBase::onEnable();
  // A reused block must be able to make parts and carry vines again.
  dontCreatePartWhenBreak = holdVines = false;
}

void BlockBase::onDisable() {
  ObjBase::onDisable();
  ReturnToPool(nutOfVines);
  ReturnToPool(vines);
  ReturnToPool(acid);
  if (!objectsAttachOnBlock) return;
  // Goes through a copy, because despawning a child can change the list of children.
  for (Object* stuck : std::vector(objectsAttachOnBlock->children())) PoolMgr::Despawn(*stuck);
}

void BlockBase::onContact(const Contact& contact) {
  // An impact at speed 12 with a factor of 4 costs 3 health, so a higher factor makes a tougher
  // block.
  Damage(glm::length(contact.relativeVelocity) / factorCollisionDamager);
}

void BlockBase::Damage(float dame) {
  LoseHealth(dame);
  CheckCrackBlock();
  SoundGetDamage(dame);
}

// Differs from Damage only in making no sound.
void BlockBase::IDamageByFire(float dame) {
  LoseHealth(dame);
  CheckCrackBlock();
}

void BlockBase::CheckCrackBlock() {
  // With a most of 100, the block cracks at 70 or less, and only once. A hit that takes its health
  // straight to zero skips this step.
  if (isCracked || health <= 0 || health > kCrackingHealth * maxHealth) return;
  isCracked = true;
  OnCrackedEvent();
}

void BlockBase::OnCrackedEvent() {
  if (mainSprite && GetCrackedSprite()) mainSprite->sprite = GetCrackedSprite();
}

void BlockBase::Dead() {
  isDead = true;
  // The flag is raised before the event, so a second call, even one made during it, creates no
  // more parts.
  if (std::exchange(isBroken, true)) return;
  isCracked = true;
  OnBrokenEvent();
}

void BlockBase::OnBrokenEvent() {
  CreateBreakEffect(object().position() + rng().in(Rect().grown(0.3f)));
  CreateBreakParts();
  // Comes last, since the parts take their places and velocity from the block.
  object().setActive(false);
}

void BlockBase::CreateBreakEffect(vec2 pos) {
  if (!MainGame::effectIsOn()) return;
  // The second draw is made only if the first fails, so a call makes one effect at most and
  // perhaps none.
  if (PellFunction::GetRandom(20))
    SpawnEffect(PrefabsEffectName::DirtFromBuildingBreak1, pos);
  else if (PellFunction::GetRandom(50))
    SpawnEffect(PrefabsEffectName::DirtFromBuildingBreak2, pos);
}

void BlockBase::CreateBreakParts() {
  if (dontCreatePartWhenBreak || !breakHolderPos || breakHolderPos->children().empty()) return;
  const std::vector<Object*>& spots = breakHolderPos->children();
  size_t count = std::min(spots.size(), throttle->GetMaxBreakPart());
  // An empty list must end the loop here, as the index below is taken modulo its size.
  for (size_t i = 0; i < count && !partsPref.empty(); ++i) {
    // The parts repeat in turn: with two kinds and five spots, they come as 0, 1, 0, 1, 0.
    const Template* prefab = PoolMgr::GetBuildingBreakPartPrefabs(partsPref[i % partsPref.size()]);
    if (!prefab) continue;
    Object& part =
        scene().instantiate(*prefab, PoolMgr::instance->breakPartHolder, [&](Object& made) {
          made.setPosition(spots[i]->position());
          made.setRotation(spots[i]->rotation());
        });
    if (auto* body = part.get<Body>(); body && rb2) {
      body->setVelocity(rb2->velocity() * rng().between(0.1f, 0.2f));
      body->setAngularVelocity(rng().between(-30, 30));
    }
  }
  // Counts the block even if the limit left it no parts; blocks that returned early are not
  // counted.
  throttle->SetCreateBreakPartsTime();
}

// Needs a body. At a speed of 10 the draw gives -3 to 9, and anything smaller than 4 is drawn
// again from -6.4 to 6.4. A block at rest gives zero.
vec2 BlockBase::GetRandomSpeedForBreakPart() const {
  vec2 direction = normalizedOrZero(rng().inUnitCircle());
  float speed = rng().between(-0.3f, 0.9f) * glm::length(rb2->velocity());
  if (speed != 0 && std::abs(speed) < 4)
    speed = rng().between(-0.8f, 0.8f) * std::copysign(8.f, speed);
  return direction * speed;
}

void BlockBase::BreakThisFixedJoint() {
  if (!fj2) return;
  isJointBreak = true;
  fj2->setEnabled(false);
}

void BlockBase::BreakFixedJointAttachToThis() {
  // Blocks that have gone since they registered leave empty handles here.
  for (Handle<BlockBase> block : allBlockAttachToThis)
    if (block) block->BreakThisFixedJoint();
}

void BlockBase::onJointBreak(Joint& joint) {
  isJointBreak = true;
  if (!Data() || !Data()->createDirtEffectWhenDead) return;
  CreateBreakEffect(object().position());
  // The anchor is in the holder's frame and must be turned into a world point.
  if (Body* holder = joint.connectedBody(); holder && dynamic_cast<FixedJoint*>(&joint))
    CreateBreakEffect(holder->object().toWorld(joint.connectedAnchor()));
}

void BlockBase::IStartBurn() {
  if (!inWater) ObjBase::IStartBurn();
}

void BlockBase::IEnterWater(vec2) {
  inWater = true;
  IStopBurning();
}

void BlockBase::IStartErosive(bool spearAround) {
  // On a burning block the acid only puts out the fire: no damage, no overlay and no spreading.
  if (isBurning) {
    IStopBurning();
    return;
  }
  if (!CheckCanAffectByAcid()) return;
  DamagerByAcid();
  if (!CheckAcidEffectToBlockCondition()) return;
  // An overlay laid on a block that this very hit broke would never go back to the pool.
  if (object().isActive()) acid = LayOverlay(PrefabsSkillName::AcidTexture, acidHolderPos);
  mainSprite->color = blend(mainSprite->color, Color{0, 1, 0, 1}, 0.5f);
  // Neighbours are called with false, so the acid goes one step out from this block and no
  // further.
  if (spearAround) IAcidSpearAround();
}

void BlockBase::DamagerByAcid() {
  // Acid hurts a block at most once a second, however often it is called, and each time takes half
  // of its full health.
  if (gameTime() <= lastTimeGetDamagerByAcid + 1) return;
  lastTimeGetDamagerByAcid = gameTime();
  Damage(0.5f * maxHealth);
}

bool BlockBase::CheckAcidEffectToBlockCondition() {
  // The flag is raised even if the next line fails, so a block lacking what it needs is not tried
  // again while the flag stands.
  if (std::exchange(IsErosive, true)) return false;
  return mainSprite && acidHolderPos && Data() && Data()->vineInformation;
}

void BlockBase::IAcidSpearAround() {
  // The reach is 3 to 4 units, and sometimes stretched to as much as 8.
  float radius = rng().between(3, 4);
  if (PellFunction::GetRandom(30)) radius *= rng().between(1, 2);
  for (Collider* near : physics().overlapCircle(object().position(), radius,
                                                TagAndLayer::GetSpearByAcidRainLayer())) {
    Object& neighbour = near->object();
    if (&neighbour == &object() || !neighbour.isActive()) continue;
    if (auto* erosive = neighbour.get<IErosiveByAcid>()) erosive->IStartErosive(false);
  }
}

void BlockBase::ICreateVines() {
  if (std::exchange(holdVines, true)) return;
  vines = LayOverlay(PrefabsSkillName::Vines, vinesHolderPos);
  if (vines) IVinesEffect(object().position());
}

void BlockBase::IVinesEffect(vec2) {
  // At most one effect in 0.1 seconds for all blocks together, so vines spreading over many blocks
  // at once do not flood the view.
  if (!MainGame::effectIsOn() || gameTime() <= lastTimeCreateVinesEffect + 0.1f) return;
  lastTimeCreateVinesEffect = gameTime();
  SpawnEffect(PrefabsEffectName::VinesEffect, object().position());
}

void BlockBase::ISetNutOfVines(Object& nut) {
  nutOfVines = nut;
  nut.setParent(vinesHolderPos);
}

void BlockBase::IOnSelecting() {
  // A block without a main sprite is left alone: no tint, and its welds hold.
  if (!mainSprite) return;
  DragTint<BlockBase>::Apply(mainSprite);
  // Both directions are needed to free the block: the welds of others to it, then its own to its
  // holder.
  BreakFixedJointAttachToThis();
  BreakThisFixedJoint();
}

void BlockBase::IOnEndSelecting() { DragTint<BlockBase>::Remove(mainSprite); }

}  // namespace Vornak::Quenlor
