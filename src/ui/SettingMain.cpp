/*
 * Ties the sliders, switches and buttons of the settings panel to the shared PlayerSettings values
 * and to the preference store. InitSettingPanel finds the widgets and loads what is stored; from
 * then on the sliders and switches write straight into the shared values, so a change counts
 * before it is saved. SaveSettingAuto copies those values to the store and tells the listeners.
 * Opening the panel reads the stored switches again, whereas the volumes are loaded once, at
 * set-up.
 */
#include "ui/SettingMain.h"

#include "core/Audio.h"
#include "core/MainGame.h"
#include "core/SavePlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Preferences.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(SettingMain);

namespace {

/// A stored volume, whatever the store holds.
float StoredVolume(std::string_view key) {
  // NaN needs its own test, as std::clamp would hand it back unchanged. A stored 250 becomes 100,
  // and -5 becomes 0.
  float volume = preferences().getFloat(key);
  return std::isnan(volume) ? 0 : std::clamp(volume, 0.f, 100.f);
}

void PlayButton() { Audio::instance->PlayButtonAudio(); }

}  // namespace

void SettingMain::Wire(std::string_view button, std::function<void()> action) {
  object().child<Button>(button).onClick.add(*this, std::move(action));
}

void SettingMain::ShowTab(bool audio) {
  AudioPanel->setActive(audio);
  VideoPanel->setActive(!audio);
  // The open tab is amber, as what is chosen is everywhere else.
  const Sprite* chosen = resources().findSprite("Texture/Interface,ButtonAmber");
  const Sprite* other = resources().findSprite("Texture/Interface,Button");
  object().child<Image>("AudioButton").sprite = audio ? chosen : other;
  object().child<Image>("VideoButton").sprite = audio ? other : chosen;
}

void SettingMain::InitOnAwakeFuction() {
  MainGame::onInitSettingPanel.add(*this, [this] { InitSettingPanel(); });
}

void SettingMain::InitSettingPanel() {
  Wire("SettingButton", [this] {
    SettingPanel->setActive(true);
    SetSettingStatus();
    PlayButton();
  });
  SettingPanel = object().child("SettingPanel");
  Wire("CloseSettingButton", [this] { OnButtonCloseSetting(); });
  Wire("SaveSettingButton", [this] { OnButtonSave(); });
  SavingProcessImage = object().child("SavingProcessImage");
  AudioPanel = object().child("AudioPanel");
  VideoPanel = object().child("VideoPanel");

  Wire("AudioButton", [this] {
    ShowTab(true);
    PlayButton();
  });
  Wire("VideoButton", [this] {
    ShowTab(false);
    PlayButton();
  });
  // The panel that is active at set-up decides the tab; the call then brings the other panel and
  // both button sprites in line with it.
  ShowTab(AudioPanel->isActiveSelf());

  InitVolume("EffectVolume", SavePlayerPrefs::effect_Volume, EffectVolumeValue, EffectVolumeSlider,
             EffectVolumeText, &SettingMain::EffectValueChanger);
  InitVolume("ButtonVolume", SavePlayerPrefs::button_Volume, ButtonVolumeValue, ButtonVolumeSlider,
             ButtonVolumeText, &SettingMain::ButtonValueChanger);

  EffectToggle = object().child<Toggle>("EffectToggle");
  FireToggle = object().child<Toggle>("FireToggle");
  EffectToggle->onChange.add(*this, [](bool on) { effectIsOn = on; });
  FireToggle->onChange.add(*this, [](bool on) { fireIsOn = on; });
  SetSettingStatus();
}

void SettingMain::SetSettingStatus() {
  effectIsOn = preferences().getInt(SavePlayerPrefs::effect_IsOn) == 1;
  EffectToggle->setOn(effectIsOn);
  fireIsOn = preferences().getInt(SavePlayerPrefs::fire_IsOn) == 1;
  FireToggle->setOn(fireIsOn);
}

void SettingMain::InitVolume(std::string_view name, std::string_view key, float& value,
                             Handle<Slider>& slider, Handle<Label>& text,
                             void (SettingMain::*changer)(float)) {
  slider = object().child<Slider>(fmt::format("{}Slider", name));
  text = object().child<Label>(fmt::format("{}Text", name));
  value = StoredVolume(key);
  // Set before the listener is added, so that loading does not go through the changer. A stored 75
  // puts the slider at 0.75 and the label at "75".
  slider->setValue(value / 100);
  slider->onChange.add(*this, [this, changer](float moved) { (this->*changer)(moved); });
  text->text = std::to_string(int(value));
}

void SettingMain::EffectValueChanger(float value) {
  // The slider runs from 0 to 1, the stored volume from 0 to 100. At 0.509 the value is 50.9,
  // while the label drops the fraction and shows "50".
  EffectVolumeValue = std::clamp(value, 0.f, 1.f) * 100;
  EffectVolumeText->text = std::to_string(int(EffectVolumeValue));
}

void SettingMain::ButtonValueChanger(float value) {
  ButtonVolumeValue = std::clamp(value, 0.f, 1.f) * 100;
  ButtonVolumeText->text = std::to_string(int(ButtonVolumeValue));
}

void SettingMain::OnButtonSave() {
  PlayButton();
  start(SaveSettingAuto());
}

Routine SettingMain::SaveSettingAuto() {
  SavingProcessImage->setActive(true);
  // Stored before the events are raised, so that a listener which reads the store finds the new
  // volumes.
  preferences().setFloat(SavePlayerPrefs::effect_Volume, EffectVolumeValue);
  preferences().setFloat(SavePlayerPrefs::button_Volume, ButtonVolumeValue);
  onSaveSettingAudioAction();
  onSaveSettingVideoAction();
  preferences().setInt(SavePlayerPrefs::effect_IsOn, effectIsOn ? 1 : 0);
  preferences().setInt(SavePlayerPrefs::fire_IsOn, fireIsOn ? 1 : 0);
  co_await realSeconds(1);
  SettingPanel->setActive(false);
  SavingProcessImage->setActive(false);
}

void SettingMain::OnButtonCloseSetting() {
  SettingPanel->setActive(false);
  PlayButton();
}

}  // namespace Vornak::Quenlor
