/*
 * SetStart sets off three routines side by side: one turns the torque about, one yanks the ball
 * back, and one ends the yo-yo. The physics step limits the ball's distance from the anchor, and
 * the late frame redraws the string between the two. A count shared by all yo-yos limits how many
 * whirr; the roll routine raises it and onDestroy lowers it.
 */
#include "weapons/strange/YoYo.h"

#include "core/PlayerSettings.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(YoYo);

void YoYo::read(Fields& fields) {
  fields.require("rollForce", rollForce);
  fields.require("roundRollTime", roundRollTime);
  fields.require("retrieveStringCountDown", retrieveStringCountDown);
  fields.require("retrieveStringForce", retrieveStringForce);
  if (roundRollTime <= 0) throw ContentError("roundRollTime: must be above zero");
}

void YoYo::onCreate() {
  Object& ball = object().child("yoyoBall");
  yoyoBallRb2 = ball.require<Body>();
  yoyoBallCf2 = ball.require<ConstantForce>();
  for (LineRenderer* line : object().child("string").getInChildren<LineRenderer>(Search::All))
    string.emplace_back(line);
  audioSource = engine::Voice(mixer().clip("AudioClip/YoyoRoll"), true);
}

void YoYo::SetStart() {
  start(RollProcess());
  start(RetrieveStringProcess());
  start(DestroyAfter10s());
}

Routine YoYo::RollProcess() {
  co_await seconds(firstRollAfter);
  // This is checked once, after the first wait: a sixth yo-yo rolls like the others but stays
  // silent for life, even if a place falls free later.
  if (*yoyoActiving < mostSounding) {
    ++*yoyoActiving;
    isSounding = true;
    audioSource.setVolume(*PlayerSettings::effectVolume / 100);
    audioSource.play();
  }
  // An anchor at x = -3 starts with +rollForce, one at x = 0 or beyond with -rollForce.
  float direction = object().position().x < 0 ? 1 : -1;
  for (;;) {
    yoyoBallCf2->torque = direction * rollForce;
    direction = -direction;
    co_await seconds(roundRollTime);
  }
}

Routine YoYo::RetrieveStringProcess() {
  for (;;) {
    co_await seconds(retrieveStringCountDown * rng().between(1.8f, 2.2f));
    vec2 toAnchor = normalizedOrZero(object().position() - yoyoBallRb2->object().position());
    vec2 swing = normalizedOrZero(rotated(toAnchor, rng().between(-70, 70)));
    yoyoBallRb2->setVelocity(swing * retrieveStringForce);
  }
}

Routine YoYo::DestroyAfter10s() {
  co_await seconds(lifeTime);
  object().destroy();
}

void YoYo::onPhysicsStep() {
  vec2 span = yoyoBallRb2->object().position() - object().position();
  // Beyond 50 units the whole velocity is replaced, any sideways part included. The test also
  // keeps a zero span away from normalize.
  if (glm::length(span) > maxDistance)
    yoyoBallRb2->setVelocity(-glm::normalize(span) * pullBackSpeed);
}

void YoYo::onLateFrame() {
  for (Handle<LineRenderer>& line : string)
    line->points = {object().drawnPosition(), yoyoBallRb2->object().drawnPosition()};
}

void YoYo::onDestroy() {
  audioSource.stop();
  // Only one that has been heard makes room for another.
  if (std::exchange(isSounding, false)) --*yoyoActiving;
}

}  // namespace Vornak::Quenlor
