/*
 * Runs a titan whose shoulder rack sprays small rockets, from the stick down to the burst. The
 * stick turns the rack and starts both launchers, each of which loops on its own routine and
 * spawns rockets until its routines are stopped. A rocket must be given its direction through
 * SetStart, which also starts its five-second fuse; from then on it is steered each frame until a
 * contact or the fuse sets it off.
 */
#include "titans/kinds/AstroGToilet.h"

#include "core/Audio.h"
#include "core/PellFunction.h"
#include "core/Spawn.h"
#include "engine/particles/Particles.h"
#include "titans/kinds/TitanShot.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(AstroGToilet);
REGISTER_COMPONENT(AstroGToiletGun);
REGISTER_COMPONENT(AstroGToiletRocket);

namespace {

/// Its exhaust smokes and its engine roars only when it starts walking after this long still.
constexpr float kEngineRest = 5;

}  // namespace

void AstroGToilet::InitComponents() {
  TitanBase::InitComponents();
  rocketAxis = object().child("rocketAxis");
  handMove = object().child("handMove");
  handMoveFromCenter = object().child("Up_Arm2");
  rocket1 = object().child<AstroGToiletGun>("rocket1");
  rocket2 = object().child<AstroGToiletGun>("rocket2");
  overlapSmoke = object().child<Particles>("overlapSmoke");
}

void AstroGToilet::StartMove() {
  TitanBase::StartMove();
  // The time compared is that of the last start, as it is set below on each call. Starts at 10, 14
  // and 20 seconds leave the second one quiet and let the third roar, since 20 is more than 14 +
  // 5.
  if (gameTime() > lastTimeStopMove + kEngineRest) {
    overlapSmoke->play();
    Audio::instance->PlaySound(audioEnum::AstroGToiletEngine);
  }
  lastTimeStopMove = gameTime();
}

void AstroGToilet::FootBeginStartGround() {
  Audio::instance->PlaySound(audioEnum::AstroGToiletSmash);
}

// The rack turns, and the launchers start, only on frames in which the stick has moved.
void AstroGToilet::AttackWithJoystick() {
  ReadAttackStick(
      {.aim = AttackStickRule::Aim::WhenMoved, .start = AttackStickRule::Start::WhenMoved},
      isAttack, attackJoyStickLastFrame, [this](vec2 d) { RotateRocket(d); });
}

void AstroGToilet::RotateRocket(vec2 d) {
  float a = AimInMirror(glm::degrees(std::atan2(d.y, d.x)), FacesRight());
  TurnToward(*rocketAxis, a, headMoveSpeed);
}

void AstroGToilet::StartAttack() {
  rocket1->StartGun();
  rocket2->StartGun();
}

void AstroGToilet::StopAttack() {
  rocket1->stopAllRoutines();
  rocket2->stopAllRoutines();
}

void AstroGToilet::FlipHingeJoint() {
  // A joint that is gone or keeps no limits passes false, so the call is still made for each part.
  for (size_t i = 0; i < partsHj2.size(); ++i)
    ResetPart(i, partsHj2[i] && partsHj2[i]->usesLimits());
}

void AstroGToilet::TitanVoice() { Audio::instance->PlaySound(audioEnum::AstroGToiletVoice); }

// A launcher

void AstroGToiletGun::read(Fields& fields) { fields.read("delay", delay); }

void AstroGToiletGun::onCreate() { spawn = object().child<Particles>("spawn"); }

void AstroGToiletGun::StartGun() {
  // Without this a second start would leave two loops running and double the rate of fire.
  stopAllRoutines();
  start(StartGunAuto());
}

Routine AstroGToiletGun::StartGunAuto() {
  co_await seconds(0.2f);
  for (;;) {
    SpawnRocket();
    co_await seconds(delay);
  }
}

void AstroGToiletGun::SpawnRocket() {
  Audio::instance->PlaySound(audioEnum::RocketArtillery);
  spawn->play();
  Object& mouth = spawn->object();
  // Each rocket leaves up to 1 unit off the mouth on either axis and up to 40 degrees off its
  // heading, so the two launchers spray rather than fire in line.
  vec2 jitter{rng().between(-1.f, 1.f), rng().between(-1.f, 1.f)};
  Object& made = SpawnSkillObject(
      PrefabsSkillName::AstroGToiletRocket,
      {vec2(mouth.position()) + jitter, mouth.angle() + rng().between(-40.f, 40.f)});
  // The sign of the launcher's scale tells the rocket which way along its right axis to fly, as a
  // mirrored rack leaves the angle alone.
  made.require<AstroGToiletRocket>().SetStart(object().scale().x > 0);
}

// A rocket

AstroGToiletRocket::AstroGToiletRocket()
    : BombBase({.radius = 2,
                .force = 80,
                .maxBlocksGetDame = 6,
                .dameRandom = {45, 70},
                .effectName = PrefabsEffectName::randomExplode,
                .effectScale = vec3(2)}) {}

void AstroGToiletRocket::read(Fields& fields) { fields.read("noise", noise); }

void AstroGToiletRocket::InitComponents() {
  BombBase::InitComponents();
  mainSprite = object().child("mainSprite");
  fireTrail = object().child<Particles>("fireTrail");
  // The value is shared by the rockets, so the first one measures its trail and later ones find it
  // set.
  if (*fireTrailLifeTime == 0)
    fireTrailLifeTime = PellFunction::GetParticleLongestLifeTime(fireTrail->object());
}

void AstroGToiletRocket::OnActive() {
  BombBase::OnActive();
  // Undoes what disableThis switched off, so that a rocket used again can move, collide and be
  // seen.
  bombInfo.rb2->setKind(BodyKind::Dynamic);
  bombInfo.cl2->setEnabled(true);
  mainSprite->setActive(true);
  fireTrail->play();
}

void AstroGToiletRocket::SetStart(bool fromLeft) {
  startFromLeft = fromLeft;
  // Drawn nose first whichever way it flies; its axes, and so its flight, stay as they are.
  object().setLocalScale(vec3(fromLeft ? 1 : -1, 1, 1));
  // Gives 6000 to 9600, drawn once per launch, so rockets fired together drift apart.
  actualySpeed = rng().between(0.75f, 1.2f) * speed;
  start(ExplodeAuto());
  Audio::instance->PlaySound(audioEnum::RocketArtillery);
}

Routine AstroGToiletRocket::ExplodeAuto() {
  co_await seconds(5);
  // A contact may have set it off while the fuse was running.
  if (!bombInfo.isExplode) Explode();
}

void AstroGToiletRocket::onFrame() {
  // A burst rocket has been made static and must stay put while its trail dies out.
  if (bombInfo.rb2->kind() != BodyKind::Dynamic) return;
  RotateToTarget();
  MoveToTarget();
}

void AstroGToiletRocket::RotateToTarget() {
  float wobble = rng().between(-0.375f, 0.375f) * noise * rotateSpeed;
  // With a noise of 1 the wobble is at most 15000 either way, which over a frame of 0.02 seconds
  // gives 300 degrees a second.
  bombInfo.rb2->setAngularVelocity(deltaTime() * wobble);
}

void AstroGToiletRocket::MoveToTarget() {
  float way = startFromLeft ? 1 : -1;
  // Set afresh each frame from the current right axis, so the wobble bends the path. A speed of
  // 8000 over a frame of 0.02 seconds gives 160 units a second.
  bombInfo.rb2->setVelocity(object().right() * actualySpeed * way * deltaTime());
}

void AstroGToiletRocket::onContact(const Contact&) {
  if (!bombInfo.isExplode) Explode();
}

void AstroGToiletRocket::disableThis() {
  // The rocket goes still, unseen and untouchable, but its object stays active so that the trail
  // can finish. The base's own step waits for that in WailForTrailClear.
  bombInfo.cl2->setEnabled(false);
  bombInfo.rb2->setKind(BodyKind::Static);
  mainSprite->setActive(false);
  stopTweens(object());
  if (object().isActive()) start(WailForTrailClear());
}

Routine AstroGToiletRocket::WailForTrailClear() {
  co_await seconds(*fireTrailLifeTime);
  BombBase::disableThis();
}

}  // namespace Vornak::Quenlor
