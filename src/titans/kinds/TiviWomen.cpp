/*
 * Turns the attack stick into sweeping, colour-cycling beams, and lets each beam do its own
 * damage. The titan aims the hand and screens, and StartAttack and StopAttack switch the light
 * objects and the colour loop together. A beam needs no call from the titan to strike: being
 * enabled starts its loop, which queries its collider at random intervals.
 */
#include "titans/kinds/TiviWomen.h"

#include "core/Audio.h"
#include "core/TagAndLayer.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(TiviWomen);
REGISTER_COMPONENT(TiviWomenScreenLight);

namespace {

/// The colour of a hue from 0 to 1, at full saturation and value.
Color HueColour(float hue) {
  // Each channel is a ramp around the hue circle, shifted for red, green and blue. Hue 0 gives k
  // of 5, 3 and 1, hence red (1, 0, 0); hue 1/3 gives 1, 5 and 3, hence green.
  auto channel = [hue](float shift) {
    float k = std::fmod(shift + hue * 6, 6.f);
    return 1 - std::clamp(std::min(k, 4 - k), 0.f, 1.f);
  };
  return {channel(5), channel(3), channel(1), 1};
}

}  // namespace

// The titan

void TiviWomen::read(Fields& fields) {
  TitanBase::read(fields);
  fields.read("colorChangeSpeed", colorChangeSpeed);
}

void TiviWomen::InitComponents() {
  TitanBase::InitComponents();
  handMove = object().find("handMove");
  Up_Arm2 = object().find("Up_Arm2");
  for (SpriteRenderer* light : object().findAll<SpriteRenderer>("screenLight")) {
    screenLight.emplace_back(light);
    // The lights stay dark until StartAttack turns them on.
    light->object().setActive(false);
  }
  for (Object* axis : object().findAll("screenAxis")) screenAxis.emplace_back(axis);
}

void TiviWomen::AttackWithJoystick() {
  ReadAttackStick(
      {.aim = AttackStickRule::Aim::WhenMoved, .start = AttackStickRule::Start::WhenMoved},
      isAttack, attackJoyStickLastFrame, [this](vec2 d) {
        SteerHand(*handMove, Up_Arm2->position(), d, maxHandMoveDistance, handMoveSpeed);
        RotateAllScreenAxis(d);
      });
}

void TiviWomen::RotateAllScreenAxis(vec2 d) {
  if (screenAxis.empty()) return;
  bool right = FacesRight();
  float a = AimAlongFacing(glm::degrees(std::atan2(d.y, d.x)), right);
  if (!right) a += 180;
  Object& lead = *screenAxis.front();
  TurnToward(lead, a, headMoveSpeed);
  // Only the first axis is turned at a limited speed; the others copy its rotation, so the screens
  // stay parallel.
  for (size_t i = 1; i < screenAxis.size(); ++i)
    if (screenAxis[i]) screenAxis[i]->setRotation(lead.rotation());
}

void TiviWomen::StartAttack() {
  // The handle holds a single routine, so an earlier loop is stopped before it is replaced;
  // otherwise it could no longer be stopped through the handle.
  colorCorou.stop();
  colorCorou = start(ChangeColorOverTime());
  for (Handle<SpriteRenderer> light : screenLight)
    if (light) light->object().setActive(true);
}

void TiviWomen::StopAttack() {
  colorCorou.stop();
  for (Handle<SpriteRenderer> light : screenLight)
    if (light) light->object().setActive(false);
}

Routine TiviWomen::ChangeColorOverTime() {
  for (;;) {
    // The hue comes from the game clock, so a new attack doesn't restart at red: at 2.25 s and
    // speed 1 it is 0.25. A negative speed gives a negative remainder, which the clamp turns into
    // a constant 0.
    float hue = std::clamp(float(std::fmod(gameTime() * colorChangeSpeed, 1.0)), 0.f, 1.f);
    Color colour = HueColour(hue);
    for (Handle<SpriteRenderer> light : screenLight)
      if (light) light->color = colour;
    co_await nextFrame();
  }
}

void TiviWomen::onDisable() {
  TitanBase::onDisable();
  colorCorou.stop();
}

void TiviWomen::TitanVoice() { Audio::instance->PlaySound(audioEnum::TiviWomenVoice); }

// A beam

void TiviWomenScreenLight::onCreate() { cl2 = object().require<Collider>(); }

void TiviWomenScreenLight::onEnable() { start(DamagerAuto()); }

Routine TiviWomenScreenLight::DamagerAuto() {
  // The first strike comes 0.8 to 1.2 s after enabling, and the random wait keeps several beams
  // from striking in step.
  co_await seconds(rng().between(0.8f, 1.2f));
  for (;;) {
    std::vector<Collider*> found =
        physics().overlapCollider(*cl2, QueryFilter(TagAndLayer::GetBombCanApplyLayers(), false));
    if (found.size() > kMostHit) found.resize(kMostHit);
    // Harming one target may destroy another found in the same query, so handles are kept and
    // checked in place of raw pointers.
    std::vector<Handle<Collider>> held(found.begin(), found.end());
    for (Handle<Collider> collider : held) {
      if (!collider) continue;
      Object& target = collider->object();
      if (target.tag == TagAndLayer::titanTag) continue;
      auto* hurt = target.get<ObjBase>();
      if (!hurt) continue;
      hurt->IBurnBlackSprite(3);
      hurt->Damage(float(rng().integer(20, 29)));
      // The joint is broken before the velocity is set, so that the piece is loose when it is
      // tossed.
      hurt->BreakThisFixedJoint();
      vec2 spot = rng().inUnitCircle();
      vec2 way = length(spot) > 1e-5f ? normalize(spot) : vec2(0);
      hurt->ISetVelocity(way * rng().between(3.5f, 7.5f));
    }
    co_await seconds(rng().between(0.8f, 1.2f));
  }
}

}  // namespace Vornak::Quenlor
