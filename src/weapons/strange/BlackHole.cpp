#include "weapons/strange/BlackHole.h"

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/MainGame.h"
#include "core/Spawn.h"
#include "core/TagAndLayer.h"
#include "engine/physics/Forces.h"
#include "world/BlockBase.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(BlackHoleSuck);
REGISTER_COMPONENT(BlackHole);

void BlackHoleSuck::onTriggerEnter(Collider& other) {
  vec2 centre = object().position(), point = other.object().position();
  if (gameTime() >= lastTimeCreateEatingEffect + 0.1f) {
    lastTimeCreateEatingEffect = gameTime();
    vec2 away = point - centre;
    SpawnEffect(PoolMgr::GetSkillPrefabs(PrefabsSkillName::BlackHoleSuck),
                {point, glm::degrees(std::atan2(away.y, away.x))});
  }

  if (other.object().tag == TagAndLayer::bombTag) {
    // The pooled bomb, also when what came in is only its nose.
    PoolMgr::Despawn(other.body() ? other.body()->object() : other.object());
    return;
  }
  if (rng().integer(0, 6) <= 1) {
    holdBackAfewItem.emplace_back(other.body());
    // A kept block comes back alone, not pulled back to where it stood by its welds.
    if (auto* block = other.object().get<BlockBase>()) {
      block->BreakFixedJointAttachToThis();
      block->BreakThisFixedJoint();
    }
  }
  other.object().setActive(false);
}

template <class Velocity>
void BlackHoleSuck::Throw(Velocity velocity) {
  vec2 centre = object().position();
  for (Handle<Body>& kept : holdBackAfewItem) {
    if (!kept) continue;
    Object& thrown = kept->object();
    thrown.setPosition(vec3(centre + vec2(rng().between(-5, 5), rng().between(-5, 5)), 0));
    thrown.setActive(true);
    if (!kept) continue;
    // They come back crowded together; let them pass through each other while they spread out,
    // or they would break on each other at once.
    kept->leaveTogether(*this, kLeavingSteps);
    kept->setVelocity(velocity(thrown.position() - centre));
    kept->setAngularVelocity(float(rng().integer(-150, 149)));
  }
  holdBackAfewItem.clear();
  Audio::instance->PlaySound(audioEnum::MediumExplosion);
}

void BlackHoleSuck::Explode() {
  Throw([](vec2 away) {
    vec2 outward = glm::length(away) <= 1e-5f ? vec2(0) : glm::normalize(away);
    return outward * rng().between(-0.5f, 50);
  });
}

void BlackHoleSuck::Explode(vec2 direction) {
  vec2 along = glm::length(direction) <= 1e-5f ? vec2(0) : glm::normalize(direction);
  Throw([along](vec2) {
    return rotated(along, rng().between(-22.5f, 22.5f)) * rng().between(10, 300);
  });
}

void BlackHole::onCreate() {
  blackHoleSuck = object().child<BlackHoleSuck>("blackHoleSuck");
  object().require<PointEffector>().mask = TagAndLayer::GetPointEffector2DBlackHoleLayers();
}

void BlackHole::onEnable() {
  // The disc and the core's glow turn at their own speeds, in opposite ways.
  tween(object().child("disc"))
      .rotateLocal(-360, 2.2f, Turn::Full)
      .ease(Ease::Linear)
      .loops(kForever, Loop::Incremental);
  tween(object().child("innerDisc"))
      .rotateLocal(360, 1.3f, Turn::Full)
      .ease(Ease::Linear)
      .loops(kForever, Loop::Incremental);
}

void BlackHole::StartBlackHole() {
  isExploded = false;
  remainMainTime = lifeTime;
  object().setLocalScale(1);
  CameraShake::instance->ShakeByEarthquake(lifeTime);
}

void BlackHole::onPhysicsStep() {
  if (isExploded) return;
  remainMainTime -= kPhysicsStep;
  if (remainMainTime > 0) return;
  isExploded = true;
  blackHoleSuck->Explode();
  object().setActive(false);
  if (MainGame::effectIsOn())
    SpawnEffect(PoolMgr::GetSkillPrefabs(PrefabsSkillName::BlackHoleExplodeEffect),
                {object().position()});
}

}  // namespace Vornak::Quenlor
