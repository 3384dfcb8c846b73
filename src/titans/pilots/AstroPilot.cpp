/*
 * Flies a pilot by two sticks, breaks it in water and sees it off the map. SetUI takes the sticks,
 * the panel and the camera; from then on onFrame drives the body, and the subclass's
 * AttackWithJoystick the hands. The shared steeringPilot and the object the camera follows
 * together tell HoldsTheControls whether this pilot may still touch the panel. Leaving by the
 * button and being destroyed both end in HandBack, which takes effect at most once.
 */
#include "titans/pilots/AstroPilot.h"

#include "core/Audio.h"
#include "core/CameraShake.h"
#include "core/CameraTouchEvent.h"
#include "engine/physics/Joint.h"
#include "titans/TitanControls.h"
#include "titans/TitanPanel.h"

namespace Vornak::Quenlor {

namespace {

/// The pilot that took the titan controls last.
PerRun<Handle<AstroPilot>> steeringPilot;

}  // namespace

void AstroPilot::read(Fields& fields) {
  fields.read("maxHandMoveDistance", maxHandMoveDistance);
  fields.read("handMoveSpeed", handMoveSpeed);
  fields.read("moveSpeed", moveSpeed);
}

void AstroPilot::onCreate() {
  Object& self = object();
  rb2 = self.get<Body>();
  Up_BodyRb2 = self.child<Body>("Up_Body");
  handMoveFromCenter = self.child(Shoulder());
  fireLayer = self.child<Particles>("fireLayer");
  fireLayerAdd = self.child("fireLayerAdd");
  electricEffect = self.child("electricEffect");
  hitWaterEffect = self.child("hitWaterEffect");
  for (Object* sprite : self.findAll("glow")) glow.emplace_back(sprite->get<SpriteRenderer>());
}

void AstroPilot::SetUI(Stick& attack, Stick& move, Button& close, Touchable& fly) {
  attackJoystick = attack;
  moveJoystick = move;
  close.onClick.add(*this, [this] { GoAway(); });
  fly.object().setActive(false);
  TitanPanel::onSetActive(true);
  CameraTouchEvent::instance->ChangerToCameraFollow(object());
  steeringPilot = this;
  steered = true;
  start(AstroToiletVoiceAuto());
}

void AstroPilot::onFrame() {
  if (brokenByWater || !moveJoystick || !attackJoystick) return;
  // Once it has gone, the sticks may be another character's.
  if (leaving && !HoldsTheControls()) return;
  MoveWithJoystick();
  AttackWithJoystick();
}

void AstroPilot::MoveWithJoystick() {
  // Only movement waits out the stun; the attack stick goes on working. A hit at 10.0 s blocks
  // steering until 10.2 s, and the starting value kLowest lets a pilot that was never hit move at
  // once.
  if (gameTime() < lastTimeGetDame + kStunTime) return;
  vec2 d = moveJoystick->direction();
  if (TitanStick::AtRest(d)) return;
  // Only the stick's direction counts, so a half push flies at full moveSpeed. The rest check has
  // to come first, as a zero vector can't be normalized.
  Up_BodyRb2->setVelocity(glm::normalize(d) * moveSpeed);
  if ((d.x > 0 && !directionIsRight) || (d.x < 0 && directionIsRight)) Flip();
}

void AstroPilot::Flip() {
  directionIsRight = !directionIsRight;
  // The hinges' limits go by the difference of angles, which the mirror turns the other way.
  for (HingeJoint* hinge : object().getInChildren<HingeJoint>()) {
    // Negating also swaps the ends: limits of -10 to 45 become -45 to 10, which keeps min below
    // max.
    Range limits = hinge->limits();
    hinge->setLimits({-limits.max, -limits.min});
  }
  object().setLocalScale(object().localScale() * vec3(-1, 1, 1));
}

void AstroPilot::SteerHandTarget(Object& target, vec2 d) const {
  SteerHand(target, handMoveFromCenter->position(), d, maxHandMoveDistance, handMoveSpeed);
}

void AstroPilot::GetDame() {
  lastTimeGetDame = gameTime();
  Up_BodyRb2->setVelocity(vec2(0));
}

void AstroPilot::IEnterWater(vec2) {
  if (brokenByWater) return;
  brokenByWater = true;
  BreakByWater();
}

void AstroPilot::BreakByWater() {
  Audio::instance->PlaySound(audioEnum::AstroToiletShortCircuit);
  fireLayer->stop();
  electricEffect->setActive(true);
  hitWaterEffect->setActive(true);
  rb2->setMass(50);
  rb2->setGravityScale(10);
  rb2->setFixedRotation(false);
  rb2->setAngularVelocity(rng().between(-100, 100));
  Up_BodyRb2->setLinearDamping(0);
  for (Handle<SpriteRenderer>& sprite : glow)
    tween(Handle<Renderer>(sprite.get())).fade(0, 2).delay(0.25f).ease(Ease::InSine);
}

Routine AstroPilot::AstroToiletVoiceAuto() {
  co_await seconds(0.5f);
  while (true) {
    // Tested only between lines, so a pilot that gets wet sits out its wait of 20 to 30 s and then
    // ends without another line.
    if (brokenByWater && !TalksWhenWet()) co_return;
    Audio::instance->PlaySound(Voice());
    co_await seconds(rng().between(20, 30));
  }
}

void AstroPilot::GoAway() {
  if (leaving) return;
  leaving = true;
  if (brokenByWater) {
    // The panel call has to precede HandBack, which clears steeringPilot and so makes
    // HoldsTheControls false.
    if (HoldsTheControls()) TitanPanel::onSetActive(false);
    HandBack();
    object().destroy();
    return;
  }
  start(GoAwayAuto());
}

Routine AstroPilot::GoAwayAuto() {
  if (HoldsTheControls()) TitanPanel::onSetActive(false);
  co_await seconds(0.2f);
  tween()
      .punchPosition(vec3(object().up() * rng().between(0.7f, 0.8f), 0), 2, 8, 1)
      .ease(Ease::Linear);
  co_await seconds(1.5f);
  fireLayerAdd->setActive(true);
  co_await seconds(0.7f);
  Audio::instance->PlaySound(audioEnum::AstroToiletFlyEngine);
  // The punch lasts 2 s and this comes 2.2 s after it began; stopping whatever is left keeps other
  // tweens from fighting the climb.
  stopTweens(object());
  float top = CameraShake::instance->GetTopPosInOriginalSize().y + 20;
  tween().moveY(top, 150).speedBased().ease(Ease::InQuad).then([this] {
    HandBack();
    object().destroy();
  });
}

bool AstroPilot::HoldsTheControls() const {
  if (steeringPilot->get() != this) return false;
  Object* followed = CameraTouchEvent::instance ? CameraTouchEvent::instance->Followed() : nullptr;
  return !followed || followed == &object();
}

void AstroPilot::HandBack() {
  // The flag is set even when the next check fails, so a pilot that has lost the controls can't
  // hand them back later.
  if (!steered || std::exchange(handedBack, true)) return;
  if (!HoldsTheControls()) return;
  steeringPilot = nullptr;
  TitanPanel::onHandBack();
  if (CameraTouchEvent::instance) CameraTouchEvent::instance->ChangerToCameraDrag();
}

void AstroPilot::onDestroy() {
  // Taken away with the map, it still gives the player the controls back.
  if (steered && !handedBack && HoldsTheControls()) TitanPanel::onSetActive(false);
  HandBack();
}

}  // namespace Vornak::Quenlor
