/*
 * Flies a helicopter across the map on a tween while it launches missiles on a timer.
 * StartStormAttack sets the missile count, the first launch time and the tweens; after that,
 * onFrame calls TryLaunchRocket, which spawns a missile once the clock reaches
 * nextTimeLaunchRocket. A missile then runs by itself: a routine handles its collider and its
 * fuse, the physics step its speed, and a contact its early blast. At the end of the crossing the
 * tween sends the helicopter back to the pool.
 */
#include "weapons/aircraft/AH64Apache.h"

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/MainGame.h"
#include "core/MainMap.h"
#include "core/Spawn.h"
#include "weapons/BombBase.h"
#include "weapons/aircraft/Aircraft.h"

namespace Vornak::Quenlor {

/// The helicopter's missile. It leaves with its collider off, so that it clears the helicopter
/// and its neighbours, then speeds up along its way until it meets something or its time is up.
class AH64ApacheMissile : public BombBase, public ITeleportable {
 public:
  /// Units a second, and a second squared.
  static constexpr float initialForce = 50, acceleration = 190;
  /// Seconds.
  static constexpr float lifeTime = 3, timeActiveFromLaunch = 0.2f;

  AH64ApacheMissile()
      : BombBase({.radius = 2, .force = 70, .maxBlocksGetDame = 4, .dameRandom = {30, 70}}) {}

  void onPhysicsStep() override {
    if (gameTime() - activeTime <= kCruise) return;
    vec2 velocity = bombInfo.rb2->velocity();
    float speed = glm::length(velocity);
    // A missile at a standstill has no direction; the zero vector keeps the division from yielding
    // NaN and adds no speed.
    vec2 way = speed > 0.00001f ? velocity / speed : vec2(0);
    bombInfo.rb2->setVelocity(velocity + way * acceleration * kPhysicsStep);
  }

  void onContact(const Contact&) override {
    if (ExplodeOnce()) CameraShake::instance->ShakeByBombingC130();
  }

  void ITeleport(vec2 pos) override { object().setPosition(vec3(pos + object().right() * 5.f, 0)); }

 private:
  /// Seconds at the launch speed.
  static constexpr float kCruise = 0.4f;

  void OnActive() override {
    BombBase::OnActive();
    activeTime = gameTime();
    activeMissileCoroutine = start(ActiveMissile());
  }

  // An old fuse must not outlive the flight: left running, it could switch on the collider or
  // explode the missile in a later one.
  void onDisableEvent() override { activeMissileCoroutine.stop(); }

  Routine ActiveMissile() {
    bombInfo.cl2->setEnabled(false);
    bombInfo.rb2->setVelocity(object().right() * initialForce);
    // 0.2 s times 0.6 to 1.4 gives 0.12 to 0.28 s without a collider. The second wait is a fixed
    // 2.8 s, so the fuse ends 2.92 to 3.08 s after launch.
    co_await seconds(timeActiveFromLaunch * rng().between(0.6f, 1.4f));
    bombInfo.cl2->setEnabled(true);
    co_await seconds(lifeTime - timeActiveFromLaunch);
    if (!bombInfo.isExplode) Explode();
  }

  float activeTime = 0;
  TaskHandle activeMissileCoroutine;
};
REGISTER_COMPONENT(AH64ApacheMissile);

REGISTER_COMPONENT(AH64Apache);

void AH64Apache::InitInAwake() {
  VehicleBase::InitInAwake();
  propeller = object().child("propeller");
  tailPropeller = object().child("tailPropeller");
  LaunchRocketPos = object().child("LaunchRocketPos");
  muzzleEffect = object().child<Particles>("muzzleEffect");
}

void AH64Apache::InitIndex() {
  VehicleBase::InitIndex();
  DrawOverEarlierAircraft(object(), *mainSprite, *objectIndex);
}

void AH64Apache::onDisable() {
  VehicleBase::onDisable();
  KillTweens();
}

void AH64Apache::StartStormAttack() {
  remainRocket = rocketCount;
  // 12 / 15 is 0.8, so the first missile leaves 0.72 to 0.88 s after the start.
  nextTimeLaunchRocket = gameTime() + moveSpeed / 15 * rng().between(0.9f, 1.1f);
  mainSprite->object().setLocalAngle(originalRotationz * rng().between(0.9f, 1.1f));

  auto spin = [this](Handle<Object> rotor, vec3 turn, float seconds) {
    tween(rotor)
        .rotateLocal(turn, seconds, Turn::Full)
        .ease(Ease::Linear)
        .loops(kForever, Loop::Restart);
  };
  spin(propeller, {0, 360, 0}, 0.4f);
  spin(tailPropeller, {0, 0, -360}, 0.5f);

  vec2 to{MainMap::rightBorderPos->x + 10, object().position().y * rng().between(0.8f, 1.05f)};
  tween()
      .move(to, moveSpeed * rng().between(0.8f, 1.2f))
      .speedBased()
      .ease(Ease::Linear)
      .then([this] { DisableThis(); });
  Audio::instance->PlaySound(audioEnum::AH64ApacheFly);
}

void AH64Apache::TryLaunchRocket() {
  // A new helicopter has remainRocket at 0, so onFrame launches nothing until StartStormAttack
  // fills it.
  if (gameTime() < nextTimeLaunchRocket || remainRocket <= 0) return;
  --remainRocket;
  // Gaps run from 0.54 to 1.26 s, so the twelve missiles take about 6 to 14 s.
  nextTimeLaunchRocket = gameTime() + 1.8f * rng().between(0.3f, 0.7f);
  if (MainGame::effectIsOn()) muzzleEffect->play();
  SpawnSkillObject(PrefabsSkillName::AH64ApacheMissile,
                   {LaunchRocketPos->position(), LaunchRocketPos->angle()});
  if (rng().integer(0, 2) == 0) Audio::instance->PlaySound(audioEnum::RocketArtillery);
}

void AH64Apache::KillTweens() {
  // The rotors carry tweens of their own, which stopping the body's would leave running forever.
  if (propeller) stopTweens(*propeller);
  if (tailPropeller) stopTweens(*tailPropeller);
  stopTweens(object());
}

void AH64Apache::DisableThis() {
  KillTweens();
  PoolMgr::Despawn(object());
}

}  // namespace Vornak::Quenlor
