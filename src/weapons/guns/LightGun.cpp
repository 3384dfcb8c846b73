#include "weapons/guns/LightGun.h"

#include "core/Audio.h"
#include "core/GameConfig2.h"
#include "core/MainGame.h"
#include "core/PellFunction.h"
#include "core/Spawn.h"
#include "core/TagAndLayer.h"
#include "weapons/BombBase.h"
#include "weapons/aircraft/Aircraft.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

/// A ball of coloured light. It bounces about, hurting a little and growing at each hard bounce,
/// and bursts when it has grown to 2.65 times its size, or after ten seconds. The burst hurts
/// nothing: it throws what is near, paints it the ball's colour and puts its fire out.
class LightGunBullet : public BombBase {
 public:
  /// Of its first size; it bursts once it has grown to this.
  static constexpr float maxSizeBeforeExplode = 2.65f;
  /// Health taken from what it bounces off.
  static constexpr float collisionDamager = 10;
  /// Units a second.
  static constexpr float startForce = 40;
  /// The burst: units of reach, and units a second at which it throws what is in it.
  static constexpr float dameRadius = 7, forceExplode = 100;
  /// Nothing is damaged.
  static constexpr int maxBlockGetExplodeDame = 0;
  /// Seconds.
  static constexpr float kLifeTime = 10, kBounceEvery = 0.1f;
  /// Units a second; a bounce harder than this makes it grow.
  static constexpr float kHardBounce = 10;

  LightGunBullet()
      : BombBase({.radius = dameRadius,
                  .force = forceExplode,
                  .maxBlocksGetDame = maxBlockGetExplodeDame,
                  .dameRandom = explodeDame,
                  .effectName = PrefabsEffectName::none}) {}

  /// Call it after activating the ball, turned the way it is to fly.
  void SetStart() {
    object().setLocalScale(1);
    vec2 velocity = object().right() * startForce * rng().between(0.85f, 1.2f);
    if (rng().integer(0, 3) == 0)
      velocity *= 0.8f;
    else if (rng().integer(0, 3) == 0)
      velocity *= 1.3f;
    bombInfo.rb2->setVelocity(velocity);
    start(ExplodeAuto());
  }

  void SetColorBullet(Color color) {
    bombInfo.mainSprite->color = color;
    if (glow) glow->color = color.withAlpha(glow->color.a);
  }

  void onFirstFrame() override {
    LightGunBulletExplode = PoolMgr::GetEffectPrefabs(PrefabsEffectName::LightGunBulletExplode);
    LightGunBulletIncreaseSize =
        PoolMgr::GetEffectPrefabs(PrefabsEffectName::LightGunBulletIncreaseSize);
  }

  void onContact(const Contact& contact) override {
    if (gameTime() >= lastTimeCollisionDamager + kBounceEvery) {
      lastTimeCollisionDamager = gameTime();
      vec2 velocity = bombInfo.rb2->velocity();
      velocity.x += rng().between(-1.5f, 1.5f) * velocity.y;
      bombInfo.rb2->setVelocity(velocity);
      if (auto* target = contact.other.object().get<ObjBase>()) target->Damage(collisionDamager);
      if (glm::length(contact.relativeVelocity) > kHardBounce) {
        IncreaseSize();
        IncreaseEffect(contact.point);
      }
    }
    Audio::instance->PlaySound(audioEnum::LightBallBounce);
  }

  void IExplodePhysics() override {
    vec2 centre = bombInfo.explodePhysicsPos->position();
    explodeInfo.Detonate(centre);
    Color color = bombInfo.mainSprite->color;
    for (Collider* found :
         physics().overlapCircle(centre, dameRadius, TagAndLayer::GetBombCanApplyLayers()))
      if (auto* target = found->object().get<ObjBase>()) {
        target->ChangerColor(color);
        target->IStopBurning();
      }
  }

  void IExplodeEffect() override {
    Object* effect = SpawnEffect(LightGunBulletExplode, {object().position(), {}, vec3(1)});
    if (!effect) return;
    PellFunction::ChangerAllParticlesColor(*effect, bombInfo.mainSprite->color);
    if (auto* white = effect->find<Particles>("notChangerColor")) white->startColor = Color();
  }

 private:
  /// Health; none, as nothing is damaged.
  static constexpr Range explodeDame{0, 0};

  void InitComponents() override {
    BombBase::InitComponents();
    glow = object().find<SpriteRenderer>("glow");
  }

  void PlayExplodeSound() override { Audio::instance->PlaySound(audioEnum::LightBallExplode); }

  Routine ExplodeAuto() {
    co_await seconds(kLifeTime);
    ExplodeOnce();
  }

  void IncreaseSize() {
    object().setLocalScale(object().localScale() + vec3(rng().between(0.1f, 0.3f)));
    if (object().localScale().x >= maxSizeBeforeExplode) ExplodeOnce();
  }

  void IncreaseEffect(vec2 point) { SpawnEffect(LightGunBulletIncreaseSize, {point, {}, vec3(1)}); }

  const Template *LightGunBulletExplode = nullptr, *LightGunBulletIncreaseSize = nullptr;
  Handle<SpriteRenderer> glow;
  /// Game time of the last bounce that counted.
  float lastTimeCollisionDamager = std::numeric_limits<float>::lowest();
};
REGISTER_COMPONENT(LightGunBullet);

REGISTER_COMPONENT(LightGun);

void LightGun::onCreate() {
  PlacedGun::onCreate();
  mainSprite = object().child<SpriteRenderer>("mainSprite");
  spawnBullet = object().child("spawnBullet");
  spawnEffect = object().child<Particles>("spawnEffect");
  // As the aircraft do: its other sprites keep their places around the body.
  DrawOverEarlierAircraft(object(), *mainSprite, (*lightGunIndex)++);
}

void LightGun::onFrame() {
  if (!activeShooting || gameTime() < lastTimeAttack + attackCountDown) return;
  lastTimeAttack = gameTime();
  Fire();
}

void LightGun::Fire() {
  vec2 at = spawnBullet->position() + vec2(rng().between(-0.1f, 0.1f), rng().between(-0.1f, 0.1f));
  auto& ball = SpawnSkillObject(PrefabsSkillName::LightGunBullet,
                                {at, object().angle() + rng().between(-1, 1)})
                   .require<LightGunBullet>();
  const auto& colors = GameConfig2::lightGunBulletColor;
  Color color = colors[rng().index(colors.size())];
  ball.SetStart();
  ball.SetColorBullet(color);
  if (MainGame::effectIsOn()) {
    PellFunction::ChangerAllParticlesColor(spawnEffect->object(), color);
    spawnEffect->play();
  }
  Audio::instance->PlaySound(audioEnum::LightBallShoot);
}

}  // namespace Vornak::Quenlor
