#include "weapons/guns/ClickGun.h"

#include "core/Audio.h"
#include "core/PoolMgr.h"
#include "core/Spawn.h"
#include "core/TagAndLayer.h"
#include "weapons/BulletBase.h"
#include "world/BlockBase.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(ClickGun);

void ClickGun::onCreate() {
  PlacedGun::onCreate();
  spawnBullet = object().child("spawnBullet");
  axis = object().child("axis");
  fireEffect = object().child<Particles>("fireEffect");
}

void ClickGun::onEnable() {
  PlacedGun::onEnable();
  timeToNextAttack = 0;
}

void ClickGun::onDisable() {
  stopTweens(*axis);
  axis->setLocalScale(1);
}

void ClickGun::onFrame() {
  if (!activeShooting) return;
  if (timeToNextAttack > 0) {
    timeToNextAttack -= deltaTime();
    return;
  }
  timeToNextAttack = attackCountDown;
  start(SpawnBullet());
  // The recoil: the barrel punches back into its housing twice.
  tween(axis).scale(0.5f, 0.12f).loops(2, Loop::Yoyo).ease(Ease::InOutQuad);
  fireEffect->play();
  Audio::instance->PlaySound(audioEnum::ClickGun);
}

Routine ClickGun::SpawnBullet() {
  co_await seconds(0.1f);
  for (int i = 0; i < kDartsAShot; ++i) {
    vec2 direction = glm::normalize(rotated(object().right(), float(i) * kFanStep - 15));
    vec2 from = spawnBullet->position();
    SpawnSkillObject(PrefabsSkillName::ClickGunBullet, {from, object().angle()})
        .require<BulletBase>()
        .SetStart(from, direction, 1);
  }
}

/// A dart of the turret. It sticks in what it strikes, and moves with it: a block, or whatever
/// holds the thing struck, or the ground. It pops out of anything else that has been scaled, and
/// sinks in water.
class ClickGunBullet : public BulletBase, public ITeleportable {
 public:
  ClickGunBullet() : BulletBase(kDame, kSpeed, kLifeTime) {}

  void SetStart(vec2 spawnPos, vec2 direction, float multiplySpeed) override {
    // One that was stuck in a block comes back with the block's end, still pinned.
    rb2->setKind(BodyKind::Dynamic);
    BulletBase::SetStart(spawnPos, direction, multiplySpeed);
    SetCollidersEnabled(true);
    object().setLocalScale(1);
    mainSprite->color.a = 1;
    isHitWater = false;
    rb2->setGravityScale(0);
  }

  void ITeleport(vec2 pos) override { object().setPosition(vec3(pos, 0)); }

 private:
  /// Health a hit takes; units a second; seconds of flight.
  static constexpr float kDame = 30, kSpeed = 100, kLifeTime = 7;
  /// Of what it strikes, units a second.
  static constexpr float kPush = 50;
  /// How far the tip goes in, units.
  static constexpr float kDepth = 0.3f;

  void InitComponents() override {
    BulletBase::InitComponents();
    for (Collider* collider : object().getInChildren<Collider>(Search::All))
      cl2.emplace_back(collider);
  }

  void OnHit(Collider& other) override {
    if (isHitWater || other.object().tag == TagAndLayer::teleportGateTag) return;
    if (other.object().tag != TagAndLayer::waterTag) {
      ImplantTarget(other);
      return;
    }
    vec2 slowed = rb2->velocity() / 5.f;
    rb2->setVelocity(slowed);
    rb2->setGravityScale(3);
    rb2->setAngularVelocity(slowed.x * 7.5f);
    isHitWater = true;
  }

  void ImplantTarget(Collider& other) {
    Object& struck = other.object();
    if (struck.tag != TagAndLayer::groundTag) {
      if (auto* target = struck.get<ObjBase>()) {
        target->Damage(dame);
        target->IAddVelocityForce(object().right() * kPush);
      }
      vec3 stretch = struck.localScale() - vec3(1);
      // A block holds what sticks in it unscaled, so the dart goes into a wall of any size;
      // anything else would stretch it out of shape as it turns.
      if (auto* block = struck.get<BlockBase>()) {
        block->AttachObjToBlock(object());
      } else if (glm::dot(stretch, stretch) < 1e-10f) {
        if (struck.parent()) object().setParent(struck.parent());
      } else {
        PoppedOut();
        DisableBullet();
      }
    }
    isHit = true;
    rb2->setKind(BodyKind::Kinematic);
    rb2->setVelocity(vec2(0));
    rb2->setAngularVelocity(0);
    SetCollidersEnabled(false);
    // Where it struck, and a little in; left where it was, it would be carried a step further.
    object().translate(object().up() * kDepth);
    CreateEffect();
    if (isActive())
      start(DisappearOnHit());
    else
      DisableBullet();
  }

  void CreateEffect() {
    SpawnEffect(PrefabsEffectName::DirtFromBuildingBreak2, {object().position()});
  }

  Routine DisappearOnHit() {
    co_await seconds(2);
    tween(mainSprite).fade(0, 1).ease(Ease::InSine);
    co_await seconds(1);
    DisableBullet();
  }

  void DisableBullet() override {
    BulletBase::DisableBullet();
    rb2->setKind(BodyKind::Dynamic);
    SetCollidersEnabled(true);
    object().setParent(PoolMgr::instance->skillObjHolder);
  }

  /// Knocked back out of what it struck, spinning.
  void PoppedOut() {
    vec2 up = object().up();
    Object& popped = SpawnSkillObject(PrefabsSkillName::ClickGunBulletContactWater,
                                      {object().position(), object().angle()});
    auto& body = popped.require<Body>();
    body.setAngularVelocity(rng().between(-1, 1) * 500);
    body.setVelocity({-27 * up.x * rng().between(0.7f, 1), -27 * up.y * rng().between(0.6f, 1.4f)});
  }

  void SetCollidersEnabled(bool enabled) {
    for (Handle<Collider>& collider : cl2) collider->setEnabled(enabled);
  }

  std::vector<Handle<Collider>> cl2;
  bool isHitWater = false;
};
REGISTER_COMPONENT(ClickGunBullet);

/// A dart knocked out of what it struck. It falls, and goes back to the pool two seconds later.
class ClickGunBulletPoppedOut : public Component {
 public:
  void onEnable() override { start(DisableAuto()); }

 private:
  Routine DisableAuto() {
    co_await seconds(2);
    PoolMgr::Despawn(object());
  }
};
REGISTER_COMPONENT(ClickGunBulletPoppedOut);

}  // namespace Vornak::Quenlor
