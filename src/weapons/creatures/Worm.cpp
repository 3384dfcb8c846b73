/*
 * Plays a worm's attack as a chain of tweens, in which the end of one stage starts the next: rise,
 * sway, swing, bite, dive, destroy. The stages move the worm and its prey object, while the
 * TailChain set up by the body builder is told to follow prey with the segments. After that
 * movement, each late frame finds where the line of segments crosses the ground, places the mounds
 * there and hides the deep parts. The mouth works apart from the chain, reacting to whatever
 * enters its trigger.
 */
#include "weapons/creatures/Worm.h"

#include <optional>

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/Ground.h"
#include "core/MainMap.h"
#include "core/PoolMgr.h"
#include "core/Spawn.h"
#include "core/TagAndLayer.h"
#include "engine/resources/Resources.h"
#include "weapons/TailChain.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(Worm);
REGISTER_COMPONENT(CreateWormBody);
REGISTER_COMPONENT(HeadOfWormEating);

namespace {
/// Segments deeper than this below the surface are not drawn; the mound hides the rest.
constexpr float kHiddenDepth = 1.8f;
}  // namespace

void Worm::onCreate() {
  prey = object().child("prey");
  mound = object().find("mound");
  diveMound = object().find("diveMound");
}

void Worm::onFirstFrame() {
  MainMap::onClearMapAction.add(*this, [this] { DestroyThis(); });
}

void Worm::onDestroy() {
  MainMap::onClearMapAction.remove(*this);
  // The callbacks of these tweens capture this worm, and prey runs tweens of its own, so both
  // objects must be stopped before the worm is gone.
  stopTweens(object());
  if (prey) stopTweens(*prey);
}

void Worm::DestroyThis() {
  MainMap::onClearMapAction.remove(*this);
  // Out of the world at once, so that the mouth takes nothing more in before the frame ends.
  object().setActive(false);
  object().destroy();
}

float Worm::GroundHere() const {
  return GroundLayer::instance->GetGroundYpos(object().position().x);
}

void Worm::DustAt(vec2 point) const {
  ShowEffect(PrefabsEffectName::DirtFromBuildingBreak3, {point});
}

void Worm::onLateFrame() {
  auto* body = object().find("body");
  auto* builder = body ? body->get<CreateWormBody>() : nullptr;
  float ground = GroundHere();
  // The mounds sit where the body comes out of the ground and where it goes in, nearest the head.
  std::optional<float> outAt, inAt;
  if (builder) {
    // A copy, so that the head can be added at the end without changing the builder's own list.
    // The order runs from the tail to the head.
    std::vector<Handle<Object>> parts = builder->neckSegments;
    parts.push_back(builder->head);
    for (size_t i = parts.size(); i-- > 1;) {
      if (!parts[i] || !parts[i - 1]) continue;
      vec2 near = parts[i]->position(), far = parts[i - 1]->position();
      // Two parts on the same side have no crossing between them. Skipping them also means the
      // heights differ below, so the division is never by zero.
      if ((near.y >= ground) == (far.y >= ground)) continue;
      // With the ground at 0, near at (10, 2) and far at (14, -2), the share is 2 / 4 = 0.5 and
      // the crossing lies at x = 12.
      float x = glm::mix(near.x, far.x, (near.y - ground) / (near.y - far.y));
      if (near.y >= ground) {
        outAt = x;
        break;
      }
      // Here the part nearer the head is the one below ground. The walk goes on toward the tail to
      // look for the way out, and later dives do not replace this one.
      if (!inAt) inAt = x;
    }
    for (const Handle<Object>& part : parts)
      if (part)
        if (Object* sprite = part->find("mainSprite"))
          sprite->setActive(part->position().y > ground - kHiddenDepth);
  }
  if (mound) mound->setPosition(vec2(outAt.value_or(object().position().x), ground));
  if (diveMound) {
    diveMound->setActive(inAt.has_value());
    if (inAt) diveMound->setPosition(vec2(*inAt, ground));
  }
}

void Worm::AttackThis(vec2 point) {
  attackPoint = point;
  Audio::instance->PlaySound(audioEnum::Worm);
  Audio::instance->PlaySound(audioEnum::WormQuake);
  attackLeft = rng().coin();

  object().setPosition(vec3(point.x, -120, 0));
  // As a child, prey rides up with the worm: at unit scale it starts at y -60 and ends the rise
  // between -5 and 5. Both are placed before the worm is switched on, so it does not show at an
  // old position.
  prey->setLocalPosition(vec3(0, 60, 0));
  object().setActive(true);
  CameraShake::instance->ShakeByEarthquake(3);

  tween().moveY(rng().between(-65.f, -55.f), 3).ease(Ease::InSine).then([this] { Sway(); });
}

void Worm::Sway() {
  vec2 hole{object().position().x, GroundHere() + 1.5f};
  DigInGround::instance->DigAHole(hole, rng().between(8.f, 10.f));
  DustAt(hole);
  prey->setLocalPosition(vec3(-30, prey->localPosition().y, 0));
  // An even number of passes brings prey back to -30 and an odd one leaves it at 30. Swing places
  // it afresh, so either will do.
  tween(prey)
      .moveLocalX(30, 0.8f)
      .ease(Ease::InOutSine)
      .loops(rng().integer(4, 5), Loop::Yoyo)
      .then([this] { Swing(); });
}

void Worm::Swing() {
  float x = object().position().x + (attackLeft ? 20.f : -20.f);
  prey->setPosition(vec2(x, prey->position().y));
  tween(prey).moveLocalX(-prey->localPosition().x, 1).loops(2, Loop::Yoyo).then([this] { Bite(); });
}

void Worm::Bite() {
  vec2 bite{attackPoint.x + (attackLeft ? -20.f : 20.f), attackPoint.y + 40};
  prey->setPosition(bite);
  // Each bite is two passes of 0.5 s, down and back up. For a point at y 0, prey goes from 40 to
  // -30, and the twelve passes take 6 s.
  tween(prey).moveY(bite.y - 70, 0.5f).ease(Ease::InOutSine).loops(12, Loop::Yoyo).then([this] {
    Dive();
  });
}

void Worm::Dive() {
  prey->setPosition(vec2(object().position()) + vec2(20, 70));
  // This outlasts the 0.85 s dive, so it is cut short when the worm is destroyed.
  tween(prey).moveLocalX(0, 4).ease(Ease::InOutSine);
  tween()
      .moveY(-200, 0.85f)
      .ease(Ease::InSine)
      .onUpdate([this] {
        if (gameTime() - lastTimeDust <= 0.1f) return;
        // The stamp may lie up to 0.1 s ahead of now, which spaces the puffs about 0.1 to 0.2 s
        // apart.
        lastTimeDust = gameTime() + rng().between(0.f, 0.1f);
        DustAt({object().position().x + rng().between(-1.f, 1.f),
                GroundHere() + rng().between(-1.f, 1.f)});
      })
      .then([this] { DestroyThis(); });
  CameraShake::instance->ShakeByEarthquake(1);
  Audio::instance->PlaySound(audioEnum::WormQuake);
}

void CreateWormBody::read(Fields& fields) {
  fields.read("SegmentModel", SegmentModel);
  fields.read("HeadModel", HeadModel);
  fields.read("SegmentsCount", SegmentsCount);
  fields.read("SegmentSeparation", SegmentSeparation);
  fields.read("DetachForOptimization", DetachForOptimization);
}

void CreateWormBody::onFirstFrame() {
  const Template* segmentModel =
      SegmentModel.empty() ? nullptr : resources().findTemplate(SegmentModel);
  const Template* headModel = HeadModel.empty() ? nullptr : resources().findTemplate(HeadModel);
  if (!segmentModel || !headModel) {
    logError("No Tail Segment Prefab");
    return;
  }
  // Segments are sprites, so the separation is taken as it is.
  referenceOffset = SegmentSeparation;

  Object& body = object();
  Handle<Object> parent = body;
  for (int i = 0; i < SegmentsCount; ++i) {
    Object& segment = scene().instantiate(*segmentModel, parent, [&](Object& made) {
      // Measured from the body and not from the parent segment, so the nesting does not add up the
      // offsets. With a separation of 2 along x, the segments land at 0.2, 2.2, 4.2 and so on.
      made.setPosition(body.toWorld(vec2(referenceOffset) * (float(i) + 0.1f)));
      made.setRotation(body.rotation());
    });
    neckSegments.emplace_back(segment);
    if (Object* sprite = segment.find("mainSprite"))
      if (auto* renderer = sprite->get<Renderer>()) renderer->order += i;
    parent = segment;
  }
  Object& made = scene().instantiate(*headModel, parent);
  made.resetLocalTransform();
  head = made;
  if (Object* sprite = made.find("mainSprite"))
    if (auto* renderer = sprite->get<Renderer>()) renderer->order += SegmentsCount;

  TailChain* chain = body.get<TailChain>();
  if (!chain) chain = &body.add<TailChain>();
  chain->spacing = glm::length(referenceOffset);
  chain->anchor = body;
  Worm* worm = body.parent() ? body.parent()->get<Worm>() : nullptr;
  chain->Follow(worm ? worm->prey : Handle<Object>(neckSegments.back()), neckSegments);
  chain->setEnabled(true);
}

void HeadOfWormEating::onTriggerEnter(Collider& other) {
  // A collider may sit on a part of a larger body; the tag and the health are looked for on the
  // object that holds the body.
  Object& target = other.body() ? other.body()->object() : other.object();
  if (target.tag == TagAndLayer::bombTag) {
    PoolMgr::Despawn(target);
    return;
  }
  auto* victim = target.get<ObjBase>();
  if (!victim) return;
  victim->Damage(kDamage);
  if (gameTime() - lastTimeCreateDirtEffect > kDustInterval) {
    lastTimeCreateDirtEffect = gameTime();
    ShowEffect(PrefabsEffectName::DirtFromBuildingBreak3, {victim->object().position()});
  }
}

}  // namespace Vornak::Quenlor
