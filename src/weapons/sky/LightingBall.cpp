/*
 * Runs a ball's flight and its strikes side by side: a tween carries it along a random path while
 * a routine picks targets from wherever it then is. Both start on enabling and wait the same
 * delay. The flight's end, not the last strike, sends the ball to the pool, and disabling stops
 * the tween.
 */
#include "weapons/sky/LightingBall.h"

#include <limits>

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/Ground.h"
#include "core/MainMap.h"
#include "core/PoolMgr.h"
#include "core/Spawn.h"
#include "engine/particles/Particles.h"
#include "weapons/sky/Lightning.h"
#include "world/Blast.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(LightingBall);

void LightingBall::onCreate() {
  lightingTrailAxis = object().child("lightingTrailAxis");
  lightingTrail = lightingTrailAxis->child<Particles>("lightingTrail");
  lightingTrailAdd = lightingTrailAxis->child<Particles>("lightingTrailAdd");
}

void LightingBall::onEnable() {
  MoveFloating();
  start(AttackAuto());
}

void LightingBall::onDisable() { stopTweens(object()); }

Rect LightingBall::PathBox() {
  constexpr float margin = maginToBorderWhenMoving;
  return {{MainMap::leftBorderPos->x + margin, GroundLayer::GroundSurfaceYPos + margin},
          {MainMap::rightBorderPos->x - margin, MainMap::topBorderPos->y - margin}};
}

std::vector<vec2> LightingBall::GetPart(vec2 from, const Rect& box) {
  std::vector<vec2> points;
  for (int i = 0; i < 10; ++i) {
    float x = rng().between(-1, 1);
    // Each target is drawn around the same start, not around the last point, so the path keeps
    // swinging back. Naming x first fixes the order of the two draws, which C++ leaves open
    // between arguments.
    vec2 target = from + 25.f * vec2(x, rng().between(-1, 1));
    // An empty box on an axis leaves the lower end to what fell below it, the upper to the rest.
    for (int axis = 0; axis < 2; ++axis) {
      // With min 5 and max -5, 3 goes to 5 and 8 goes to -5, where std::clamp would be undefined.
      if (target[axis] < box.min[axis])
        target[axis] = box.min[axis];
      else if (target[axis] > box.max[axis])
        target[axis] = box.max[axis];
    }
    float t = rng().between(0.35f, 0.65f);
    points.push_back(from + (target - from) * t);
    points.push_back(target);
  }
  return points;
}

void LightingBall::MoveFloating() {
  std::vector<vec2> path = GetPart(object().position(), PathBox());
  tween(object())
      .path(std::move(path), moveSpeed, PathShape::Curved)
      .speedBased()
      .ease(Ease::Linear)
      .delay(startDelay)
      .then([this] { PoolMgr::Despawn(object()); });
}

vec2 LightingBall::GetTarget(vec2 start, float length) {
  return Lightning::GetTarget(start, length, hitLayer).value_or(vec2(0));
}

Routine LightingBall::AttackAuto() {
  co_await seconds(startDelay);
  const float begun = gameTime();
  co_await seconds(attackCountDown);
  // Frame rounding aside, strikes that find targets begin 3, 6.3 and 9.6 s after `begun`. The
  // third blast, at 9.9 s, is still under 10, so a fourth may begin at 12.9 s. A miss costs 3 s
  // more instead of 0.3.
  for (;;) {
    vec2 target = GetTarget(object().position(), lightingDistance);
    if (target == vec2(0)) {
      co_await seconds(3);
    } else {
      // The target is fixed before the wait, so the blast lands where the bolt was drawn, although
      // the ball flies about 3 units on meanwhile.
      LightingAttack(target);
      co_await seconds(delayBeforeDamager);
      Audio::instance->PlaySound(audioEnum::BallLightningAttack);
      PhysicExplode(target);
      RemainLightingEf(target);
      CameraShake::instance->ShakeByThunder();
    }
    if (gameTime() >= begun + 10) co_return;
    co_await seconds(attackCountDown);
  }
}

vec2 LightingBall::LightingAttack(vec2 target) {
  vec2 from = object().position();
  lightingTrailAxis->setAngle(Lightning::AngleToward(from, target));
  float size = Lightning::kSizePerLength * glm::distance(from, target);
  lightingTrail->size = {size, size};
  lightingTrail->emit(4);
  lightingTrailAdd->emit(rng().integer(7, 12));
  return target;
}

void LightingBall::PhysicExplode(vec2 point) {
  Blast{.radius = damageRadius,
        .force = force,
        .budget = std::numeric_limits<int>::max(),
        .damage = {dameToBlock.x, dameToBlock.y},
        .forceSpread = 0.2f}
      .Detonate(point, hitLayer);
}

void LightingBall::RemainLightingEf(vec2 point) { ShowEffect(remainLighting, {point}); }

}  // namespace Vornak::Quenlor
