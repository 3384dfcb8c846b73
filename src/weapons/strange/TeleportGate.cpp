#include "weapons/strange/TeleportGate.h"

#include "core/Audio.h"
#include "core/TagAndLayer.h"
#include "engine/base/Log.h"
#include "engine/physics/Forces.h"
#include "engine/render/Lines.h"
#include "world/BlockBase.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(TeleportSuck);
REGISTER_COMPONENT(TeleportGate);

void TeleportSuck::onTriggerEnter(Collider& other) {
  Object& entering = other.object();
  if (entering.tag == TagAndLayer::notTeleportTag) return;
  vec2 target = portOut->position() + (portIn->position() - entering.position());
  // A part that only senses, such as a bomb's nose, takes the whole bomb with it.
  if (auto* teleportable = entering.getInParents<ITeleportable>()) {
    logInfo("TeleportSuck1: {}", entering.name);
    teleportable->ITeleport(target);
  } else {
    logInfo("TeleportSuck2: {}", entering.name);
    entering.setPosition(vec3(target, 0));
  }
  // A trail would draw the jump across the sky. A collider that an earlier hook of this step took
  // out of the world, as the black hole does a bomb, has no body: it moves by itself.
  Object& moved = other.body() ? other.body()->object() : entering;
  for (TrailRenderer* trail : moved.getInChildren<TrailRenderer>()) trail->clear();
  if (auto* block = entering.get<BlockBase>()) {
    block->BreakFixedJointAttachToThis();
    block->BreakThisFixedJoint();
  }
}

void TeleportGate::onCreate() {
  portIn = object().child("portIn");
  portInEffect = object().child("portInEffect");
  portOut = object().child("portOut");
  portOutEffect = object().child("portOutEffect");
  Object& suck = object().child("TeleportSuck");
  TeleportSuckCl2 = suck.require<Collider>();
  magnetCl2 = object().child("magnet").require<Collider>();
  auto& taker = suck.require<TeleportSuck>();
  taker.portIn = portOut;
  taker.portOut = portIn;
}

void TeleportGate::onEnable() {
  for (Object* swirl : object().findAll("swirl"))
    tween(swirl)
        .rotateLocal(-360, 1.6f, Turn::Full)
        .ease(Ease::Linear)
        .loops(kForever, Loop::Incremental);
}

void TeleportGate::SetTaking(bool on) {
  TeleportSuckCl2->setEnabled(on);
  magnetCl2->setEnabled(on);
  // What the magnet does: it draws what is near into the entry.
  if (auto* field = magnetCl2->object().get<PointEffector>()) field->setEnabled(on);
}

void TeleportGate::SetStart() {
  portIn->setActive(false);
  portOut->setActive(false);
  SetTaking(false);
}

void TeleportGate::SetPortIn(vec2 point) {
  object().setPosition(vec3(point, 0));
  portIn->setActive(true);
  portInEffect->setLocalScale(0.4f);
}

void TeleportGate::SetPortOut(vec2 point) {
  portOut->setPosition(vec3(point, 0));
  portOut->setActive(true);
  portOutEffect->setLocalScale(0.4f);
}

void TeleportGate::OpenGate() {
  Audio::instance->PlaySound(audioEnum::TeleportGate);
  start(OpenProcess());
}

Routine TeleportGate::OpenProcess() {
  portInTween = tween(portInEffect).scale(1.5f, 2).ease(Ease::OutQuint);
  tween(portOutEffect).scale(1.5f, 2).ease(Ease::OutQuint);
  co_await seconds(0.4f);
  SetTaking(true);
}

void TeleportGate::ClosePortIn(std::function<void()> completed) {
  CleanPortIn();
  portInTween = tween(portInEffect)
                    .scale(0, 0.5f)
                    .ease(Ease::OutQuint)
                    .then([completed = std::move(completed)] {
                      if (completed) completed();
                    });
}

void TeleportGate::CleanPortIn() { portInTween.stop(); }

}  // namespace Vornak::Quenlor
