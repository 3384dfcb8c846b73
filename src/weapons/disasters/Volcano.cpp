/*
 * Runs a volcano's eruption as one timed coroutine and supplies the burning lava bombs it throws.
 * CallAEruptionsAuto raises the mountain, sets off one blast over the crater, throws bombs for a
 * while and then sinks the mountain, whose last tween hands the object back to the pool. A volcano
 * keeps no hold of a bomb once it is thrown. Each LavaBlock runs its own flight timer, and its
 * first contact explodes it, burns what is near and hides it until its trail has died out.
 */
#include "weapons/disasters/Volcano.h"

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/MainGame.h"
#include "core/PellFunction.h"
#include "core/PoolMgr.h"
#include "core/Spawn.h"
#include "core/TagAndLayer.h"
#include "weapons/BombBase.h"
#include "weapons/Shove.h"
#include "world/BlockBase.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(Volcano);

void Volcano::onCreate() {
  *startEruptionsDameLayer = TagAndLayer::GetBombCanApplyLayers();
  axis = &object().child("axis");
  spawnPosLavaBlock = &object().child("spawnPos");
  rb2 = axis->require<Body>();
  EruptionsEffect = object().child<Particles>("EruptionsEffect");
  spawnEffect = object().child<Particles>("spawnEffect");
  LavaBoiling = object().child<Particles>("LavaBoiling");
  ++*volcalnoIndex;
  // The count goes up first, so the first volcano of a run gets order -99 and the second -98.
  object().child<SpriteRenderer>("mainSprite").order = *volcalnoIndex - 100;
}

void Volcano::onDisable() {
  stopTweens(*axis);
  // A kinematic body keeps the velocity it was given, so stopping the tweens alone could leave the
  // mountain drifting.
  rb2->setVelocity(vec2(0));
}

Routine Volcano::CallAEruptionsAuto() {
  CameraShake::instance->ShakeByEarthquake(17);
  // Cleared before the tween starts, because the coroutine waits until the tween's end sets it; a
  // reused volcano still holds true from its last rise.
  riseFinished = false;
  stopTweens(*axis);
  axis->setLocalPosition(vec2(0, -40));
  // The mountain rises for 44 + its start height seconds: 4 s from a root at height 0.
  float rise = 44 + axis->position().y;
  Shove(tween(axis).moveY(rng().between(-1, 6), rise).ease(Ease::InOutSine), *rb2).then([this] {
    riseFinished = true;
    rb2->setVelocity(vec2(0));
  });
  while (!riseFinished) co_await nextFrame();
  co_await seconds(1.5f);

  EruptionsEffect->play();
  Audio::instance->PlaySound(audioEnum::AtomBombExplode);
  co_await seconds(0.01f);
  LavaBoiling->play();
  BlowUpAbouveObj();
  co_await seconds(0.15f);
  co_await seconds(2.85f);

  // Each wait is 0.32 to 0.48 s, which makes 15 to 22 throws; the last wait may run a little past
  // the 7 s.
  for (float left = eruptionsTime; left > 0;) {
    ThrowLavaBlock();
    float wait = rng().between(0.8f, 1.2f) * lavaBlockCountDown;
    left -= wait;
    co_await seconds(wait);
  }

  // The tween's own delay matches the 3 s wait below, so the second quake begins as the mountain
  // starts to sink.
  Shove(tween(axis).moveY(object().position().y - 44, 4).delay(3).ease(Ease::InOutSine), *rb2)
      .then([this] { PoolMgr::Despawn(object(), true); });
  co_await seconds(3);
  CameraShake::instance->ShakeByEarthquake(4);
}

// The circle's centre lies 5 units above the crater and its radius is 10, so it reaches 15 units
// up but only 5 down. Objects without a BlockBase are passed over.
void Volcano::BlowUpAbouveObj() {
  vec2 crater = spawnPosLavaBlock->position();
  for (Collider* found :
       physics().overlapCircle(crater + vec2(0, 5), 10, *startEruptionsDameLayer)) {
    auto* block = found->object().get<BlockBase>();
    if (!block) continue;
    // Each effect is drawn separately: two blocks in three lose their joints, one in two is
    // damaged and three in four are pushed, but every block found is set alight.
    if (rng().integer(0, 2) != 0) block->BreakFixedJointAttachToThis();
    if (rng().integer(0, 1) == 0) block->Damage(35);
    // Not normalised: the farther a block, the harder it is pushed.
    if (rng().integer(0, 3) != 0)
      block->IAddVelocityForce((block->object().position() - crater) * 5000.f);
    block->IStartBurn();
  }
}

void Volcano::ThrowLavaBlock() {
  vec2 crater = spawnPosLavaBlock->position();
  vec2 place = crater + vec2(rng().between(-1.5f, 1.5f), rng().between(-3, 3));
  Object& lava = SpawnSkillObject(PrefabsSkillName::VolcanoLava,
                                  {place, float(rng().integer(0, 359)), vec3(1)});
  lava.setLocalScale(rng().between(0.8f, 1.1f));
  // The sideways share takes the sign of the side on which the bomb appeared, so throws fan
  // outward. Times 30, it gives 1.2 to 10.5 units a second sideways against 21 to 39 upward.
  float side = rng().between(0.04f, spreadVolum);
  if (!(lava.position().x > crater.x)) side = -side;
  auto& body = lava.require<Body>();
  body.setVelocity(vec2(side, rng().between(0.7f, 1.3f)) * eruptionsForce);
  body.setAngularVelocity(rng().between(-1, 1) * angularForce);
  Audio::instance->PlaySound(audioEnum::MeteorFly);
  spawnEffect->object().setPosition(vec3(lava.position(), 0));
  spawnEffect->play();
}

/// One lava bomb: it bursts on the first thing it meets and sets what is around it on fire.
class LavaBlock : public BombBase {
 public:
  /// Seconds that the trail needs to die out; measured on the first lava block.
  static inline PerRun<float> fireTrailLifeTime{-1};
  /// Seconds from the throw to the end of one that has met nothing.
  static constexpr float lifeTime = 17;
  /// The collider stays off this long after the throw, so that it clears the crater.
  static constexpr float timeEnableColliderFromActive = 0.3f;

  LavaBlock()
      : BombBase({.radius = 5,
                  .force = 50,
                  .maxBlocksGetDame = 4,
                  .dameRandom = {78, 90},
                  .effectName = PrefabsEffectName::VolcanoLavaEffect}) {}

  void onContact(const Contact& contact) override {
    if (bombInfo.isExplode) return;
    // Set before Explode, since IExplodeEffect turns the effect by this angle.
    collisionAngle = angleOf(-normalizedOrZero(contact.relativeVelocity));
    Explode();
    CameraShake::instance->ShakeByBombingC130();
  }

  void Explode() override {
    BombBase::Explode();
    BurnAround();
  }

  void IExplodeEffect() override {
    ShowEffect(PrefabsEffectName::VolcanoLavaEffect,
               {object().position(), collisionAngle + 90, vec3(1.5f)});
  }

  // Freezes and hides the bomb at once, but with effects on it keeps the object active so that the
  // trail can fade where the bomb burst.
  void disableThis() override {
    bombInfo.rb2->setKind(BodyKind::Kinematic);
    bombInfo.rb2->setVelocity(vec2(0));
    bombInfo.rb2->setAngularVelocity(0);
    bombInfo.cl2->setEnabled(false);
    mainSprite->setActive(false);
    if (!MainGame::effectIsOn()) {
      BombBase::disableThis();
      return;
    }
    fireTrail->stop();
    start(WailForFireTrailClear());
  }

 private:
  void InitComponents() override {
    BombBase::InitComponents();
    mainSprite = &object().child("mainSprite");
    fireTrail = object().child<Particles>("fireTrail");
    // Below zero means not yet measured; the first bomb's result serves all later ones.
    if (*fireTrailLifeTime < 0)
      *fireTrailLifeTime = PellFunction::GetMaxLifeTimeParticle(fireTrail->object());
  }

  void OnActive() override {
    BombBase::OnActive();
    bombInfo.rb2->setKind(BodyKind::Dynamic);
    start(ActiveLavaBlockAuto());
  }

  // Also ends the flight timer, which the wait for the trail leaves running.
  void onDisableEvent() override { stopAllRoutines(); }

  Routine ActiveLavaBlockAuto() {
    if (MainGame::effectIsOn()) fireTrail->play();
    mainSprite->setActive(true);
    bombInfo.cl2->setEnabled(false);
    co_await seconds(timeEnableColliderFromActive);
    bombInfo.cl2->setEnabled(true);
    co_await seconds(lifeTime - timeEnableColliderFromActive);
    // Straight off, not back to the pool: one that met nothing in all that time is not reused.
    object().setActive(false);
  }

  void BurnAround() {
    vec2 centre = bombInfo.explodePhysicsPos->position();
    std::vector<Collider*> near =
        physics().overlapCircle(centre, explodeInfo.radius, TagAndLayer::GetBombCanApplyLayers());
    // Only the first four colliders found are looked at, whether or not they can burn.
    for (size_t i = 0; i < near.size() && i < 4; ++i)
      if (auto* target = near[i]->object().get<ObjBase>()) target->IStartBurn();
  }

  Routine WailForFireTrailClear() {
    co_await seconds(*fireTrailLifeTime);
    // The base version is named because a plain call would come back to this class's disableThis
    // and start the wait again.
    BombBase::disableThis();
  }

  Handle<Object> mainSprite;
  Handle<Particles> fireTrail;
  float collisionAngle = 0;
};
REGISTER_COMPONENT(LavaBlock);

}  // namespace Vornak::Quenlor
