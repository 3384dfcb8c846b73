/*
 * Flies the scientist in with a tween whose completion starts one long routine, which aims, burns,
 * sweeps, fades and leaves in fixed order. The steps are joined by waits that must be at least as
 * long as the tweens they cover, since several steps turn the same parts. The burn works frame by
 * frame from the last hit points, while the sweep is driven by the updates of the head's tween.
 * Both share the handles to the objects last hit, so the sweep begins with what the burn was
 * holding. Disabling the object puts the parts, beams and handles back for the next use.
 */
#include "weapons/creatures/SkibidiScientist.h"

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/MainGame.h"
#include "core/MainMap.h"
#include "core/PellFunction.h"
#include "core/PoolMgr.h"
#include "core/Spawn.h"
#include "weapons/strange/TeleportGate.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(SkibidiScientistControl);

namespace {
/// Degrees that the jet's engine leans while it flies; it comes level while it hovers.
constexpr float kEngineTilt = -14;
/// Degrees that the body leans toward a point above or below its head.
constexpr float kBodyTilt = 10;
/// Degrees that the beams sweep on past the target, over 2 s.
constexpr float kSweep = 15;
/// Units of the beams as drawn in the sweep, and of its damage rays.
constexpr float kSweepDrawn = 220, kSweepReach = 120;
/// The first ray of a beam, as it grows to its target.
constexpr float kFirstReach = 120;
}  // namespace

// Parts are found by name and are needed, except eyeLaserBeyond: a prefab may lack it, so each use
// of it is guarded.
void SkibidiScientistControl::GetAllComponent() {
  Object& self = object();
  head = self.find("head");
  body1 = self.find("body1");
  body2 = self.find("body2");
  body3 = self.find("body3");
  engine = self.find("engine");
  mainGunAxis = self.find("mainGunAxis");
  gunLaser = self.find("gunLaser")->require<LineRenderer>();
  gunCenterPos = self.find("gunCenterPos");
  gunLaserStartEffect = self.find("gunLaserStartEffect")->require<Particles>();
  gunLaserEndEffect = self.find("gunLaserEndEffect")->require<Particles>();
  headAxis = self.find("headAxis");
  eyeLaser = self.find("eyeLaser")->require<LineRenderer>();
  headCenterPos = self.find("headCenterPos");
  eyeLaserStartEffect = self.find("eyeLaserStartEffect")->require<Particles>();
  eyeLaserEndEffect = self.find("eyeLaserEndEffect")->require<Particles>();
  if (Object* beyond = self.find("eyeLaserBeyond"))
    eyeLaserBeyond = beyond->require<LineRenderer>();
}

void SkibidiScientistControl::onDisable() { ResetParts(); }

// The tweens are stopped before the angles are zeroed, or a running one would turn its part away
// again. The engine's angle is left alone because AttackThisPos sets it. The widths have to be
// restored because FadeLaser leaves them thin.
void SkibidiScientistControl::ResetParts() {
  stopTweens(object());
  for (Handle<Object>* part : {&engine, &mainGunAxis, &headAxis, &body1, &body2, &body3})
    if (*part) stopTweens(**part);
  for (Handle<Object>* part : {&mainGunAxis, &headAxis, &body1, &body2, &body3})
    if (*part) (*part)->setLocalAngle(0);
  gunLaser->object().setActive(false);
  eyeLaser->object().setActive(false);
  if (eyeLaserBeyond) eyeLaserBeyond->object().setActive(false);
  gunLaser->width = laserInGunWidth;
  eyeLaser->width = laserInEyeWidth;
  lastGunHit = {};
  lastEyeHit = {};
}

void SkibidiScientistControl::AttackThisPos(vec2 point) {
  engine->setLocalAngle(kEngineTilt);
  // The start position must be set before GetMovePos is called, since that keeps the current
  // height for the flight.
  bool moveFromLeft = SetStartPos();
  SetScale(moveFromLeft);
  tween()
      .move(GetMovePos(moveFromLeft, point), moveSpeed)
      .speedBased()
      .ease(Ease::InOutSine)
      .then([this, point, moveFromLeft] {
        // The engine is level after 0.2 + 0.85 = 1.05 s, well inside the 2.3 s that the routine
        // started beside it spends on shaking the head.
        tween(engine).rotateLocal(0, 0.85f).ease(Ease::InOutSine).delay(0.2f);
        start(StartAttackProcess(point, moveFromLeft));
      });
}

bool SkibidiScientistControl::SetStartPos() {
  bool fromLeft = PellFunction::TrueOrFasle();
  const CameraShake& camera = *CameraShake::instance;
  float x = fromLeft ? camera.GetLeftPosButOriginalSize().x - 10
                     : camera.GetRightPosButOriginalSize().x + 10;
  float y = camera.GetTopPosInOriginalSize().y + rng().between(-30.f, -20.f);
  object().setPosition(vec2(x, y));
  return fromLeft;
}

void SkibidiScientistControl::SetScale(bool moveFromLeft) {
  object().setLocalScale(vec3(moveFromLeft ? 1 : -1, 1, 1));
}

// It stops on the side that it came from, so the point lies ahead of it. For a point at x = 100
// and a start from the left, it stops between 55 and 70.
vec2 SkibidiScientistControl::GetMovePos(bool moveFromLeft, vec2 point) const {
  float x = point.x + (moveFromLeft ? rng().between(-45.f, -30.f) : rng().between(30.f, 45.f));
  return {x, object().position().y};
}

Routine SkibidiScientistControl::StartAttackProcess(vec2 point, bool moveFromLeft) {
  ShakeHead(2);
  // The shake lasts 2 s and turns headAxis, as the aiming below does, so it has to be over before
  // the aiming starts.
  co_await seconds(2.3f);

  bool lookRight = moveFromLeft;
  RotateGun(point, lookRight);
  float tilt = GetBodyRotate(point);
  // This must come before the body tweens, because it poses the same parts for a moment and then
  // sets them to 0.
  vec2 eyeInFuture = GetLasreEyePosInFuture(tilt);
  for (Handle<Object>* part : {&body1, &body2, &body3}) tween(*part).rotateLocal(tilt, 0.2f);
  RotateHeadToStartAttack(point, eyeInFuture, lookRight);
  co_await seconds(0.4f);

  Audio::instance->PlaySound(audioEnum::ToiletShootLaser);
  LaserMoveToAttackPos(*gunLaser, *gunLaserStartEffect, *gunLaserEndEffect, laserInGunWidth, point,
                       0.1f);
  // The eye's target is shifted by the eye's offset from the gun, which makes the two beams
  // parallel. With the eye 4 units above the gun, it aims 4 units above the point.
  LaserMoveToAttackPos(*eyeLaser, *eyeLaserStartEffect, *eyeLaserEndEffect, laserInEyeWidth,
                       point + (EyeOrigin() - GunOrigin()), 0.1f);
  co_await seconds(0.1f);

  co_await LaserAttackAuto(point);
  co_await seconds(0.2f);
  co_await DragLaserForward(lookRight);
  co_await FadeLaser();
  co_await seconds(0.2f);
  RotatePartsToStartPos();
  co_await seconds(0.8f);
  ShakeHead(5);
  FlyAway(moveFromLeft);
}

void SkibidiScientistControl::ShakeHead(float duration) {
  tween(headAxis).shakeRotation({0, 0, 50}, duration, 50, 90, true).ease(Ease::Linear);
}

// Looking left, the whole object is mirrored, so the vector is reversed before its angle is taken.
// A target straight to the left then gives the same level angle as one straight to the right does
// unmirrored.
void SkibidiScientistControl::RotateGun(vec2 point, bool lookRight) {
  vec2 centre = gunCenterPos->position();
  tween(mainGunAxis)
      .rotate(angleOf(lookRight ? point - centre : centre - point), 0.2f)
      .ease(Ease::InSine);
}

// A point exactly level with the head counts as below it and gives -10.
float SkibidiScientistControl::GetBodyRotate(vec2 point) const {
  return point.y > head->position().y ? kBodyTilt : -kBodyTilt;
}

// Poses the body at its final tilt, reads where the eye ends up, and undoes the pose at once.
// There is no wait in between, so the pose is not seen. The parts go back to 0, not to their
// former angles, so the method may be called only while they stand at 0.
vec2 SkibidiScientistControl::GetLasreEyePosInFuture(float tilt) {
  for (Handle<Object>* part : {&body1, &body2, &body3}) (*part)->setLocalAngle(tilt);
  vec2 eye = EyeOrigin();
  for (Handle<Object>* part : {&body1, &body2, &body3}) (*part)->setLocalAngle(0);
  return eye;
}

void SkibidiScientistControl::RotateHeadToStartAttack(vec2 point, vec2 eyeInFuture,
                                                      bool lookRight) {
  vec2 target = point + (eyeInFuture - GunOrigin());
  vec2 centre = headCenterPos->position();
  tween(headAxis)
      .rotate(angleOf(lookRight ? target - centre : centre - target), 0.2f)
      .ease(Ease::InSine);
}

// Grows a beam from its muzzle to the first thing hit. With no hit it stays a line of no length,
// until the burn draws it anew. The ray asks for laserHitLayer alone, so unlike LaserRay it takes
// no account of teleport gates.
void SkibidiScientistControl::LaserMoveToAttackPos(LineRenderer& beam, Particles& start,
                                                   Particles& end, float width, vec2 target,
                                                   float seconds) {
  start.play();
  end.play();
  vec2 origin = beam.object().position();
  auto hit = physics().raycast(origin, target - origin, kFirstReach, laserHitLayer);
  beam.object().setActive(true);
  beam.width = width;
  beam.points = {origin, origin};
  if (!hit) return;
  // The tween's callback runs after this method has returned, so it holds handles and tests them
  // instead of keeping the references. It also reads the muzzle's position again at each update.
  Handle<LineRenderer> line = beam;
  Handle<Particles> tip = end;
  vec2 to = hit->point;
  tween().value(0, 1, seconds, [line, tip, to](float share) {
    if (!line) return;
    vec2 from = line->object().position();
    vec2 reach = glm::mix(from, to, share);
    line->points = {from, reach};
    if (tip) tip->object().setPosition(reach);
  });
}

// The direction is fixed once for the whole burn, and its length matters, because the pushes are
// multiplied by it. Damage goes by frames, not by seconds: at a steady 60 frames a second there
// are 71 passes, so an object that the gun strikes in each one loses 71 * 30 = 2130.
Routine SkibidiScientistControl::LaserAttackAuto(vec2 point) {
  vec2 direction = point - GunOrigin();
  float remain = laserAttackTime;
  // The rays start at these points, so they are put back to the muzzles; otherwise a reused
  // scientist would begin burning where its last attack ended.
  lastGunHitPos = GunOrigin();
  lastEyeHitPos = EyeOrigin();
  while (true) {
    remain -= deltaTime();
    if (remain <= 0) break;
    co_await nextFrame();
    GunLaserDame(direction);
    // A new list for each frame lets the beam use the same gates again in the next one.
    std::vector<const Object*> passed;
    EyeLaserDame(lastEyeHitPos, direction, passed);
  }
}

// Returns the first match in the list, so it relies on the hits running from near to far. Other
// objects on the field layer are skipped.
std::optional<RayHit> SkibidiScientistControl::LaserRay(vec2 from, vec2 direction, float distance) {
  // Gates are triggers on the field layer, which the lasers otherwise pass.
  for (const RayHit& hit : physics().raycastAll(from, direction, distance,
                                                laserHitLayer | TagAndLayer::fieldLayerMask)) {
    if (hit.collider->object().tag == TagAndLayer::teleportGateTag ||
        laserHitLayer.has(hit.collider->object().layer()))
      return hit;
  }
  return std::nullopt;
}

// The object that owns the body is preferred to the collider's own, so a target made of several
// colliders counts as one. The component is looked up again only when the target changes or the
// held one is gone. Striking something without an ObjBase lets go of the old target and returns
// false.
bool SkibidiScientistControl::Burn(Handle<ObjBase>& held, const RayHit& hit, float damage,
                                   vec2 push) {
  Object& target = hit.collider->body() ? hit.collider->body()->object() : hit.collider->object();
  if (!held || &held->object() != &target) held = target.get<ObjBase>();
  if (!held) return false;
  held->Damage(damage);
  held->IAddVelocityForce(push);
  return true;
}

void SkibidiScientistControl::GunLaserDame(vec2 direction) {
  vec2 origin = GunOrigin();
  // A gate stops the gun's beam: only the eye's goes through.
  auto hit = LaserRay(lastGunHitPos, direction, laserAttackDistance);
  if (!hit) {
    vec2 end = origin + normalizedOrZero(direction) * laserAttackDistance;
    gunLaser->points = {origin, end};
    gunLaserEndEffect->object().setPosition(end);
    return;
  }
  gunLaser->points = {origin, hit->point};
  gunLaserEndEffect->object().setPosition(hit->point);
  // Burn comes first in the condition because it has to run each frame; only the blast is held to
  // the interval. As a third blast would need more than 1.2 s, the 1.19 s burn has room for two at
  // most.
  if (Burn(lastGunHit, *hit, gunLaserDame, direction * gunLaserForce) &&
      gameTime() - lastTimeGunLaserExplode > kExplodeInterval) {
    lastTimeGunLaserExplode = gameTime();
    LaserExplode(hit->point);
  }
  // The start point moves on even if Burn found nothing to hurt. On a miss it stays, and the next
  // frame tries again from the same place.
  lastGunHitPos = hit->point;
}

// Calls itself once for each gate passed. An empty `passed` marks the stretch from the eye, which
// is drawn from the eye although its ray starts at the last hit; a filled one marks a stretch that
// begins at a gate's exit.
void SkibidiScientistControl::EyeLaserDame(vec2 start, vec2 direction,
                                           std::vector<const Object*>& passed) {
  vec2 origin = passed.empty() ? EyeOrigin() : start;
  LineRenderer& beam = passed.empty() || !eyeLaserBeyond ? *eyeLaser : *eyeLaserBeyond;
  // Hidden at the start of each frame's pass and shown again once a gate is passed, so the far
  // beam vanishes as soon as the eye no longer meets a gate.
  if (passed.empty() && eyeLaserBeyond) eyeLaserBeyond->object().setActive(false);
  auto hit = LaserRay(start, direction, laserAttackDistance);
  if (!hit) {
    vec2 end = origin + normalizedOrZero(direction) * laserAttackDistance;
    beam.points = {origin, end};
    eyeLaserEndEffect->object().setPosition(end);
    return;
  }
  beam.points = {origin, hit->point};
  eyeLaserEndEffect->object().setPosition(hit->point);

  const Object& struck = hit->collider->object();
  if (struck.tag == TagAndLayer::teleportGateTag) {
    auto* gate = struck.get<TeleportSuck>();
    // Gates whose exits lead into each other would pass the beam round for ever.
    // A gate is no target: the eye holds nothing until it strikes what lies beyond.
    lastEyeHit = {};
    if (!gate || !gate->portIn || std::ranges::find(passed, &struck) != passed.end()) return;
    passed.push_back(&struck);
    if (eyeLaserBeyond) {
      eyeLaserBeyond->width = eyeLaser->width;
      eyeLaserBeyond->object().setActive(true);
    }
    EyeLaserDame(gate->GetPortOut(), direction, passed);
    // The next frame starts again at the eye's last hit on this side of the gates.
    return;
  }
  if (Burn(lastEyeHit, *hit, eyeLaserDame, direction * eyeLaserForce) &&
      gameTime() - lastTimeEyeLaserExplode > kExplodeInterval) {
    lastTimeEyeLaserExplode = gameTime();
    LaserExplode(hit->point);
  }
  if (passed.empty()) lastEyeHitPos = hit->point;
}

// The limit of three counts colliders in the order they are returned, so one without an ObjBase
// uses up a place.
void SkibidiScientistControl::LaserExplode(vec2 point) {
  std::vector<Collider*> near = physics().overlapCircle(point, laserExplodeRadius, laserHitLayer);
  for (size_t i = 0; i < near.size() && i < 3; ++i) {
    auto* target = near[i]->object().get<ObjBase>();
    if (!target) continue;
    target->Damage(laserExplodeDame);
    // A target right at the centre has no direction to be pushed in, and normalizing a zero vector
    // would give NaN, so it gets no push.
    vec2 away = vec2(target->object().position()) - point;
    target->IAddVelocityForce(
        glm::length(away) < 0.00001f ? vec2(0) : glm::normalize(away) * laserExplodeForce);
  }
  ShowEffect(ToiletLaserExplode, {point});
}

Routine SkibidiScientistControl::DragLaserForward(bool lookRight) {
  Audio::instance->PlaySound(audioEnum::ToiletLaser);
  // A mirrored part points opposite to its angle, hence the half turn. Looking left along -140
  // degrees, the head stands at 40 and sweeps to 25, which brings the beam to -155. On either side
  // the sweep lifts the beam, so its spot on the ground runs outward.
  float flip = Mirrored() ? 180.f : 0.f;
  headAxis->setAngle(angleOf(vec2(eyeLaserEndEffect->object().position()) - EyeOrigin()) + flip);
  // Measured after the head has been turned, because the eye moves with it.
  vec2 direction = EyeOrigin() - vec2(headCenterPos->position());
  float target = angleOf(direction) + flip + (lookRight ? kSweep : -kSweep);
  headRotationUpdateIndex = 0;
  lastTimeBurnObjectInDrag = 0;
  tween(headAxis).rotate(target, 2).ease(Ease::Linear).onUpdate([this] { SweepStep(); });
  // Half a second longer than the sweep, during which the beams stand still and do no damage.
  co_await seconds(2.5f);
}

// Runs at each update of the head's tween; each second update deals damage. Drawing and damage use
// separate rays: the drawn beam ends on the ground and passes over whatever stands before it,
// while the damage ray stops at the first object on laserHitLayer.
void SkibidiScientistControl::SweepStep() {
  ++headRotationUpdateIndex;
  bool damages = headRotationUpdateIndex % 2 == 0;
  // Not a unit vector: the pushes here scale with the distance from the head's centre to the eye,
  // not with the distance to the target as in the burn.
  vec2 direction = EyeOrigin() - vec2(headCenterPos->position());
  // Both lasers share this timer and the eye goes first, so if both could burn in one step, only
  // the eye's effect appears.
  auto burnEffect = [this](vec2 at) {
    if (!MainGame::effectIsOn() || gameTime() - lastTimeBurnObjectInDrag <= kExplodeInterval)
      return;
    ShowEffect(ToiletLaserBurning, {at});
    lastTimeBurnObjectInDrag = gameTime();
  };

  auto draw = [&](LineRenderer& beam, Particles& start, Particles& end) {
    vec2 origin = beam.object().position();
    if (auto drawn = physics().raycast(origin, direction, kSweepDrawn, groundLayer)) {
      start.object().setPosition(origin);
      end.object().setPosition(drawn->point);
      // With no ground in reach the beam keeps its last points, and the end effect stays at its
      // tip.
      beam.points = {origin, drawn->point};
    } else if (beam.points.size() >= 2) {
      end.object().setPosition(beam.points.back());
    }
  };

  draw(*eyeLaser, *eyeLaserStartEffect, *eyeLaserEndEffect);
  if (damages) {
    if (auto hit = physics().raycast(EyeOrigin(), direction, kSweepReach, laserHitLayer)) {
      Object& struck = hit->collider->object();
      if (lastEyeHit && &lastEyeHit->object() != &struck) {
        lastEyeHit = struck.get<ObjBase>();
        if (lastEyeHit && lastEyeHit->object().tag == TagAndLayer::groundTag)
          CameraShake::instance->ShakeByBombingC130();
      }
      if (lastEyeHit) {
        lastEyeHit->Damage(eyeLaserDame);
        lastEyeHit->IAddVelocityForce(direction * eyeLaserForce);
        burnEffect(hit->point);
      }
    }
  }

  // The gun copies the head's rotation before its rays are cast, so that one direction serves both
  // beams.
  mainGunAxis->setRotation(headAxis->rotation());
  draw(*gunLaser, *gunLaserStartEffect, *gunLaserEndEffect);
  if (damages) {
    if (auto hit = physics().raycast(GunOrigin(), direction, kSweepReach, laserHitLayer)) {
      Object& struck = hit->collider->object();
      if (!lastGunHit || &lastGunHit->object() != &struck) lastGunHit = struck.get<ObjBase>();
      if (lastGunHit) {
        lastGunHit->Damage(gunLaserDame);
        lastGunHit->IAddVelocityForce(direction * gunLaserForce);
        burnEffect(hit->point);
      }
    }
  }
}

// Both widths shrink by 2 units a second until the wider is at most 0.2. From 0.3 and 0.24 that
// takes about 0.05 s, when the eye's is near 0.14; then the beams are switched off.
Routine SkibidiScientistControl::FadeLaser() {
  float gunWidth = gunLaser->width, eyeWidth = eyeLaser->width;
  while (gunWidth > 0.2f || eyeWidth > 0.2f) {
    gunWidth -= 2 * deltaTime();
    eyeWidth -= 2 * deltaTime();
    gunLaser->width = gunWidth;
    eyeLaser->width = eyeWidth;
    if (eyeLaserBeyond) eyeLaserBeyond->width = eyeWidth;
    co_await nextFrame();
  }
  gunLaser->object().setActive(false);
  eyeLaser->object().setActive(false);
  if (eyeLaserBeyond) eyeLaserBeyond->object().setActive(false);
  for (Handle<Particles>* effect :
       {&gunLaserStartEffect, &gunLaserEndEffect, &eyeLaserStartEffect, &eyeLaserEndEffect})
    (*effect)->stop();
}

void SkibidiScientistControl::RotatePartsToStartPos() {
  for (Handle<Object>* part : {&mainGunAxis, &headAxis, &body1, &body2, &body3})
    tween(*part).rotateLocal(0, 0.5f);
  // Delay and turn add up to 0.8 s, the time that the routine waits before it flies off.
  tween(engine).rotateLocal(kEngineTilt, 0.3f).ease(Ease::InOutSine).delay(0.5f);
}

// It leaves by the side opposite to its entry, so it goes on facing the way it flies and needs no
// new scale.
void SkibidiScientistControl::FlyAway(bool moveFromLeft) {
  float x = moveFromLeft ? MainMap::rightBorderPos->x + 10 : MainMap::leftBorderPos->x - 10;
  tween()
      .move({x, object().position().y}, moveSpeed * 1.5f)
      .speedBased()
      .ease(Ease::InOutSine)
      .then([this] { PoolMgr::Despawn(object()); });
}

}  // namespace Vornak::Quenlor
