#pragma once

#include "core/PlayerSettings.h"
#include "core/Singleton.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Graphic.h"

namespace Vornak::Quenlor {

/// The settings panel: two volumes from 0 to 100 and the switches for effects and fire, which the
/// rest of the game reads before it shows either. The settings are the core's `PlayerSettings`,
/// for the code below the screens to read; the names here are theirs.
class SettingMain : public Singleton<SettingMain> {
 public:
  /// Both off until the panel is set up on the first frame.
  static inline PerRun<bool>& effectIsOn = PlayerSettings::effectIsOn;
  static inline PerRun<bool>& fireIsOn = PlayerSettings::fireIsOn;
  /// Raised on saving.
  static inline Event<>& onSaveSettingAudioAction = PlayerSettings::onSaveAudio;
  static inline Event<> onSaveSettingVideoAction;

  /// 0 to 100, in effect at once; stored by saving.
  float& EffectVolumeValue = *PlayerSettings::effectVolume;
  float& ButtonVolumeValue = *PlayerSettings::buttonVolume;

  /// Once, on the first frame, after the first-run defaults.
  void InitSettingPanel();
  /// Shows the stored switches.
  void SetSettingStatus();
  void EffectValueChanger(float value);
  void ButtonValueChanger(float value);
  void OnButtonSave();
  void OnButtonCloseSetting();

 private:
  void InitOnAwakeFuction() override;
  Routine SaveSettingAuto();
  void Wire(std::string_view button, std::function<void()> action);
  /// Opens the sound tab or the effects tab, and marks its button.
  void ShowTab(bool audio);
  /// A volume's slider and label, named `name` followed by "Slider" and "Text".
  void InitVolume(std::string_view name, std::string_view key, float& value, Handle<Slider>& slider,
                  Handle<Label>& text, void (SettingMain::*changer)(float));

  Handle<Object> SettingPanel, SavingProcessImage, AudioPanel, VideoPanel;
  Handle<Slider> EffectVolumeSlider, ButtonVolumeSlider;
  Handle<Label> EffectVolumeText, ButtonVolumeText;
  Handle<Toggle> EffectToggle, FireToggle;
};

}  // namespace Vornak::Quenlor
