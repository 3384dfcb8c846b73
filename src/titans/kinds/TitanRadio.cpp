/*
 * Aims a radio mast with the stick and fires from it in volleys that pile up. The titan turns the
 * mast and calls Shooting on a timer; every call starts one more firing loop in the tower, and
 * StopShotting ends them all. The tower casts its laser each frame, and the end point steers its
 * own marker and the pooled ones it sets on targets while idle. The shots fly unarmed at first,
 * then burst on contact or when their fuse runs out.
 */
#include "titans/kinds/TitanRadio.h"

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/Spawn.h"
#include "core/TagAndLayer.h"
#include "engine/particles/Particles.h"
#include "engine/render/Lines.h"
#include "titans/kinds/ClockMan.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(TitanRadio);
REGISTER_COMPONENT(TitanRadioTower);
REGISTER_COMPONENT(TitanRadioAim);
REGISTER_COMPONENT(TitanRadioBullet);

namespace {

/// The marker drops onto its point from three times its size while its cross turns and shows,
/// then the cross dims and `done` is called.
void PlayAim(Component& owner, Object& marker, SpriteRenderer& cross, std::function<void()> done) {
  Handle<Object> markerHandle(&marker);
  Handle<Renderer> crossRenderer(&cross);
  marker.setLocalScale(3);
  owner.tween(markerHandle).scale(0.65f, 0.71f).ease(Ease::OutQuad);
  cross.color.a = 0;
  owner.tween(crossRenderer).fade(0.9f, 0.6f).ease(Ease::InOutSine);
  cross.object().setLocalAngle(60);
  Handle<Object> crossObject(&cross.object());
  // The turn takes 0.71 s, the pause 0.25 and the dimming 0.75, so `done` comes after about 1.71
  // s. That is shorter than the tower's 2.2 s between pulses, so its marker is hidden before the
  // next one.
  owner.tween(crossObject)
      .rotateLocal(-60, 0.71f)
      .ease(Ease::InOutSine)
      .then([&owner, crossRenderer, done = std::move(done)] {
        if (!crossRenderer) return;
        owner.tween(crossRenderer).fade(0.1f, 0.75f).delay(0.25f).ease(Ease::InOutSine).then(done);
      });
}

}  // namespace

// The titan

void TitanRadio::InitComponents() {
  TitanFlyBase::InitComponents();
  handMove = object().find("handMove");
  handMoveFromCenter = object().find("Up_Arm2");
  towerLaserAxis = object().find("towerLaserAxis");
  titanRadioTower = towerLaserAxis->require<TitanRadioTower>();
}

void TitanRadio::AttackWithJoystick() {
  ReadAttackStick({}, fireInLastFrame, [this](vec2 d) { RotateHand(d); });
}

void TitanRadio::RotateHand(vec2 d) {
  // The mast is gone after GoAway, and with it the aiming of the hand.
  if (!towerLaserAxis) return;
  float a = glm::degrees(std::atan2(d.y, d.x));
  towerLaserAxis->setAngle(AimAlongFacing(a, FacesRight()));
  SteerHand(*handMove, handMoveFromCenter->position(), d, maxHandMoveDistance, handMoveSpeed);
}

void TitanRadio::StartAttack() {
  // Ends the old timer and every firing loop, so that a new attack begins with a single volley.
  StopAttack();
  FireFromTowerCorou = start(FireFromTower());
}

Routine TitanRadio::FireFromTower() {
  co_await seconds(0.1f);
  for (;;) {
    // Calls come at 0.1, 3.6 and 7.1 s. As each loop waits 0.75 s and then fires every 2.2 s, the
    // first shoots at 0.85, 3.05 and 5.25 s and the second joins in at 4.35 s.
    if (titanRadioTower) titanRadioTower->Shooting();
    co_await seconds(attackCountDown);
  }
}

void TitanRadio::StopAttack() {
  FireFromTowerCorou.stop();
  if (titanRadioTower) titanRadioTower->StopShotting();
}

void TitanRadio::Flip() {
  TitanFlyBase::Flip();
  if (titanRadioTower) titanRadioTower->Flip();
}

void TitanRadio::GoAway() {
  TitanFlyBase::GoAway();
  if (towerLaserAxis) towerLaserAxis->destroy();
  // With the handles cleared, a later Flip or StopAttack passes over the mast.
  towerLaserAxis = {};
  titanRadioTower = {};
}

// The mast

void TitanRadioTower::onCreate() {
  Laser = object().find<LineRenderer>("Laser");
  Laser->points = {vec2(0), vec2(0)};
  Laser->object().setActive(false);
  laserHitLayer = TagAndLayer::GetLaserHitLayer();
  TitanRadioAim = object().find("TitanRadioAim");
  TitanRadioAimChild = TitanRadioAim->find<SpriteRenderer>("TitanRadioAimChild");
  // Set loose from the mast so that it does not turn or flip with it. It therefore no longer goes
  // with the mast's object, and onDestroy has to destroy it.
  TitanRadioAim->setParent({});
  TitanRadioAim->setActive(false);
  power = object().find<Particles>("power");
}

void TitanRadioTower::onDestroy() {
  if (TitanRadioAim) TitanRadioAim->destroy();
}

void TitanRadioTower::Shooting() {
  // The laser comes on with the first attack and stays on after it; StopShotting leaves it alone.
  if (!std::exchange(showLaser, true)) Laser->object().setActive(true);
  isShooting = true;
  loops.push_back(start(ShootingLoop()));
}

Routine TitanRadioTower::ShootingLoop() {
  power->object().setActive(true);
  power->play();
  co_await seconds(0.75f);
  for (;;) {
    Audio::instance->PlaySound(audioEnum::TitanRadioShoot);
    SpawnBullet();
    co_await seconds(kShootEvery);
  }
}

void TitanRadioTower::SpawnBullet() {
  const Template* prefab = PoolMgr::GetSkillPrefabs(PrefabsSkillName::TitanRadioBullet);
  if (!prefab) return;
  Object& shot = PoolMgr::SpawnPool(prefab);
  shot.setParent(PoolMgr::instance->skillObjHolder);
  Object& muzzle = Laser->object();
  shot.setPosition(vec3(muzzle.position(), 0));
  // A shot flies along its own down axis, so it is turned 90 degrees on from the muzzle: with the
  // muzzle at 0, the shot stands at 90 and its down axis points to 0.
  shot.setRotation(muzzle.rotation() * rotationAboutZ(90));
  shot.setActive(true);
}

void TitanRadioTower::StopShotting() {
  logInfo("stop shotting {}", gameTime());
  isShooting = false;
  lastTimeStopShoot = gameTime();
  for (TaskHandle& loop : loops) loop.stop();
  loops.clear();
  power->stop();
  power->object().setActive(false);
}

void TitanRadioTower::Flip() {
  vec3 scale = object().localScale();
  object().setLocalScale({-scale.x, scale.y, scale.z});
  // Two flips cancel out: the sign of the scale returns and the turns add up to 360 degrees.
  object().setLocalRotation(object().localRotation() * rotationAboutZ(180));
}

void TitanRadioTower::onFrame() {
  if (!showLaser) return;
  // Comes first, as the markers below are placed by the end point it finds.
  UpdateLaser();
  if (gameTime() > lastTimeAim + kAimEvery) {
    lastTimeAim = gameTime();
    ShowAim();
    // This is checked only on a pulse, so the 3 s between marks stretch to every second pulse:
    // after a mark at 0, the pulse at 2.2 is too early and the one at 4.4 marks again.
    if (gameTime() > lastTimeStopShoot + kAimEvery && !isShooting &&
        gameTime() > lastCreateFewAimInTarget + kMarkEvery) {
      lastCreateFewAimInTarget = gameTime();
      CreateFewAimInTarget();
    }
  }
  if (TitanRadioAim && TitanRadioAim->isActive()) TitanRadioAim->setPosition(vec3(laserHitPos, 0));
}

void TitanRadioTower::UpdateLaser() {
  Object& muzzle = Laser->object();
  vec2 from = muzzle.position(), way = muzzle.right();
  hit = physics().raycast(from, way, kLaserReach, {laserHitLayer, false});
  // With nothing in reach the line is drawn at full length, while laserHitPos keeps the last point
  // that was hit.
  vec2 end = from + way * kLaserReach;
  if (hit) end = laserHitPos = hit->point;
  Laser->points = {from, end};
}

void TitanRadioTower::ShowAim() {
  Object& marker = *TitanRadioAim;
  // A pulse still running would fight the new one over scale and fade, and its end would hide the
  // marker too early.
  stopTweens(marker);
  stopTweens(*TitanRadioAimChild);
  stopTweens(TitanRadioAimChild->object());
  marker.setPosition(vec3(laserHitPos, 0));
  marker.setActive(true);
  Handle<Object> shown(&marker);
  PlayAim(*this, marker, *TitanRadioAimChild, [shown] {
    if (shown) shown->setActive(false);
  });
}

void TitanRadioTower::CreateFewAimInTarget() {
  // The circle starts at the hit point and lies beyond it: for a laser going right that ends at x
  // = 100, the centre is at 103.75 and the circle spans 100 to 107.5.
  vec2 centre = laserHitPos + Laser->object().right() * kMarkRadius;
  std::vector<Collider*> found =
      physics().overlapCircle(centre, kMarkRadius, TagAndLayer::GetBombCanApplyLayers());
  for (size_t i = 0; i < found.size() && i < 2; ++i) {
    Object& aim =
        SpawnSkillObject(PrefabsSkillName::TitanRadioAim, {found[i]->object().position(), 0.f});
    aim.require<class TitanRadioAim>().StartAim();
  }
}

// The markers

void TitanRadioAim::onCreate() {
  aimChildSR = object().children().front()->require<SpriteRenderer>();
}

void TitanRadioAim::StartAim() {
  Handle<Object> self(&object());
  PlayAim(*this, object(), *aimChildSR, [self] {
    if (self) PoolMgr::Despawn(*self);
  });
}

// A tween left running would act on the marker after the pool has handed it out again, and could
// send it back too early.
void TitanRadioAim::onDisable() {
  stopTweens(object());
  if (!aimChildSR) return;
  stopTweens(*aimChildSR);
  stopTweens(aimChildSR->object());
}

// The shot

TitanRadioBullet::TitanRadioBullet()
    : TitanShot({.radius = 7,
                 .force = 140,
                 .maxBlocksGetDame = 10,
                 .dameRandom = {40, 120},
                 .effectName = PrefabsEffectName::TitanRadioBulletExplode,
                 .effectScale = vec3(1)}) {}

void TitanRadioBullet::InitComponents() { BombBase::InitComponents(); }

void TitanRadioBullet::OnActive() {
  BombBase::OnActive();
  // Before the arming starts, as it measures from here at once.
  startPos = object().position();
  start(ArmAuto());
}

Routine TitanRadioBullet::ArmAuto() {
  // While the collider is off, the shot passes through what stands at the muzzle. The fuse counts
  // from the arming and not from the launch.
  bombInfo.cl2->setEnabled(false);
  while (glm::distance(vec2(object().position()), startPos) < kArmDistance) co_await nextFrame();
  bombInfo.cl2->setEnabled(true);
  co_await seconds(kFuse);
  if (!bombInfo.isExplode) Explode();
}

void TitanRadioBullet::onContact(const Contact&) {
  if (!bombInfo.isExplode) Burst();
}

void TitanRadioBullet::IExplodePhysics() {
  int budget = explodeInfo.maxBlocksGetDame;
  if (budget <= 0) return;
  vec2 centre = bombInfo.explodePhysicsPos->position();
  for (Collider* found :
       physics().overlapCircle(centre, explodeInfo.radius, TagAndLayer::GetBombCanApplyLayers())) {
    Object& near = found->object();
    if (near.tag == TagAndLayer::titanTag) continue;
    auto* target = near.get<ObjBase>();
    if (!target) continue;
    // Damage runs out before the push does: with a budget of 10 the first nine are hurt, and
    // everything after them is only thrown outward.
    if (--budget > 0) target->Damage(rng().in(explodeInfo.dameRandom));
    target->ISetVelocity(normalizedOrZero(vec2(near.position()) - centre) * explodeInfo.force);
  }
}

}  // namespace Vornak::Quenlor
