/*
 * Runs a tank's attack as a chain: SpawnTank drives it in, the end of that move starts
 * RotateCannon, and that starts the two firing loops side by side. The cannon's loop alone decides
 * when the tank leaves, through ComeBackSpawnPos and HideTank. Tanks are pooled, so onDisable has
 * to stop whatever is still running, and SpawnTank sets up the pose again. The tank's shell, its
 * machine-gun round and its wreck are defined here too.
 */
#include "weapons/vehicles/Tank.h"

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/Ground.h"
#include "core/MainGame.h"
#include "core/PellFunction.h"
#include "core/Spawn.h"
#include "core/TagAndLayer.h"
#include "engine/particles/Particles.h"
#include "engine/render/Lines.h"
#include "weapons/BulletBase.h"
#include "weapons/ExplodeInfo.h"
#include "weapons/vehicles/Driving.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(Tank);

void Tank::InitInAwake() {
  VehicleBase::InitInAwake();
  cannonSpawnPos = object().child("cannonSpawnPos");
  towerAxis = object().child("towerAxis");
  CannonFireEffect = object().child<Particles>("CannonFireEffect");
  cannon = object().child("cannon");
  // The rest position has to be read before any recoil: FireCannonAuto and onDisable both put the
  // cannon back to it.
  canonOriginalPos = cannon->localPosition();
  machineGunSpawnPos = object().child("machineGunSpawnPos");
  machineGunAxis = object().child("machineGunAxis");
  machineGunFireEffect = object().child<Particles>("machineGunFireEffect");
  groundLayer = TagAndLayer::groundLayerMask;
  for (Object* wheel : object().child("WheelParent").children()) wheels.emplace_back(wheel);
  for (SpriteRenderer* sprite : object().getInChildren<SpriteRenderer>(Search::All))
    tankSprites.emplace_back(sprite);
}

void Tank::InitIndex() {
  VehicleBase::InitIndex();
  object().child<SpriteRenderer>("mainSprite").order = *objectIndex;
}

void Tank::SpawnTank(vec2 attackPos) {
  Audio::instance->PlaySound(audioEnum::TankMove);
  // A reused tank still has its turret turned from the last attack.
  towerAxis->setLocalRotation({});
  machineGunAxis->setLocalRotation({});

  // A target level with the camera's centre counts as being on the right.
  bool fromLeft = attackPos.x < CameraShake::mainCam->object().position().x;
  float scaleX = object().localScale().x;
  if (fromLeft && scaleX < 0) object().setLocalScale(vec3(1));
  if (!fromLeft && scaleX > 0) object().setLocalScale({-1, 1, 1});

  CameraShake& view = *CameraShake::instance;
  float edge = fromLeft ? view.GetLeftPosButOriginalSize().x : view.GetRightPosButOriginalSize().x;
  float inward = fromLeft ? 1 : -1;
  // Kept in a member because ComeBackSpawnPos drives back to this same x.
  spawnPos.x = edge - inward * 10;
  spawnPos.y = GroundLayer::instance->GetGroundYpos(spawnPos.x);
  // With the left edge at -20, the tank starts at -30 and aims to stop at -17, which the random 3
  // units either way turn into -20 to -14.
  float stopX = edge + inward * 3;
  object().setPosition(vec3(spawnPos, 0));

  for (Handle<SpriteRenderer> sprite : tankSprites) {
    // A fade left from an earlier use would work against the new one.
    stopTweens(*sprite);
    sprite->color = sprite->color.withAlpha(0);
    tween(sprite).fade(1, 0.5f).ease(Ease::InSine);
  }
  start(FakeGravityAuto());
  StartMoveAnimation();
  tween(object())
      .moveX(stopX + rng().between(-3, 3), moveSpeed)
      .speedBased()
      .ease(Ease::InOutSine)
      .then([this, attackPos] {
        // The target is captured by value, since this runs long after SpawnTank has returned.
        start(RotateCannon(attackPos));
        StopMoveAnimation();
      });
}

// Keeps the tank on the ground at every second frame. It has no end of its own and runs until
// onDisable stops all routines.
Routine Tank::FakeGravityAuto() {
  while (true) {
    co_await nextFrame();
    co_await nextFrame();
    checkGroundRaycast = physics().raycast(object().position(), -object().up(), 20, groundLayer);
    // With no ground within 20 units along the tank's own downward axis, it keeps its last
    // position and rotation.
    if (!checkGroundRaycast) continue;
    object().setPosition(vec3(checkGroundRaycast->point, 0));
    vec2 n = checkGroundRaycast->normal;
    object().setRotation(rotationFromEuler({n.x, n.y, 0}));
  }
}

float Tank::TurretAngle(float phi, bool facesRight) {
  // There is no lower limit: 80 becomes 50, while -30 stays -30.
  if (facesRight) return std::min(phi, 50.f);
  float rho = phi + 180;
  // Directions here are shifted by half a turn. A target at 170 gives 350 and is kept; one at 120
  // gives 300, which lies in the barred range and becomes 315.
  return rho > 100 && rho < 315 ? 315 : rho;
}

Routine Tank::RotateCannon(vec2 attackPos) {
  vec2 v = normalizedOrZero(attackPos - towerAxis->position());
  float rho = TurretAngle(angleOf(v), FacesRight());
  // The machine gun's axis copies the turret through the whole turn, so it is already aimed when
  // FireMachineGunAuto reads its direction.
  tween(towerAxis).rotate(rho, 1).onUpdate(
      [this] { machineGunAxis->setRotation(towerAxis->rotation()); });
  while (isTweening(*towerAxis)) co_await nextFrame();
  // 13.75 is five times the cannon's pause of 2.75. Change either number and the count of shells
  // changes with it.
  start(FireCannonAuto(13.75f));
  // After the opening wait, 10 seconds are left for bursts that take about 2.2 to 2.6 seconds with
  // their pauses, which makes four or five. They are over before the cannon's loop sends the tank
  // away.
  start(FireMachineGunAuto(11));
}

Routine Tank::FireCannonAuto(float remaining) {
  while (remaining > 0) {
    if (MainGame::effectIsOn()) CannonFireEffect->play();
    tween(object()).shakePosition({0.25f, 0, 0}, 0.08f, 17, 90, true).ease(Ease::InOutSine);
    // The recoil is measured from the rest position, so a recoil still under way is cut off and
    // undone first. Otherwise the cannon could come to rest in the wrong place.
    stopTweens(*cannon);
    cannon->setLocalPosition(canonOriginalPos);
    tween(cannon)
        .moveLocalX(canonOriginalPos.x - 0.5f, 0.18f)
        .loops(2, Loop::Yoyo)
        .ease(Ease::InOutQuad);

    Audio::instance->PlaySound(audioEnum::TankShoot);
    // The direction is deliberately not of unit length: its 0.9 to 1.1 goes on to the shell.
    vec2 direction = towerAxis->right() * rng().between(0.9f, 1.1f);
    // On a mirrored tank the barrel points against the axis's right. At 315 degrees that axis
    // points down to the right, and reversed it points up to the left.
    if (!FacesRight()) direction = -direction;
    Object& shell = PoolMgr::SpawnPool(PoolMgr::GetSkillPrefabs(PrefabsSkillName::TankBullet));
    shell.setActive(true);
    shell.setParent(PoolMgr::instance->skillObjHolder);
    shell.require<BulletBase>().SetStart(cannonSpawnPos->position(), direction, 1);

    co_await seconds(cannonAttackCountDown);
    remaining -= cannonAttackCountDown;
  }
  // Reached only after the pause that follows the last shell.
  ComeBackSpawnPos();
}

Routine Tank::FireMachineGunAuto(float remaining) {
  co_await seconds(rng().between(0.5f, 0.8f));
  // A flat second is charged for the random wait above, whatever its length.
  remaining -= 1;
  // The direction is read once, so all bursts keep it even if the tank tilts later; the muzzle's
  // position is read afresh for each round.
  vec2 direction = machineGunSpawnPos->right();
  if (object().localScale().x < 0) direction = -direction;
  while (remaining > 0) {
    Audio::instance->PlaySound(audioEnum::MachineGunFire);
    float began = gameTime();
    for (int shot = 0; shot < 4; ++shot) {
      if (MainGame::effectIsOn()) machineGunFireEffect->play();
      Object& bullet =
          PoolMgr::SpawnPool(PoolMgr::GetSkillPrefabs(PrefabsSkillName::tankMachineGunBullet));
      bullet.setActive(true);
      bullet.setParent(PoolMgr::instance->skillObjHolder);
      bullet.require<BulletBase>().SetStart(machineGunSpawnPos->position(), direction, 1);
      co_await seconds(0.1f);
    }
    co_await seconds(machineGunAttackCountDown * rng().between(0.9f, 1.1f));
    // The time really spent on the burst and its pause is charged, including what the waits
    // overran.
    remaining -= gameTime() - began;
  }
}

void Tank::ComeBackSpawnPos() {
  tween(object()).moveX(spawnPos.x, moveSpeed).speedBased().ease(Ease::InOutSine).then([this] {
    HideTank();
  });
}

void Tank::HideTank() {
  FadeOutToPool(*this, tankSprites, 0.5f, Ease::InSine, false);
  onLeaveAfterAttack();
}

void Tank::StartMoveAnimation() { SpinWheels(*this, wheels, 2.5f, true); }

void Tank::StopMoveAnimation() { StopWheels(wheels); }

void Tank::Dead() {
  VehicleBase::Dead();
  // The effects and the wreck take their place and scale from the tank, so they come before it
  // goes back to the pool.
  CreateTankDeadEffect();
  PoolMgr::Despawn(object());
}

void Tank::CreateTankDeadEffect() {
  vec2 at = object().position();
  if (PellFunction::GetRandom(50)) {
    SpawnEffect(PrefabsEffectName::TankDetruction, {at});
    SpawnEffect(GetRandomExplodeEffect(), {at, {}, vec3(1)});
    return;
  }
  Object& wreck = PoolMgr::SpawnPool(PoolMgr::GetSkillPrefabs(PrefabsSkillName::TankDeadBody));
  wreck.setPosition(vec3(at, 0));
  wreck.setParent(PoolMgr::instance->skillObjHolder);
  wreck.setActive(true);
  // The scale carries the tank's mirroring over, so the wreck faces the same way.
  wreck.setLocalScale(object().localScale());
}

void Tank::onDisable() {
  VehicleBase::onDisable();
  // Stops the routines as well as the tweens, since a routine left alive would go on firing or
  // start new tweens on a tank in the pool.
  stopAllRoutines();
  stopTweens(*cannon);
  cannon->setLocalPosition(canonOriginalPos);
  stopTweens(object());
  stopTweens(*towerAxis);
  StopMoveAnimation();
  for (Handle<SpriteRenderer> sprite : tankSprites) stopTweens(*sprite);
}

/// The main gun's shell. It is tested by a ray from the muzzle every frame, so that nothing on its
/// way is missed, and it flings what it hits.
class TankBullet : public BulletBase {
 public:
  /// The speed given to what it hits.
  static constexpr float hitForce = 3000;

  TankBullet() : BulletBase(DataBullet::tankBulletDame, DataBullet::tankBulletSpeed, 0.7f) {}

  void SetStart(vec2 spawnPos, vec2 direction, float) override {
    BulletBase::SetStart(spawnPos, direction, 1);
    // Without this a reused shell could draw a streak from where its last flight ended.
    Trail->clear();
    moveDirection = direction;
    // Set nowhere else, so it stays at the muzzle: each ray covers the whole flight so far, not
    // just the last frame's step.
    posLastFrame = spawnPos;
  }

  void onFrame() override {
    BulletBase::onFrame();
    // The base's step may have switched the shell off, and then it must not hit anything more.
    if (object().isActive()) HitByRaycast();
  }
  // Hits come from the ray alone; handling the trigger too could count one twice.
  void onTriggerEnter(Collider&) override {}
  void onDisable() override { stopAllRoutines(); }

 private:
  void InitComponents() override {
    BulletBase::InitComponents();
    Trail = object().child<TrailRenderer>("Trail");
  }

  void HitByRaycast() {
    vec2 way = object().position() - posLastFrame;
    float length = glm::length(way);
    // A shell that has not moved has no direction to test, and dividing by its length would fail.
    if (length <= 0.00001f) return;
    auto hit = physics().raycast(posLastFrame, way / length, length, hitLayer);
    if (!hit) return;
    if (auto* target = hit->collider->object().get<ObjBase>()) {
      // The velocity, 2400 to 3600, is set before the damage, because a block that breaks passes
      // part of its velocity on to its pieces.
      target->ISetVelocity(object().right() * hitForce * rng().between(0.8f, 1.2f));
      target->Damage(dame);
    }
    // Anything on the hit layers ends the flight, even if it cannot be damaged.
    SpawnHitEffect();
    DisableBullet();
  }

  void SpawnHitEffect() {
    if (!MainGame::effectIsOn()) return;
    Object* effect = SpawnEffect(PrefabsEffectName::TankBulletHit,
                                 {object().position(), angleOf(moveDirection)});
    if (effect) effect->setRotation(rotationFromEuler({moveDirection.x, moveDirection.y, 0}));
  }

  Handle<TrailRenderer> Trail;
  vec2 moveDirection{0}, posLastFrame{0};
  LayerMask hitLayer = TagAndLayer::GetBombCanApplyLayers();
};
REGISTER_COMPONENT(TankBullet);

/// The tank's machine-gun round: it goes through one thing or two.
class tankMachineGunBullet : public PiercingBullet {
 public:
  tankMachineGunBullet()
      : PiercingBullet(DataBullet::tankMachineGunBulletDame,
                       DataBullet::tankMachineGunBulletSpeed) {}

  void SetStart(vec2 spawnPos, vec2 direction, float) override {
    BulletBase::SetStart(spawnPos, direction, 1);
    // Drawn anew for each shot, since the round is pooled and its last flight used the count up.
    remainHit = rng().integer(1, 2);
    trail->clear();
  }

 private:
  void InitComponents() override {
    PiercingBullet::InitComponents();
    trail = object().child<TrailRenderer>("trail");
  }

  Handle<TrailRenderer> trail;
};
REGISTER_COMPONENT(tankMachineGunBullet);

/// What is left of a tank: it is thrown up, tumbles and lies in the map until it is destroyed.
class TankDeadBody : public VehicleBase {
 public:
  void onFirstFrame() override {
    for (SpriteRenderer* sprite : object().getInChildren<SpriteRenderer>(Search::All))
      sprite->order += *objectIndex;
  }

  void onEnable() override {
    VehicleBase::onEnable();
    tower->setActive(PellFunction::GetRandom(40));
    // Up to 15 units a second to either side and up to 30 up or down; the spin below is 80 to 200
    // either way.
    rb2->setVelocity({30 * rng().between(-0.5f, 0.5f), 30 * rng().between(-1, 1)});
    rb2->setAngularVelocity(rng().between(0.4f, 1) * PellFunction::GetNegativeOrPositiveNumber() *
                            200);
  }

  void ResetColor() override {}
  void Dead() override {
    VehicleBase::Dead();
    PoolMgr::Despawn(object());
  }

 private:
  void InitInAwake() override {
    VehicleBase::InitInAwake();
    tower = object().child("tower");
  }

  Handle<Object> tower;
};
REGISTER_COMPONENT(TankDeadBody);

}  // namespace Vornak::Quenlor
