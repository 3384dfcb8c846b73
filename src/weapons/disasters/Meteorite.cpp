/*
 * Sends a burning rock in from the edge of the view and bursts it, either when a ray sees
 * something ahead, when it has sunk too low, or on contact. Most bursts scatter fragments, which
 * fly the same way but go off on contact alone and may set buildings alight. Both kinds start with
 * Light and end with PutOut, and the return through BombBase is held back until the trail has
 * burnt out. The isExplode flag is tested before a burst, so that a rock already spent does not go
 * off again.
 */
#include "weapons/disasters/Meteorite.h"

#include "core/CameraShake.h"
#include "core/MainGame.h"
#include "core/PellFunction.h"
#include "core/Spawn.h"
#include "core/TagAndLayer.h"
#include "weapons/ScreenEdgeEntry.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(MeteoriteBlock);
REGISTER_COMPONENT(MeteoriteBlockChidren);

namespace {

/// What the look-ahead sees. The map's borders are left out: a meteorite that comes in from the
/// side crosses one on its way, and would burst on it outside the city.
constexpr LayerMask kLookAheadLayers =
    TagAndLayer::buildingLayerMask | TagAndLayer::buildingIronLayerMask |
    TagAndLayer::decorateLayerMask | TagAndLayer::groundLayerMask | TagAndLayer::vehicleLayerMask |
    TagAndLayer::humanLayerMask;

/// Until the trail and everything under it has burnt out, looking every `frames` frames.
Routine UntilBurntOut(Handle<Particles> trail, int frames) {
  while (trail && trail->isAlive())
    for (int i = 0; i < frames; ++i) co_await nextFrame();
}

/// The picture, the collider and the trail of a rock that has just been sent off.
void Light(Handle<Particles> trail, Handle<Object> picture, Handle<Collider> collider,
           Handle<Body> body) {
  if (MainGame::effectIsOn()) trail->play();
  picture->setActive(true);
  // Stays off until ActiveLavaBlockAuto switches it on, so the rock touches nothing during the
  // first moments of its flight.
  collider->setEnabled(false);
  body->setKind(BodyKind::Dynamic);
}

/// The same rock once it has gone off: still, untouchable and unseen, its trail dying.
void PutOut(Handle<Particles> trail, Handle<Object> picture, Handle<Collider> collider,
            Handle<Body> body) {
  body->setKind(BodyKind::Kinematic);
  // A kinematic body keeps moving at the velocity it has, so the speed and the spin are both
  // cleared to hold the rock still.
  body->setVelocity(vec2(0));
  body->setAngularVelocity(0);
  collider->setEnabled(false);
  picture->setActive(false);
  trail->stop();
}

}  // namespace

// The meteorite

void MeteoriteBlock::InitComponents() {
  BombBase::InitComponents();
  mainSprite = object().child("mainSprite");
  fireTrail = object().child<Particles>("fireTrail");
}

void MeteoriteBlock::SpawnMeteorite(vec2 pointA, vec2 pointB) {
  timeActive = gameTime();
  explodeRaycastDistance = rng().in(lookAhead);
  activeLavaBlockCoroutine = start(ActiveLavaBlockAuto());

  vec2 entry = GetSpawnPosAtEdgeOfScreen(pointA, pointB);
  object().setPosition(vec3(entry, 0));
  // The random turn only varies how the rock looks; its path is set by flyDirection, from the
  // entry point through pointB.
  object().setAngle(angleOf(pointB - entry) + float(rng().integer(0, 359)));
  flyDirection = normalizedOrZero(pointB - entry) * speed;
  bombInfo.rb2->setVelocity(flyDirection);
}

Routine MeteoriteBlock::ActiveLavaBlockAuto() {
  Light(fireTrail, mainSprite, bombInfo.cl2, bombInfo.rb2);
  co_await seconds(timeActiveColliderFromEnable);
  bombInfo.cl2->setEnabled(true);
  // The first wait is taken off, so that lifeTime counts from the launch and not from when the
  // collider came on.
  co_await seconds(lifeTime - timeActiveColliderFromEnable);
  // Let go before the rock is put back, so that onDisableEvent does not stop this very routine
  // while it is still running.
  activeLavaBlockCoroutine = {};
  // Gone past everything: it is put back unexploded, for the next swipe.
  Despawn();
}

void MeteoriteBlock::onFrame() {
  if (bombInfo.isExplode || gameTime() - timeActive < lookAheadAfter) return;
  vec2 at = object().position();
  bool ahead = physics()
                   .raycast(at, normalizedOrZero(flyDirection), explodeRaycastDistance,
                            {kLookAheadLayers, false})
                   .has_value();
  // Flies on only while the way is clear and the rock is high enough. The height limit ends a
  // flight in which the ray never meets anything.
  if (!ahead && at.y >= lowestFlight) return;
  collisionAngle = angleOf(-flyDirection);
  CreateMeteoriteBlockChildren();
  Explode();
  CameraShake::instance->ShakeByBombingC130();
}

void MeteoriteBlock::onContact(const Contact& contact) {
  if (bombInfo.isExplode) return;
  // The relative velocity is the other's against this one: back along the way it came.
  collisionAngle = angleOf(contact.relativeVelocity);
  const Object& other = contact.other.object();
  // A hit on the ground or on the border leaves no fragments. The burst in onFrame makes them
  // whatever the ray has seen.
  if (other.tag != TagAndLayer::groundTag && other.tag != TagAndLayer::limitTag)
    CreateMeteoriteBlockChildren();
  Explode();
  CameraShake::instance->ShakeHard();
}

void MeteoriteBlock::CreateMeteoriteBlockChildren() {
  vec2 at = object().position();
  // A point 10 units back along the path, from which the fragments fan out forward. Flying along
  // +x from (0, 0), it is (-10, 0), and a fragment starting at (2, 4) heads along (12, 4).
  vec2 behind = at - 10.f * normalizedOrZero(flyDirection);
  for (int n = rng().integer(fewestChildren, mostChildren); n > 0; --n) {
    vec2 from = at + vec2(rng().between(-4, 4), rng().between(-4, 4));
    SpawnSkillObject(PrefabsSkillName::MeteoriteBlockChildren, from)
        .require<MeteoriteBlockChidren>()
        .SpawnChildrenMeteorite(from, from - behind, childrenSpeed);
  }
}

void MeteoriteBlock::IExplodeEffect() {
  // Reads collisionAngle, which is why onFrame and onContact set it before they call Explode.
  ShowEffect(explodeInfo.effectName, {object().position(), collisionAngle + 90});
}

void MeteoriteBlock::disableThis() {
  PutOut(fireTrail, mainSprite, bombInfo.cl2, bombInfo.rb2);
  // With effects off there is no trail to wait for, and a rock that is switched off should not
  // start a wait, so both go back at once.
  if (!MainGame::effectIsOn() || !object().isActive()) {
    BombBase::disableThis();
    return;
  }
  start(WailForSmokeClear());
}

Routine MeteoriteBlock::WailForSmokeClear() {
  co_await UntilBurntOut(fireTrail, 3);
  BombBase::disableThis();
}

void MeteoriteBlock::onDisableEvent() {
  BombBase::onDisableEvent();
  activeLavaBlockCoroutine.stop();
}

// Its fragments

void MeteoriteBlockChidren::InitComponents() {
  BombBase::InitComponents();
  mainSprite = object().child("mainSprite");
  fireTrail = object().child<Particles>("fireTrail");
}

void MeteoriteBlockChidren::SpawnChildrenMeteorite(vec2 position, vec2 direction, float speed) {
  object().setLocalScale(rng().between(0.85f, 1.5f));
  activeLavaBlockCoroutine = start(ActiveLavaBlockAuto());
  object().setPosition(vec3(position, 0));
  object().setRotation(PellFunction::GetQuaternionFromDirection(-direction));
  // The rotation is given the reversed direction and the velocity runs against the right axis, so
  // the two reversals cancel and the fragment travels along direction. The length of direction has
  // no effect on its speed.
  bombInfo.rb2->setVelocity(-object().right() * speed);
}

Routine MeteoriteBlockChidren::ActiveLavaBlockAuto() {
  Light(fireTrail, mainSprite, bombInfo.cl2, bombInfo.rb2);
  co_await seconds(timeActiveColliderFromEnable);
  bombInfo.cl2->setEnabled(true);
  co_await seconds(lifeTime - timeActiveColliderFromEnable);
  activeLavaBlockCoroutine = {};
  // A fragment that hits nothing goes out without a blast, but its trail still gets time to die.
  disableThis();
}

void MeteoriteBlockChidren::onContact(const Contact&) {
  if (bombInfo.isExplode) return;
  Explode();
  if (rng().integer(0, 1) == 0) BurnAround();
  CameraShake::instance->ShakeByBombingC130();
}

void MeteoriteBlockChidren::BurnAround() {
  std::vector<Collider*> near = physics().overlapCircle(object().position(), burnRadius,
                                                        TagAndLayer::GetBuildingBlockLayer());
  // The limit is on colliders looked at, not on fires lit: one without an ObjBase uses up a place
  // too.
  constexpr size_t kExamined = std::min<size_t>(4, blockAffectedByFire);
  for (size_t i = 0; i < std::min(near.size(), kExamined); ++i)
    if (auto* target = near[i]->object().get<ObjBase>()) target->IStartBurn();
}

void MeteoriteBlockChidren::disableThis() {
  PutOut(fireTrail, mainSprite, bombInfo.cl2, bombInfo.rb2);
  if (!MainGame::effectIsOn() || !object().isActive()) {
    BombBase::disableThis();
    return;
  }
  wailForSmokeClearCoroutine = start(WailForSmokeClear());
}

Routine MeteoriteBlockChidren::WailForSmokeClear() {
  co_await UntilBurntOut(fireTrail, 4);
  wailForSmokeClearCoroutine = {};
  BombBase::disableThis();
}

void MeteoriteBlockChidren::onDisableEvent() {
  BombBase::onDisableEvent();
  // Both waits belong to the flight that is ending. Left running, they could put out the same
  // fragment after the pool has sent it off again.
  activeLavaBlockCoroutine.stop();
  wailForSmokeClearCoroutine.stop();
}

}  // namespace Vornak::Quenlor
