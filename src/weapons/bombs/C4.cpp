/*
 * Runs a charge's light and its blast. OnActive starts Blink, which calls itself again at the end
 * of each pulse, and Trigger explodes the charge with a camera shake.
 */
#include "weapons/bombs/C4.h"

#include "core/CameraShake.h"
#include "core/MainGame.h"
#include "core/PoolMgr.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(C4);

void C4::InitComponents() {
  BombBase::InitComponents();
  signalSprite = object().child<SpriteRenderer>("signalSprite");
}

void C4::OnActive() {
  BombBase::OnActive();
  Blink();
}

void C4::Blink() {
  if (!MainGame::effectIsOn()) {
    // Lit and still: a charge taken back mid-blink would keep a half-faded, swollen light.
    signalSprite->object().setLocalScale(1);
    signalSprite->color.a = 1;
    return;
  }
  signalSprite->color.a = 0.7f;
  signalSprite->object().setLocalScale(0);
  tween(signalSprite).fade(0, 1.29f).delay(0.5f).ease(Ease::Linear);
  // The next blink hangs on this tween because it ends last: 0.5 + 1.35 = 1.85 s, against 1.79 s
  // for the fade.
  tween(signalSprite->object()).scale(1.65f, 1.35f).delay(0.5f).ease(Ease::OutFlash).then([this] {
    Blink();
  });
}

void C4::Trigger() {
  Explode();
  CameraShake::instance->ShakeByTimeBomb();
}

void C4::disableThis() {
  BombBase::disableThis();
  object().setParent(PoolMgr::instance->skillObjHolder);
}

}  // namespace Vornak::Quenlor
