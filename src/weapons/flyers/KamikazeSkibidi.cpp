/*
 * Carries the rider from the screen edge to the swipe's end with a single tween, which also
 * decides when the head starts to shake and when it explodes. After the blast only the sprite is
 * hidden, and the object returns to the pool once its tail effect has run out. StartAttack
 * restores what the previous flight changed.
 */
#include "weapons/flyers/KamikazeSkibidi.h"

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/MainGame.h"
#include "core/PellFunction.h"
#include "core/Spawn.h"
#include "weapons/ScreenEdgeEntry.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(KamikazeSkibidi);

namespace {

/// The head starts shaking once less than this share of the way is left.
constexpr float kShakeWhenLeft = 1 / 1.5f;
/// Degrees.
constexpr float kHeadTilt = 30, kHeadShake = 80;

}  // namespace

void KamikazeSkibidi::onCreate() {
  mainSprite = object().child("mainSprite");
  headAxis = object().child("headAxis");
}

// The head's shake loops forever, and this is where it is stopped.
void KamikazeSkibidi::onDisable() {
  stopTweens(*headAxis);
  stopTweens(object());
  stopAllRoutines();
  flightSound.Stop();
}

void KamikazeSkibidi::StartAttack(vec2 pointA, vec2 pointB) {
  if (*tailEffectLifeTime < 0)
    tailEffectLifeTime = PellFunction::GetMaxLifeTimeParticle(object().child("tailEffect"));

  flightSound.Play("AudioClip/AttackerFly");
  mainSprite->setActive(true);
  headAxis->setLocalRotation(quat(1, 0, 0, 0));

  vec2 entry = GetSpawnPosAtEdgeOfScreen(pointA, pointB);
  object().setPosition(vec3(entry, 0));
  // A leftward flight turns the object by more than 90 degrees, so y is mirrored to keep the rider
  // upright.
  object().setLocalScale(pointA.x > pointB.x ? vec3(1, -1, 1) : vec3(1));
  object().setAngle(angleOf(pointB - entry));
  target = pointB;
  distance = glm::distance(entry, pointB);
  headShaking = false;

  tween()
      .move(pointB, speed)
      .speedBased()
      .ease(Ease::Linear)
      .onUpdate([this] {
        // From an entry 90 units away, shaking starts with under 60 left. The flag keeps each
        // later frame from adding another endless shake.
        if (!headShaking &&
            glm::distance(vec2(object().position()), target) < distance * kShakeWhenLeft)
          StartShakingHead();
      })
      .then([this] { Explode(); });
}

void KamikazeSkibidi::StartShakingHead() {
  headShaking = true;
  headAxis->setLocalAngle(kHeadTilt);
  tween(headAxis)
      .shakeRotation({0, 0, kHeadShake}, 0.1f, 20, 48.8f)
      .ease(Ease::Linear)
      .loops(kForever, Loop::Yoyo);
}

void KamikazeSkibidi::Explode() {
  flightSound.Stop();
  Audio::instance->PlaySound(audioEnum::HardExplosion);
  // With effects off this does nothing, but the blast below still happens.
  IExplodeEffect();
  IExplodePhysics();
  start(WailForTailEffect());
}

void KamikazeSkibidi::IExplodeEffect() {
  if (!MainGame::effectIsOn()) return;
  SpawnEffect(PrefabsEffectName::KamikazeSkibidiExplode, {object().position(), 0, vec3(1)});
  CameraShake::instance->ShakeHard();
}

Routine KamikazeSkibidi::WailForTailEffect() {
  mainSprite->setActive(false);
  co_await seconds(*tailEffectLifeTime);
  PoolMgr::Despawn(object());
}

}  // namespace Vornak::Quenlor
