/*
 * Flies the missile with tweens in two stages: along the drawn path, then straight ahead until it
 * explodes. The nose is turned separately in each frame and does not bend the path, but where it
 * points when the path ends sets the line of the second stage. A contact, a teleport or the end of
 * a drag cuts the current tween short, and disableThis keeps the hidden missile in place until its
 * trail has faded.
 */
#include "weapons/flyers/CruiseMissile.h"

#include "core/CameraShake.h"
#include "core/MainGame.h"
#include "core/PellFunction.h"
#include "core/Spawn.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(CruiseMissile);

namespace {

/// Units, at `speed` times this, and degrees a second on the way.
constexpr float kStraightOn = 150, kStraightSpeedUp = 5, kStraightTurn = 150;
/// Units ahead of the gate's exit that a teleported missile comes out.
constexpr float kAheadOfGate = 3.5f;

}  // namespace

void CruiseMissile::InitComponents() {
  BombBase::InitComponents();
  fireTrail = object().child<Particles>("fireTrail");
  fireTrailWhenLoseControl = object().child<Particles>("fireTrailWhenLoseControl");
  // Zero means not yet measured.
  if (*fireTrailLifeTime == 0)
    fireTrailLifeTime = PellFunction::GetParticleLongestLifeTime(fireTrail->object());
}

void CruiseMissile::OnActive() {
  BombBase::OnActive();
  fireTrail->object().setActive(MainGame::effectIsOn());
  fireTrailWhenLoseControl->object().setActive(MainGame::effectIsOn());
  bombInfo.rb2->setKind(BodyKind::Dynamic);
  bombInfo.cl2->setEnabled(true);
  bombInfo.mainSprite->object().setActive(true);
  fireTrailWhenLoseControl->stop();
  fireTrail->play();
}

void CruiseMissile::LoadPath(const std::vector<vec2>& points) {
  // Throws std::out_of_range if there are fewer than two points.
  lookAtPos = points.at(1);
  const int last = int(points.size()) - 1;
  tween()
      .path(points, speed, PathShape::Straight,
            [this, points, last](int reached) {
              // With three points, reaching index 1 turns the nose to point 2; at the last index
              // the target stays as it is.
              if (reached < last) lookAtPos = points[reached + 1];
            })
      .speedBased()
      .ease(Ease::Linear)
      .onUpdate([this] { TurnToward(lookAtPos - vec2(object().position()), rotationSpeed); })
      .then([this] { MoveWhenLoseControl(); });
}

// The direction is fixed here, so later turns don't change the line. With an even ease, 150 units
// at 30 * 5 units a second take one second.
void CruiseMissile::MoveWhenLoseControl() {
  fireTrail->stop();
  fireTrailWhenLoseControl->play();
  vec2 direction = object().right();
  tween()
      .move(vec2(object().position()) + direction * kStraightOn, speed * kStraightSpeedUp)
      .speedBased()
      .ease(lostControlMoveCurve)
      .onUpdate([this, direction] { TurnToward(direction, kStraightTurn); })
      .then([this] { Explode(); });
}

void CruiseMissile::TurnToward(vec2 direction, float degreesPerSecond) {
  if (direction == vec2(0)) return;
  // Wrapping picks the short way round: from 170 to -170 degrees it turns by 20, not -340. The
  // clamp then stops it from overshooting.
  float remaining = wrapAngle(angleOf(direction) - object().angle());
  float step = degreesPerSecond * deltaTime();
  object().setAngle(object().angle() + std::clamp(remaining, -step, step));
  // It rolls over when it heads left, so that its wing stays below.
  Object& body = bombInfo.mainSprite->object();
  vec3 scale = body.localScale();
  scale.y = std::abs(scale.y) * (object().right().x < 0 ? -1.f : 1.f);
  body.setLocalScale(scale);
}

void CruiseMissile::onContact(const Contact&) {
  if (ExplodeOnce()) CameraShake::instance->ShakeByCruiseMissile();
}

void CruiseMissile::disableThis() {
  bombInfo.cl2->setEnabled(false);
  bombInfo.rb2->setKind(BodyKind::Static);
  bombInfo.mainSprite->object().setActive(false);
  // Without this the tween would carry the hidden missile and its trail onward and call Explode at
  // its end.
  stopTweens(object());
  fireTrail->stop();
  fireTrailWhenLoseControl->stop();
  start(WailForTrailClear());
}

Routine CruiseMissile::WailForTrailClear() {
  co_await seconds(*fireTrailLifeTime);
  Despawn();
}

// The missile isn't moved: it fades out where it entered, while a new one leaves the exit with the
// same heading.
void CruiseMissile::ITeleport(vec2 pos) {
  disableThis();
  SpawnSkillObject(PrefabsSkillName::CruiseMissile,
                   {pos + object().right() * kAheadOfGate, object().angle()})
      .require<CruiseMissile>()
      .MoveWhenLoseControl();
}

void CruiseMissile::IOnEndSelecting() {
  BombBase::IOnEndSelecting();
  // The old tween must end first, or two would move the missile at once.
  stopTweens(object());
  MoveWhenLoseControl();
}

}  // namespace Vornak::Quenlor
