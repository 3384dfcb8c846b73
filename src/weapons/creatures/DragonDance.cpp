/*
 * Moves a dragon whose body trails its head along a recorded track. LoadPath opens a portal, sends
 * the "follow" point along the path by tween and starts the routine that later fades and destroys
 * the dragon. In each physics step DragonMoveController steers its head toward that point and,
 * once the head has moved far enough, records samples of its way; ReplayTrack then brings each
 * body part to the sample that lies its own number of places behind the newest.
 * DragonDance::onCreate joins the two classes by setting trTarget.
 */
#include "weapons/creatures/DragonDance.h"

#include <cmath>

#include "core/Audio.h"
#include "core/MainMap.h"
#include "core/PellFunction.h"
#include "core/Spawn.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(DragonMoveController);
REGISTER_COMPONENT(DragonDance);

void DragonMoveController::read(Fields& fields) {
  fields.require("minSpeed", minSpeed);
  fields.require("rotateSpeed", rotateSpeed);
  fields.require("maxChildIgnore", maxChildIgnore);
  fields.read("deltaDistanceCachePos", deltaDistanceCachePos);
  // onPhysicsStep divides the distance moved by this, so zero would leave the number of samples
  // undefined.
  if (deltaDistanceCachePos <= 0) throw ContentError("deltaDistanceCachePos: must be above zero");
}

void DragonMoveController::onCreate() {
  rigi2d = object().require<Body>();
  std::vector<Object*> children = object().children();
  // The children's order matters: body parts come first, the head's looks last. With ten children
  // and maxChildIgnore at 2, children 0 to 7 are parts and 8 and 9 are looks.
  int parts = int(children.size()) - maxChildIgnore;
  float scaleY = object().localScale().y;
  // Parts follow 20 samples apart at scale 1. At scale 0.5 the first lies 10 samples behind the
  // head and the second 20.
  for (int k = 0; k < parts; ++k) {
    bodyParts.emplace_back(children[k]);
    // Halves go to the even neighbour.
    indexUpdateParts.push_back(int(std::nearbyint(20.f * float(k + 1) * scaleY)));
  }
  // If maxChildIgnore exceeds the number of children, parts is negative; starting from 0 then
  // makes every child a look.
  for (int k = std::max(parts, 0); k < int(children.size()); ++k) looks.emplace_back(children[k]);
  currentSpeed = minSpeed;
}

void DragonMoveController::onEnable() {
  // A track left from an earlier run would pull the parts back to where the head once was.
  cacheHeadPosRot.clear();
  lastHeadPos = rigi2d->object().position();
  initPos = object().position3();
  for (Handle<Object>& part : bodyParts) {
    if (!part) continue;
    part->setLocalPosition(vec3(0));
    part->setPosition(initPos);
    // Inside the portal until the track reaches it, so that no tail shows behind the portal.
    Show(*part, false);
  }
  shown.assign(bodyParts.size(), false);
}

void DragonMoveController::Show(Object& part, bool shown) {
  for (Renderer* look : part.getInChildren<Renderer>(Search::All)) look->setEnabled(shown);
}

void DragonMoveController::onFirstFrame() {
  for (Handle<Object>& part : bodyParts) {
    if (!part) continue;
    // Beside the head, under the dragon, so that it is switched off and cleared with it.
    part->setParent(object().parent(), Keep::World);
    // Once moved out of the head, the parts no longer go with it when it is destroyed; this list
    // lets onDestroy remove them.
    dragonPart.push_back(part);
  }
}

void DragonMoveController::onDestroy() {
  for (Handle<Object>& part : dragonPart)
    if (part) part->destroy();
}

void DragonMoveController::onPhysicsStep() {
  if (trTarget) targetPos = trTarget->position();
  Object& head = rigi2d->object();
  vec2 here = head.position();
  vec2 toTarget = normalizedOrZero(targetPos - here);
  vec2 forward = head.right();
  // The cross product of two unit vectors is the sine of the angle between them: the turn is
  // fastest with the target square to the side and fades to nothing as the head lines up.
  rigi2d->setAngularVelocity(cross(forward, toTarget) * rotateSpeed);
  rigi2d->setVelocity(forward * currentSpeed);
  // The head keeps its horns up: heading left, its looks are mirrored top to bottom.
  if (std::abs(forward.x) > 0.25f)
    for (Handle<Object>& look : looks) {
      // copysign keeps the size and sets only the sign, so repeating it each step does not flip
      // the look back and forth. Near the vertical, where forward.x is within 0.25 of zero, the
      // last side stays.
      vec3 scale = look->localScale();
      scale.y = std::copysign(scale.y, forward.x);
      look->setLocalScale(scale);
    }

  float moved = glm::distance(here, lastHeadPos);
  if (moved < deltaDistanceCachePos) return;
  // Short moves add up, since lastHeadPos changes only when samples are recorded. With a spacing
  // of 0.1 and a move of 0.35, three samples fall at 0, 1/3 and 2/3 of the way; the present
  // position opens the next stretch.
  maxSplit = int(moved / deltaDistanceCachePos);
  quat rotation = head.rotation();
  for (int i = 0; i < maxSplit; ++i)
    cacheHeadPosRot.emplace_back(lastHeadPos + (here - lastHeadPos) * (float(i) / float(maxSplit)),
                                 rotation);
  lastHeadPos = here;
  ReplayTrack();
}

void DragonMoveController::ReplayTrack() {
  for (int k = int(bodyParts.size()) - 1; k >= 0; --k) {
    // Samples are counted back from the newest, so the trim at the front does not shift them for
    // other parts. With 100 samples and a last part 60 behind, it takes sample 40 and the first 40
    // go; a part 20 behind then reads index 40, which was 80.
    int behind = indexUpdateParts[k], count = int(cacheHeadPosRot.size());
    // Until the track is long enough for a part, it stays hidden where onEnable put it.
    if (behind >= count || !bodyParts[k]) continue;
    Object& part = *bodyParts[k];
    if (!shown[k]) Show(part, shown[k] = true);
    auto [position, rotation] = cacheHeadPosRot[count - behind];
    // Set in place, a kinematic body would slip into what it meets and barely nudge it. Given the
    // velocity that takes it there in this step, it shoves what it meets out of its way.
    if (auto* body = part.get<Body>()) {
      body->setVelocity((position - part.position()) / kPhysicsStep);
      // Wrapping picks the short way round: from 170 to -170 degrees is a turn of 20, not -340.
      float turn = wrapAngle(angleOf(vec2(rotation * vec3(1, 0, 0))) - part.angle());
      body->setAngularVelocity(turn / kPhysicsStep);
    } else {
      part.setPosition(vec3(position, 0));
      part.setRotation(rotation);
    }
    // The last part has passed every sample before its own: none of the others needs them.
    if (k == int(bodyParts.size()) - 1)
      cacheHeadPosRot.erase(cacheHeadPosRot.begin(), cacheHeadPosRot.begin() + (count - behind));
  }
}

void DragonDance::read(Fields& fields) {
  fields.read("speed", speed);
  if (speed <= 0) throw ContentError("speed: must be above zero");
}

void DragonDance::onCreate() {
  follow = object().child("follow");
  follow->setActive(false);
  for (DragonMoveController* head : object().getInChildren<DragonMoveController>(Search::All))
    head->trTarget = follow;
  // Sprites switched off themselves, or lying under the "follow" marker, stay out of the list that
  // Leave fades.
  for (SpriteRenderer* sprite : object().getInChildren<SpriteRenderer>(Search::All))
    if (sprite->object().isActiveSelf() && !sprite->object().isWithin(*follow))
      dragonSprite.emplace_back(sprite);
}

void DragonDance::onFirstFrame() {
  MainMap::onClearMapAction.add(*this, [this] { DestroyThis(); });
}

void DragonDance::DestroyThis() {
  MainMap::onClearMapAction.remove(*this);
  object().destroy();
}

void DragonDance::onDisable() {
  stopAllRoutines();
  // Stopping the routines also stops ClosePortal, so an open portal has to be given back here.
  if (portal) PoolMgr::Despawn(*portal);
  portal = {};
}

void DragonDance::LoadPath(const std::vector<vec2>& points) {
  // The portal's direction needs two points. With fewer, nothing starts, not even the routine that
  // removes the dragon.
  if (points.size() < 2) return;
  Audio::instance->PlaySound(audioEnum::DragonDanceFly);
  Audio::instance->PlaySound(audioEnum::DragonDanceOpen);
  OpenPortal(points[0], normalizedOrZero(points[1] - points[0]));
  object().setPosition(points[0]);
  follow->setPosition(points[0]);
  tween(follow).path(points, speed).speedBased().ease(Ease::Linear).then([this] {
    if (auto* collider = object().get<Collider>()) collider->setEnabled(false);
  });
  // Leave runs on its own clock and does not wait for the path to end.
  start(Leave());
}

Routine DragonDance::Leave() {
  co_await seconds(rng().between(leaveAfter.min, leaveAfter.max));
  follow->setPosition(object().position());
  for (Handle<SpriteRenderer>& sprite : dragonSprite)
    if (sprite) tween(Handle<Renderer>(sprite.get())).fade(0, fadeTime).ease(Ease::InSine);
  co_await seconds(goneAfterFade);
  DestroyThis();
}

void DragonDance::OpenPortal(vec2 at, vec2 direction) {
  if (portal) PoolMgr::Despawn(*portal);
  portal = SpawnEffect(PrefabsEffectName::DragonDancePortal, {at, 0, vec3(1)});
  if (!portal) return;
  portal->child("axis").setRotation(PellFunction::GetQuaternionFromDirection(direction));
  portal->setAngle(portal->angle() + 90);
  start(ClosePortal());
}

Routine DragonDance::ClosePortal() {
  co_await seconds(portalOpenTime);
  if (!portal) co_return;
  // The angle and the core's position are read before the portal goes back to the pool, so that
  // the collapse appears in its place and facing the same way.
  quat turn = portal->child("axis").rotation();
  vec2 at = portal->child("core").position();
  PoolMgr::Despawn(*portal);
  portal = {};
  if (Object* collapse =
          SpawnEffect(PrefabsEffectName::DragonDancePortalColapse, {at, {}, vec3(1)}))
    collapse->setRotation(turn);
}

}  // namespace Vornak::Quenlor
