/*
 * Runs one full-screen house advert from opening to closing. `Open` fills in the poster, starts
 * the animations and, for a rewarded advert, the countdown, then reports the first events.
 * Enabling the component suspends the game and disabling it resumes it, so everything that moves
 * here runs on real, unscaled time.
 */
#include "ads/house/HouseFullScreen.h"

#include <cmath>
#include <utility>

#include "engine/Application.h"
#include "engine/time/Clock.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Graphic.h"

namespace TorvFramework {

using engine::Ease;

REGISTER_COMPONENT(HouseFullScreen);

void HouseFullScreen::onEnable() { engine::application().suspend(); }
void HouseFullScreen::onDisable() { engine::application().resume(); }

void HouseFullScreen::Open(AdsType kind, const Poster& poster,
                           std::function<void(AdEvent)> onEvent) {
  type = kind;
  listener = std::move(onEvent);
  poster.PutOn(object());
  object().child<engine::Button>("CloseAdvertButton").onClick.add(*this, [this] { Close(); });

  engine::Object& card = object().child("card");
  card.setLocalScale(0.92f);
  tween(card).scale(1, 0.25f).ease(Ease::OutBack).unscaled();
  tween(object().child("accent"))
      .rotateLocal(-360, 90, engine::Turn::Full)
      .ease(Ease::Linear)
      .loops(engine::kForever)
      .unscaled();
  // The value comes from the template. At 0 no routine runs, so `RewardEarned` is never raised.
  if (rewardAfter > 0) start(CountDownAuto());

  for (const AdEvent event : {AdEvent::Opened, AdEvent::Impression, AdEvent::Paid}) listener(event);
}

engine::Routine HouseFullScreen::CountDownAuto() {
  const engine::Handle countdown = object().child<engine::Label>("countdown");
  const engine::Handle fill = object().child<engine::Frame>("fill");
  const engine::vec2 empty = fill->size();
  // As wide as the track but as high as the fill, so the bar grows only sideways.
  const engine::vec2 full(object().child<engine::Frame>("track").size().x, empty.y);

  for (float watched = 0; watched < rewardAfter; watched += engine::realDeltaTime()) {
    // Rounded up, so the count never reads 0: with `rewardAfter` at 5 and 1.2 seconds watched, 3.8
    // are left and the label says 4, while the bar is 24% of the way.
    countdown->text = fmt::format("Reward in {}", std::ceil(rewardAfter - watched));
    fill->setSize(engine::blend(empty, full, watched / rewardAfter));
    co_await engine::realSeconds(0);
  }

  object().child("waiting").setActive(false);
  object().child("earned").setActive(true);
  tween(object().child("CloseAdvertButton"))
      .scale(1.12f, 0.45f)
      .ease(Ease::InOutSine)
      .loops(engine::kForever, engine::Loop::Yoyo)
      .unscaled();
  listener(AdEvent::RewardEarned);
}

void HouseFullScreen::Close() {
  // Deactivated before the listener is told, so that `HouseAdverts::Showing` no longer counts this
  // advert when `Closed` arrives.
  object().setActive(false);
  object().destroy();
  listener(AdEvent::Closed);
}

}  // namespace TorvFramework
