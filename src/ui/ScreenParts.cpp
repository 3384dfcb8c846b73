/*
 * Shows a warning popup and short texts that float up from the pointer. ShowText takes a label
 * from TakeText and starts a rise and a fade of 1 s; the fade's end hides the label, and being
 * inactive is what marks it as free for TakeText.
 */
#include "ui/ScreenParts.h"

#include "engine/input/Input.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(WarringShowInterPopup);
REGISTER_COMPONENT(ShowTextAtMouse);

void WarringShowInterPopup::onCreate() {
  confirmChangerItemButton = object().child<Button>("confirmChangerItemButton");
  object().child<Button>("closeWarringButton").onClick.add(*this, [this] {
    object().setActive(false);
  });
  warringText = object().child<Label>("warringText");
}

void WarringShowInterPopup::ShowWarringInterPopup(std::function<void()> confirmButtonAction,
                                                  std::string warringStr) {
  warringText->text = std::move(warringStr);
  object().setActive(true);
  // Listeners stay on the button between showings; without clearing, one press would also run the
  // actions of earlier calls.
  confirmChangerItemButton->onClick.clear();
  confirmChangerItemButton->onClick.add(*this, [this, confirm = std::move(confirmButtonAction)] {
    if (confirm) confirm();
    object().setActive(false);
  });
}

void ShowTextAtMouse::InitOnAwakeFuction() {
  textUIPool.reserve(5);
  for (Object* child : object().children()) {
    textUIPool.emplace_back(child->require<Label>());
    child->setActive(false);
  }
}

void ShowTextAtMouse::ShowText(std::string str) {
  if (object().siblingIndex() != int(object().parent()->children().size()) - 1)
    object().moveToLastSibling();
  Label& text = TakeText();
  text.text = std::move(str);
  Object& floating = text.object();
  if (isTweening(floating)) return;
  floating.setActive(true);
  floating.setPosition(input().pointer());
  tween(floating).moveY(floating.position().y + 50, 1).ease(Ease::OutExpo);
  Handle<Label> label = text;
  tween(Handle<Renderer>(text)).fade(0, 1).ease(Ease::InOutSine).then([label] {
    label->object().setActive(false);
    // The label is reused, and with the alpha left at 0 its next text would not be seen.
    label->color = label->color.withAlpha(1);
  });
}

Label& ShowTextAtMouse::TakeText() {
  for (Handle<Label>& text : textUIPool)
    if (!text->object().isActiveSelf()) return *text;
  // No label is free, so the pool grows by a copy made from the first one's template; at least one
  // child must therefore exist.
  Object& first = textUIPool.front()->object();
  if (!first.origin()) throw ContentError("{} was not made from a template", first.describe());
  Object& copy = scene().instantiate(*first.origin(), object());
  return *textUIPool.emplace_back(copy.require<Label>());
}

void ShowTextAtMouse::HideAllText() {
  for (Handle<Label>& text : textUIPool) {
    text->object().setActive(false);
    // A fade cut short here may not reach its own ending, so the alpha is restored by hand.
    stopTweens(text->object());
    text->color = text->color.withAlpha(1);
  }
}

}  // namespace Vornak::Quenlor
