/*
 * Runs the gravity weapon as two nested routines: the outer one lights the beam and waits for the
 * inner one's four stomps, then despawns the object. Each stomp loosens the blocks, pulls them up,
 * drops the ball and pushes outward. Disabling the object and restarting it mid-run both go
 * through the same stop, which leaves every field and effect off.
 */
#include "weapons/strange/GravityEffect.h"

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/Ground.h"
#include "core/MainGame.h"
#include "core/Spawn.h"
#include "core/TagAndLayer.h"
#include "engine/physics/Forces.h"
#include "world/BlockBase.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(GravityEffect);

LayerMask GravityEffect::pullableLayer() { return TagAndLayer::GetPullableGravityWeaponLayers(); }

void GravityEffect::onCreate() {
  pull = object().child("pull");
  smash = object().child("smash");
  laserEffect = object().child<LineRenderer>("LaserEffect");
  sourceEffect = object().child<Particles>("sourceEffect");
  powerEffect = object().child<Particles>("powerEffect");
  pull->require<AreaEffector>().mask = pullableLayer();
  smash->require<PointEffector>().mask = TagAndLayer::GetSmashableGravityWeaponLayers();
}

void GravityEffect::RenovationProcess(vec2 point) {
  // Without this the old routine would go on beside the new one, both switching the same fields
  // and moving the same ball.
  if (inRenovationProcess) StopProcess();
  object().setPosition(vec3(point, 0));
  start(EffectProcess(point.x));
}

void GravityEffect::StopProcess() {
  pull->setActive(false);
  smash->setActive(false);
  laserEffect->object().setActive(false);
  sourceEffect->stop();
  powerEffect->stop();
  // The fall is a tween with its own handle, so it is stopped apart from the routines; left
  // running, it would still dig its hole on landing.
  ballFall.stop();
  inRenovationProcess = false;
  stopAllRoutines();
}

Routine GravityEffect::EffectProcess(float pointerX) {
  vec2 top{pointerX, CameraShake::instance->GetTopPosInOriginalSize().y};
  laserEffect->object().setActive(true);
  laserEffect->points = {top, object().position() + vec2(0, -20)};
  if (MainGame::effectIsOn()) {
    sourceEffect->object().setPosition(vec3(top, 0));
    sourceEffect->play();
  }
  inRenovationProcess = true;
  co_await Stomps(top);
  PoolMgr::Despawn(object());
}

Routine GravityEffect::Stomps(vec2 top) {
  for (int cycle = 0; cycle < 4; ++cycle) {
    Object& ball = powerEffect->object();
    ball.setPosition(vec3(top, 0));
    // Some welds are cut before the pull starts, so that it meets blocks already free to rise.
    RemoveLinkOfBuildingInPullArea();
    pull->setActive(true);
    Audio::instance->PlaySound(audioEnum::GravityEffect);
    co_await seconds(3);

    powerEffect->play();
    float x = object().position().x;
    vec2 stomp{x, GroundLayer::instance->GetGroundYpos(x)};
    // The fall's 0.65 s equals the two waits below, 0.5 and 0.15 s. The outward push thus comes on
    // 0.15 s before the ball lands and goes off, with the camera shake, about as it does.
    ballFall = tween(ball).moveY(stomp.y, 0.65f).ease(Ease::InSine).then([this, stomp] {
      Audio::instance->PlaySound(audioEnum::MediumExplosion);
      powerEffect->stop();
      DigInGround::instance->DigAHole(stomp + vec2(0, 3), rng().between(8, 10));
      SpawnEffect(PrefabsEffectName::GroundBreak, stomp);
    });
    co_await seconds(0.5f);

    pull->setActive(false);
    smash->setActive(true);
    co_await seconds(0.15f);

    CameraShake::instance->ShakeHard();
    smash->setActive(false);
    if (MainGame::effectIsOn())
      for (int i = 0; i < 4; ++i)
        SpawnEffect(PrefabsEffectName::DirtFromBuildingBreak3,
                    stomp + vec2(rng().between(-2, 2), rng().between(-2, 2)));
    co_await seconds(3);
  }
}

void GravityEffect::RemoveLinkOfBuildingInPullArea() const {
  for (Collider* found : physics().overlapBox(pull->position(), size, 0, pullableLayer())) {
    auto* block = found->object().get<BlockBase>();
    if (!block) continue;
    // The draws include both ends and are independent: 5 in 6 for leaving no parts, 3 in 12 for
    // the block's own weld, 2 in 12 for those attached to it. So 5 in 8 blocks keep all welds in
    // one cycle, but each cycle draws again for whatever is in the box.
    if (rng().integer(0, 5) <= 4) block->dontCreatePartWhenBreak = true;
    if (rng().integer(0, 11) <= 2) block->BreakThisFixedJoint();
    if (rng().integer(0, 11) < 2) block->BreakFixedJointAttachToThis();
    float sign = rng().integer(0, 1) == 1 ? 1 : -1;
    block->ISetAngularForce(sign * 70 * rng().between(0.8f, 1));
  }
}

}  // namespace Vornak::Quenlor
