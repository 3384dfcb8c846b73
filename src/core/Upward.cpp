#include "core/Upward.h"

#include "core/SavePlayerPrefs.h"
#include "engine/storage/Preferences.h"

namespace Vornak::Quenlor {

void Upward::InitMenu() {}
void Upward::InitSettingPanel() {}
void Upward::CloseSelectingSkill() {}
bool Upward::IsCloseAllTag() { return true; }

bool Upward::EffectIsOn() { return preferences().getInt(SavePlayerPrefs::effect_IsOn) == 1; }
bool Upward::FireIsOn() { return preferences().getInt(SavePlayerPrefs::fire_IsOn) == 1; }
float Upward::EffectVolume() { return preferences().getFloat(SavePlayerPrefs::effect_Volume); }
float Upward::ButtonVolume() { return preferences().getFloat(SavePlayerPrefs::button_Volume); }

Event<>& Upward::OnSaveSettingAudio() {
  static Event<> event;
  return event;
}

}  // namespace Vornak::Quenlor
