/*
 * Runs a titan whose weapon is a separate pooled ring of swords. The titan spawns the ring as it
 * appears, turns it with the stick each frame and asks it for a throw on a timer. The ring keeps a
 * queue of ready places: a throw takes the front one, hides it and spawns a free-flying sword
 * there, and the place rejoins the back after its cooldown. Ring and thrown swords come from the
 * pool, so their state has to be put right on every reuse.
 */
#include "titans/kinds/TitanPC.h"

#include "core/Audio.h"
#include "core/PellFunction.h"
#include "core/PoolMgr.h"
#include "core/TagAndLayer.h"
#include "engine/physics/Collider.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(TitanPC);
REGISTER_COMPONENT(TitanPcSwordsGroup);
REGISTER_COMPONENT(TitanPcSwords);

namespace {

/// A sword lies along the x axis of its place, turned a quarter about y, and spins about z.
const vec3 kSwordRest{0, 90, 0};

}  // namespace

void TitanPC::InitComponents() {
  TitanFlyBase::InitComponents();
  handMove = object().find("handMove");
  handMoveFromCenter = object().find("Up_Arm2");
}

void TitanPC::SetUpInAppeart() {
  TitanFlyBase::SetUpInAppeart();
  CreateSwordsAround();
}

void TitanPC::CreateSwordsAround() {
  const Template* prefab = PoolMgr::GetSkillPrefabs(PrefabsSkillName::TitanPcSwordsGroup);
  if (!prefab) return;
  // Not under a holder: it goes back to the pool by itself once the titan is gone.
  Object& ring = PoolMgr::SpawnPool(prefab);
  ring.setPosition(vec3(object().position(), 0));
  swordsGroupScript = ring.require<TitanPcSwordsGroup>();
  // SetStart has to come before the ring is switched on: a ring without a target sends itself back
  // to the pool on its next frame.
  swordsGroupScript->SetStart(object());
  ring.setActive(true);
}

void TitanPC::onFrame() {
  TitanFlyBase::onFrame();
  vec2 d = AttackStick();
  if (TitanStick::AtRest(d) || isHitByWater || !swordsGroupScript) return;
  // The ring is mirrored while the titan faces left, so the direction is reversed there: d = (-1,
  // 0) becomes (1, 0), an aim of 0 degrees.
  swordsGroupScript->RotateAllSword(FacesRight() ? d : -d);
}

void TitanPC::AttackWithJoystick() {
  ReadAttackStick({.deadZone = false, .aim = AttackStickRule::Aim::WhileAttacking}, fireInLastFrame,
                  [this](vec2 d) { RotateHand(d); });
}

void TitanPC::RotateHand(vec2 d) {
  SteerHand(*handMove, handMoveFromCenter->position(), d, maxHandMoveDistance, handMoveSpeed);
}

void TitanPC::StartAttack() { fireBulletCorou = start(FireBulletAuto()); }

void TitanPC::StopAttack() { fireBulletCorou.stop(); }

Routine TitanPC::FireBulletAuto() {
  co_await seconds(0.3f);
  for (;;) {
    Audio::instance->PlaySound(audioEnum::TitanPCShoot);
    if (swordsGroupScript) swordsGroupScript->ShootSword();
    co_await seconds(0.7f);
  }
}

// The ring

void TitanPcSwordsGroup::SetStart(Object& target) {
  targetFollow = target;
  swordAxis.clear();
  for (Object* place : object().findAll("swordAxis")) swordAxis.emplace_back(place);
  SwordsChildren.clear();
  for (Object* sword : object().findAll("mainMesh")) SwordsChildren.emplace_back(sword);
  // Homes and swords share an index. A sword beyond the number of the ring's direct children has
  // no stored home and uses (0, 0).
  swordsOriginalPos.assign(object().children().size(), vec2(0));
  for (size_t i = 0; i < swordsOriginalPos.size() && i < SwordsChildren.size(); ++i)
    swordsOriginalPos[i] = SwordsChildren[i]->localPosition();
  // Only the copy is shuffled. The first round of throws thus goes in random order, and later ones
  // follow the order in which places come back.
  std::vector<Handle<Object>> order = swordAxis;
  PellFunction::ShuffleList(order, 10);
  swordsEnable.assign(order.begin(), order.end());
  // A ring back from the pool may have had a place empty when it was put away.
  for (Handle<Object> place : swordAxis) place->setActive(true);
  SetSwordFly();
}

void TitanPcSwordsGroup::SetSwordFly() {
  for (size_t i = 0; i < SwordsChildren.size(); ++i) {
    Object& sword = *SwordsChildren[i];
    vec2 home = i < swordsOriginalPos.size() ? swordsOriginalPos[i] : vec2(0);
    sword.setLocalPosition(
        vec3(home + vec2(rng().between(-1.f, 1.f), rng().between(-1.5f, 1.5f)), 0));
    SwordFly(sword);
    // Each loop adds another full turn to the last, so the spin runs on at 72 degrees a second
    // without a jump.
    tween(sword)
        .rotateLocal(vec3(0, 90, 360), 5, Turn::Full)
        .ease(Ease::Linear)
        .loops(kForever, Loop::Incremental);
  }
}

// Each shake is finite and starts the next with new random strength, which keeps the swords from
// bobbing in step. The handle guards against a sword destroyed before its shake ends; onDisable
// breaks the chain by stopping the tweens.
void TitanPcSwordsGroup::SwordFly(Object& sword) {
  vec3 strength(rng().between(0.05f, 0.1f) * float(PellFunction::GetNegativeOrPositiveNumber()),
                rng().between(0.4f, 0.8f) * float(PellFunction::GetNegativeOrPositiveNumber()), 0);
  tween(sword)
      .shakePosition(strength, rng().between(1.f, 1.5f), 1, 1.5f, false)
      .ease(Ease::Linear)
      .then([this, held = Handle<Object>(sword)] {
        if (held) SwordFly(*held);
      });
}

void TitanPcSwordsGroup::onFrame() {
  if (targetFollow)
    FollowTarget();
  else
    PoolMgr::Despawn(object());
}

void TitanPcSwordsGroup::FollowTarget() {
  vec2 at = object().position();
  // A share of the remaining gap, about 0.046 of it at 60 frames a second, so the ring slows as it
  // nears. The clamp keeps a long frame from overshooting: 0.4 s would give 1.1.
  float t = std::clamp(deltaTime() * swordFollowSpeed, 0.f, 1.f);
  object().setPosition(vec3(at + (targetFollow->position() - at) * t, 0));
  vec3 scale = object().localScale();
  float theirs = targetFollow->localScale().x;
  if ((theirs > 0 && scale.x < 0) || (theirs < 0 && scale.x > 0))
    object().setLocalScale({-scale.x, scale.y, scale.z});
}

void TitanPcSwordsGroup::RotateAllSword(vec2 v) {
  quat aim = rotationAboutZ(glm::degrees(std::atan2(v.y, v.x)));
  float t = std::clamp(deltaTime() * 3.3f, 0.f, 1.f);
  for (Handle<Object> place : swordAxis)
    if (place) place->setRotation(glm::slerp(place->rotation(), aim, t));
}

void TitanPcSwordsGroup::ShootSword() {
  // The 0.7 s rhythm of the titan keeps clear of this gap; it matters when the stick is let go and
  // pushed again. After a throw at 10.0 and a new push at 10.1, the call at 10.4 is refused and
  // the one at 11.1 throws. A refused call leaves the time and the queue as they were.
  if (gameTime() < lastTimeShoot + kShootGap || swordsEnable.empty()) return;
  lastTimeShoot = gameTime();
  Handle<Object> place = swordsEnable.front();
  swordsEnable.pop_front();
  if (!place) return;
  place->setActive(false);
  // Started before the prefab is checked, so the place fills again even when no sword could be
  // spawned.
  start(ActiveSword(place));
  const Template* prefab = PoolMgr::GetSkillPrefabs(PrefabsSkillName::TitanPcSwords);
  if (!prefab || place->children().empty()) return;
  Object& blade = *place->children().front();
  Object& sword = PoolMgr::SpawnPool(prefab);
  sword.setPosition(vec3(blade.position(), 0));
  // Takes back the quarter turn about y with which the blade rests, so that the thrown sword's
  // right axis, along which it is launched, lies along its place's x axis.
  sword.setRotation(blade.rotation() * glm::angleAxis(glm::radians(-90.f), vec3(0, 1, 0)));
  sword.setActive(true);
}

Routine TitanPcSwordsGroup::ActiveSword(Handle<Object> place) {
  // At one throw every 0.7 s, the throws at 0, 0.7, 1.4, 2.1 and 2.8 s come before the first place
  // returns at 3 s, so up to five places are empty at once.
  co_await seconds(swordShootCd);
  if (!place) co_return;
  place->setActive(true);
  swordsEnable.push_back(place);
}

// Stopping the routines also drops the pending returns of empty places; SetStart shows and queues
// them all again. The swords must go back to their homes here, because SetStart reads their
// positions as the new homes and the random offsets would otherwise add up with each reuse.
void TitanPcSwordsGroup::onDisable() {
  stopAllRoutines();
  for (size_t i = 0; i < SwordsChildren.size(); ++i) {
    Handle<Object> sword = SwordsChildren[i];
    if (!sword) continue;
    stopTweens(*sword);
    vec2 home = i < swordsOriginalPos.size() ? swordsOriginalPos[i] : vec2(0);
    sword->setLocalPosition(vec3(home, 0));
    sword->setLocalRotation(rotationFromEuler(kSwordRest));
    sword->setActive(true);
  }
}

// The thrown sword

void TitanPcSwords::onCreate() {
  rb2 = object().require<Body>();
  cl2 = object().require<Collider>();
}

void TitanPcSwords::onEnable() {
  // Must be set before the arming routine starts: measured from the place of an earlier throw, the
  // distance could already exceed 10 and arm the sword at once.
  spawnPos = object().position();
  start(ActiveCl2Auto());
  start(DisableAuto());
  collisionFirstTime = false;
  // The sword keeps the spin it had in the ring about its length; its pictures are shown flat.
  for (std::string_view name : {"blade", "aura"})
    if (Object* picture = object().find(name))
      picture->setRotation(rotationAboutZ(object().angle()));
  rb2->addImpulse(object().right() * initialForce);
}

Routine TitanPcSwords::ActiveCl2Auto() {
  cl2->setEnabled(false);
  while (glm::distance(object().position(), spawnPos) < kArmedFrom) co_await nextFrame();
  cl2->setEnabled(true);
}

Routine TitanPcSwords::DisableAuto() {
  co_await seconds(kLifeTime);
  PoolMgr::Despawn(object());
}

void TitanPcSwords::onPhysicsStep() {
  vec2 v = rb2->velocity();
  // A sword at rest has no direction, so it gets no push rather than a division by zero.
  vec2 along = length(v) > 1e-5f ? normalize(v) : vec2(0);
  rb2->setVelocity(v + along * acceleration * kPhysicsStep);
}

void TitanPcSwords::onTriggerEnter(Collider& other) {
  if (collisionFirstTime || other.object().tag == TagAndLayer::titanTag) return;
  collisionFirstTime = true;
  PoolMgr::Despawn(object());
  ContactDame();
  HitEffect();
}

void TitanPcSwords::ContactDame() {
  vec2 right = object().right();
  // The ray starts 17 behind the sword's centre and is 25 long, so it ends 8 ahead of it.
  for (const RayHit& hit : physics().raycastAll(object().position() - right * 17.f, right, 25,
                                                TagAndLayer::GetBombCanApplyLayers())) {
    Object& struck = hit.collider->object();
    if (struck.tag == TagAndLayer::titanTag) continue;
    if (auto* target = struck.get<ObjBase>()) target->ISetVelocity(right * forceToTarget);
  }
}

void TitanPcSwords::HitEffect() {
  const Template* prefab = PoolMgr::GetEffectPrefabs(PrefabsEffectName::TitanPcSwordHit);
  if (!prefab) return;
  Object& effect = PoolMgr::SpawnPool(prefab);
  // The parent is set first, since the local transform is kept through the change; the world
  // position and rotation that follow then hold.
  effect.setParent(PoolMgr::instance->effectHolder, Keep::Local);
  effect.setPosition(vec3(object().position() - object().right() * 20.f, 0));
  effect.setLocalScale(vec3(1));
  effect.setRotation(object().rotation());
  effect.setActive(true);
}

}  // namespace Vornak::Quenlor
