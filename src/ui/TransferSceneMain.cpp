#include "ui/TransferSceneMain.h"

#include "ui/ScreenParts.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(TransferSceneMain);

void TransferSceneMain::InitOnAwakeFuction() {
  transferImage = object().child<Image>("transferImage");
  transferImage->object().setActive(true);
  loadingTmp = object().child<Label>("loadingTmp");
  loadingImage = object().child<Image>("loadingImage");
}

void TransferSceneMain::StopFades() {
  stopTweens(*transferImage);
  stopTweens(*loadingTmp);
  stopTweens(*loadingImage);
  stopTweens(loadingImage->object());
}

Tween& TransferSceneMain::FadeAll(float alpha, float duration, float delay) {
  for (Handle<Renderer> graphic : {Handle<Renderer>(loadingImage), Handle<Renderer>(loadingTmp)})
    tween(graphic).fade(alpha, duration).delay(delay).ease(Ease::InSine);
  return tween(Handle<Renderer>(transferImage))
      .fade(alpha, duration)
      .delay(delay)
      .ease(Ease::InSine);
}

void TransferSceneMain::TransferScene(std::function<void()> action) {
  if (ShowTextAtMouse::instance) ShowTextAtMouse::instance->HideAllText();
  object().setActive(true);
  StopFades();
  for (Renderer* graphic :
       {(Renderer*)&*loadingImage, (Renderer*)&*loadingTmp, (Renderer*)&*transferImage})
    graphic->color = graphic->color.withAlpha(0);

  start(Cover(std::move(action)));
}

Routine TransferSceneMain::Cover(std::function<void()> action) {
  co_await FadeAll(1, kFadeIn, 0);
  // Whatever goes wrong behind it, the overlay lifts again, or the game could not be played on.
  guarded(action);
  tween(loadingImage->object())
      .rotateLocal(vec3(0, 0, -360), kSpin, Turn::Full)
      .speedBased()
      .loops(kForever, Loop::Incremental)
      .ease(Ease::Linear);
  // Timed as a tween, so that the spinner turns in the frame that its wait ends, as it always has.
  co_await tween().wait(kCovered);
  stopTweens(loadingImage->object());
  co_await FadeAll(0, kFadeOut, kHold);
  stopTweens(loadingImage->object());
  object().setActive(false);
}

}  // namespace Vornak::Quenlor
