/*
 * Gives a fragment its short life at each activation: a dice roll decides on the dust trail, then
 * a routine deactivates the object after 4.5 to 6 seconds.
 */
#include "world/BrockenPart.h"

#include "core/MainGame.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(BrockenPart);

void BrockenPart::onCreate() { duskTrail = object().child<Particles>("duskTrail"); }

void BrockenPart::onEnable() {
  if (MainGame::effectIsOn() && rng().integer(0, 2) == 0) duskTrail->play();
  StartHidePartCoroutine();
}

void BrockenPart::StartHideDuskCoroutine() {
  // A repeated call starts the three seconds afresh.
  hideDustCoroutine.stop();
  hideDustCoroutine = start(HideDuskAfterDelay());
}

Routine BrockenPart::HidePartAuto() {
  co_await seconds(rng().between(4.5f, 6));
  object().setActive(false);
}

Routine BrockenPart::HideDuskAfterDelay() {
  co_await seconds(3);
  duskTrail->stop();
}

}  // namespace Vornak::Quenlor
