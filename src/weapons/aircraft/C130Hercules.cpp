#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/MainMap.h"
#include "core/Spawn.h"
#include "weapons/BombBase.h"
#include "weapons/aircraft/Aircraft.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

/// What the transport drops: it goes off on the first thing it meets.
class C130HerculesBomb : public BombBase {
 public:
  C130HerculesBomb()
      : BombBase({.radius = 3, .force = 70, .maxBlocksGetDame = 7, .dameRandom = {40, 70}}) {}

  void onContact(const Contact&) override { ExplodeOnce(); }
};
REGISTER_COMPONENT(C130HerculesBomb);

/// The transport plane. It crosses the map from right to left, with its nose to the left, and
/// lays a carpet of bombs over what the camera showed when it came. It flies by tween; shot down,
/// it leaves at once.
class C130Hercules : public ObjBase {
 public:
  void onEnable() override {
    ObjBase::onEnable();
    remainBomb = kBombs;
    nextTimeDropBomb = gameTime() + 0.5f;

    const CameraShake& camera = *CameraShake::instance;
    float right = camera.GetRightPosButOriginalSize().x,
          left = camera.GetLeftPosButOriginalSize().x;
    object().setPosition(
        vec3(right + 15, camera.GetTopPosInOriginalSize().y + rng().between(-18, -12), 0));
    for (const Handle<Object>& propeller : propellers)
      tween(propeller)
          .rotateLocal(vec3(360, 0, 0), 0.4f, Turn::Full)
          .ease(Ease::Linear)
          .loops(kForever, Loop::Restart);
    float startY = object().position().y;
    tween()
        .move({MainMap::leftBorderPos->x - 15, startY * rng().between(0.84f, 1.02f)}, kSpeed)
        .speedBased()
        .ease(Ease::Linear)
        .then([this] { PoolMgr::Despawn(object()); });
    startBombingPosX = right - 10;
    endBombingPosX = left + 20;
  }

  void onFrame() override { CarpetBombing(); }

  void Dead() override {
    ObjBase::Dead();
    PoolMgr::Despawn(object());
  }

  void onDisable() override {
    ObjBase::onDisable();
    stopTweens(object());
    for (const Handle<Object>& propeller : propellers)
      if (propeller) stopTweens(*propeller);
  }

 private:
  /// Bombs on one crossing.
  static constexpr int kBombs = 28;
  /// Units a second.
  static constexpr float kSpeed = 40;

  void InitInAwake() override {
    ObjBase::InitInAwake();
    // One on each engine that the side view shows; they turn together.
    for (Object* propeller : object().findAll("propeller")) propellers.emplace_back(propeller);
    if (propellers.empty())
      throw ContentError("{} has no child \"propeller\"", object().describe());
    bombingDropPos = object().child("bombingDropPos");
  }

  void InitIndex() override {
    ObjBase::InitIndex();
    DrawOverEarlierAircraft(object(), *mainSprite, *objectIndex);
  }

  void CarpetBombing() {
    float x = object().position().x;
    if (gameTime() < nextTimeDropBomb || remainBomb <= 0 || x <= endBombingPosX ||
        x >= startBombingPosX)
      return;
    --remainBomb;
    nextTimeDropBomb = gameTime() + 0.28f;
    Object& bomb = SpawnSkillObject(PrefabsSkillName::C130HerculesBomb, bombingDropPos->position());
    if (auto* body = bomb.get<Body>()) {
      body->setVelocity(object().right() * -9.f);
      body->setAngularVelocity(rng().between(-180, 180));
    }
    if (remainBomb >= 23 && remainBomb <= 25) Audio::instance->PlaySound(audioEnum::BombFalling);
  }

  std::vector<Handle<Object>> propellers;
  Handle<Object> bombingDropPos;
  float nextTimeDropBomb = 0;
  int remainBomb = 0;
  /// The x range over which it bombs.
  float startBombingPosX = 0, endBombingPosX = 0;
};
REGISTER_COMPONENT(C130Hercules);

}  // namespace Vornak::Quenlor
