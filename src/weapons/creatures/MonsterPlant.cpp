/*
 * Runs a plant's whole attack as one timed routine. StartAttack starts it, tweens move the body
 * while the routine waits out the same number of seconds, and the object is despawned at the end.
 * The mouth is a separate trigger that deals damage by itself while its collider is on, so the
 * routine controls harm only by switching that collider. A bite as such is just an animation and a
 * sound.
 */
#include "weapons/creatures/MonsterPlant.h"

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/Ground.h"
#include "core/PellFunction.h"
#include "core/PoolMgr.h"
#include "core/Spawn.h"
#include "core/TagAndLayer.h"
#include "weapons/Shove.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(HeadOfMonsterPlant);
REGISTER_COMPONENT(MonsterPlant);

void HeadOfMonsterPlant::onCreate() { cl2 = object().require<Collider>(); }

void HeadOfMonsterPlant::ShowMounthColider() { cl2->setEnabled(true); }

void HeadOfMonsterPlant::HideMounthCollider() { cl2->setEnabled(false); }

// The damage roll and the dirt are independent: a contact that fails the roll can still throw up
// dirt, and one that hurts may come too soon after the last puff to show any.
void HeadOfMonsterPlant::onTriggerEnter(Collider& other) {
  if (!other.object().isActive()) return;
  if (PellFunction::GetRandom(kBiteChance))
    if (auto* bitten = other.object().getInParents<ObjBase>()) bitten->Damage(kDamage);
  if (gameTime() <= lastTimeCreateDirtEffect + kDirtEvery) return;
  lastTimeCreateDirtEffect = gameTime();
  ShowEffect(PrefabsEffectName::DirtFromBuildingBreak3, other.object().position());
}

void MonsterPlant::onCreate() {
  skeletonAnimation = object().child<Skeleton>("skeletonAnimation");
  mouth = object().child("mouth");
  rb2 = object().require<Body>();
  headOfMonsterPlant = mouth->require<HeadOfMonsterPlant>();
  headCollider = object().child<Collider>("head3");
}

void MonsterPlant::StartAttack() { start(AttackProcess()); }

void MonsterPlant::onDisable() {
  stopTweens(object());
  if (headOfMonsterPlant) headOfMonsterPlant->HideMounthCollider();
}

Routine MonsterPlant::AttackProcess() {
  /// Seconds to come up and to go back down.
  constexpr float kRiseTime = 4, kNoGround = GroundLayer::GroundSurfaceYPos;
  Audio::instance->PlaySound(audioEnum::MonsterPlant);
  // The sign is dropped first because the scale may still carry the mirroring of an earlier
  // attack; the random factor alone then picks the side that is bitten first.
  vec3 scale = object().localScale();
  scale.x = std::abs(scale.x) * float(PellFunction::GetNegativeOrPositiveNumber());
  object().setLocalScale(scale);
  skeletonAnimation->setOrder(kBelowGround + (*objectIndex)++);
  headCollider->setEnabled(true);
  headOfMonsterPlant->HideMounthCollider();
  DrawOverTheCity(false);

  vec2 start = object().position();
  // The ray starts one unit above the reported surface, so that it comes down on the ground from
  // outside. If it finds nothing within 100 units, the plant rises to the fixed height kNoGround.
  float ground = GroundLayer::instance->GetGroundYpos(start.x);
  auto hit = physics().raycast({start.x, ground + 1}, {0, -1}, 100, TagAndLayer::groundLayerMask);
  float riseHeight = hit ? hit->point.y : kNoGround;

  skeletonAnimation->play("look_Up", false);
  Shove(tween().move({start.x, riseHeight}, kRiseTime), *rb2).then([this] {
    rb2->setVelocity(vec2(0));
  });
  CameraShake::instance->ShakeByEarthquake(kRiseTime);
  co_await seconds(kRiseTime);

  DrawOverTheCity(true);
  skeletonAnimation->play("idle", true);
  co_await seconds(2);

  // The mouth stays live through both sets of bites and the turn between them: 3 + 0.3 + 3 = 6.3
  // s.
  headOfMonsterPlant->ShowMounthColider();
  co_await Bites();
  skeletonAnimation->play("idle", true);
  scale = object().localScale();
  object().setLocalScale(vec3(-scale.x, scale.y, scale.z));
  co_await seconds(0.3f);
  co_await Bites();

  headOfMonsterPlant->HideMounthCollider();
  skeletonAnimation->play("idle", true);
  co_await seconds(1);

  DrawOverTheCity(false);
  Shove(tween().move(start, kRiseTime), *rb2).then([this] { rb2->setVelocity(vec2(0)); });
  CameraShake::instance->ShakeByEarthquake(kRiseTime);
  co_await seconds(kRiseTime);
  PoolMgr::Despawn(object());
}

void MonsterPlant::DrawOverTheCity(bool over) {
  SortingLayer layer = layers().sortingNamed(over ? "weapons" : "ground");
  for (SpriteRenderer* sprite :
       skeletonAnimation->object().getInChildren<SpriteRenderer>(Search::All))
    sprite->sortingLayer = layer;
}

// It waits after the third bite too, so the caller resumes a full second after that bite began.
Routine MonsterPlant::Bites() {
  for (int i = 0; i < 3; ++i) {
    Bite();
    co_await seconds(1);
  }
}

void MonsterPlant::Bite() {
  static constexpr std::string_view kBites[] = {"atk", "atk2", "atk3"};
  skeletonAnimation->play("");
  skeletonAnimation->play(rng().pick(kBites), false);
  Audio::instance->PlaySound(audioEnum::MonsterPlantAttack);
}

}  // namespace Vornak::Quenlor
