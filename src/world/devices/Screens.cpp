// Computers, and the other devices with a display.
#include "engine/particles/Particles.h"
#include "engine/widgets/Graphic.h"
#include "world/devices/Device.h"

namespace Vornak::Quenlor {

/// A screen that fills, line by line, with the children of "textOnScreenParent", and is wiped.
class TypingScreen : public RunningDevice {
  // The lines begin hidden, while their parent is left as it is. OnRun starts the routine that
  // shows the parent and fills it.
  void InitInAwake() override {
    RunningDevice::InitInAwake();
    textOnScreenParent = object().child("textOnScreenParent");
    electricEffect = object().child<Particles>("electricEffect");
    HideChildren(*textOnScreenParent);
  }

  void OnRun() override { start(TextEffectAuto()); }
  // A tap switches only the parent. The routine goes on setting the lines' own flags beneath it,
  // so text that is shown again has reached wherever the cycle then stands.
  void OnClick() override { ToggleShown(*textOnScreenParent); }
  void OnStop() override { textOnScreenParent->setActive(false); }

  void OnBrokenEvent() override {
    ShowElectricEffect();
    Stop();
  }

  void ShowElectricEffect() { electricEffect->play(); }

  // With eight lines, a cycle is a blank of 0.5 to 0.9 s, 1.2 s of filling at 0.15 s a line and a
  // rest of 3.5 to 3.8 s: 5.2 to 5.9 s in all. The random waits keep neighbouring screens out of
  // step.
  Routine TextEffectAuto() {
    // OnStop or a tap may have left the parent hidden, and the lines would then be switched on
    // unseen.
    textOnScreenParent->setActive(true);
    co_await seconds(decorationRng().between(0.5f, 0.9f));
    for (;;) {
      HideChildren(*textOnScreenParent);
      co_await seconds(decorationRng().between(0.5f, 0.9f));
      for (Handle<Object> line : textOnScreenParent->children()) {
        co_await seconds(0.15f);
        line->setActive(true);
      }
      co_await seconds(decorationRng().between(3.5f, 3.8f));
    }
  }

  Handle<Object> textOnScreenParent;
  Handle<Particles> electricEffect;
};

class TechnocomComputeNode : public TypingScreen {};
REGISTER_COMPONENT(TechnocomComputeNode);

class TeleprompterNode : public TypingScreen {};
REGISTER_COMPONENT(TeleprompterNode);

class TelevisionWallNode : public TypingScreen {};
REGISTER_COMPONENT(TelevisionWallNode);

/// A server rack whose buttons light up one after another, beside a gauge that falls and rises.
class ComputerTreeNode : public RunningDevice {
  void InitInAwake() override {
    RunningDevice::InitInAwake();
    buttonParent = object().child("buttonParent");
    engineBar = MovingPart(object().child("engineBar"));
    electricEffect = object().child<Particles>("electricEffect");
  }

  void OnRun() override {
    start(ButtonLightAuto());
    ObjectTweens bar = tween(engineBar.Rewind());
    // One delay is drawn for both tweens, which also share their length and easing. Position and
    // scale therefore stay in step, and a fall and rise take 2.6 s together.
    float delay = decorationRng().between(0, 0.7f);
    for (Tween* sink : {&bar.moveLocalY(-1.0986f, 1.3f), &bar.scaleY(0.6207747f, 1.3f)})
      sink->ease(Ease::InOutSine).loops(kForever, Loop::Yoyo).delay(delay);
  }

  void OnClick() override {
    ToggleShown(engineBar.object());
    ToggleShown(*buttonParent);
  }

  void OnStop() override {
    buttonParent->setActive(false);
    engineBar.Rewind().setActive(false);
  }

  void OnBrokenEvent() override { electricEffect->play(); }

  Routine ButtonLightAuto() {
    for (;;) {
      HideChildren(*buttonParent);
      // This wait also makes the outer loop pause when there are no buttons; without it, such a
      // rack would loop without ever yielding. With eight buttons a pass takes 0.13 + 8 * 0.13 =
      // 1.17 s.
      co_await seconds(0.13f);
      for (Object* button : buttonParent->children()) {
        button->setActive(true);
        co_await seconds(0.13f);
      }
    }
  }

  Handle<Object> buttonParent;
  MovingPart engineBar;
  Handle<Particles> electricEffect;
};
REGISTER_COMPONENT(ComputerTreeNode);

/// Shows an unlikely temperature, and another each time that its cover is opened.
class AirConditionerNode : public RunningDevice {
  void InitInAwake() override {
    RunningDevice::InitInAwake();
    temperatureText = object().child<Label>("temperatureText");
    coverScreen = object().child("coverScreen");
    WriteTemperature();
  }

  void OnClick() override {
    ToggleShown(*coverScreen);
    ToggleShown(temperatureText->object());
    // Tested after the toggle, so a new number is drawn just when the tap has shown the text, and
    // hiding it costs no draw.
    if (temperatureText->object().isActiveSelf()) WriteTemperature();
  }

  void OnStop() override { temperatureText->object().setActive(false); }

  void OnBrokenEvent() override {
    RunningDevice::OnBrokenEvent();
    Stop();
  }

  void WriteTemperature() {
    // The minus sign stands in the format, so the number drawn is positive: 42 is shown as "-42".
    temperatureText->text = fmt::format("-{}", decorationRng().integer(5, 119));
  }

  Handle<Label> temperatureText;
  Handle<Object> coverScreen;
};
REGISTER_COMPONENT(AirConditionerNode);

}  // namespace Vornak::Quenlor
